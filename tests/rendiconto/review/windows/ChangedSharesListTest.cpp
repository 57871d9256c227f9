// "Stampa quote parte con riconosciuto diverso" of the quote-share review
// window: which quote shares are listed, the listing's lines, fonts and
// positions on the recording printer, the run modes' question, the
// province logo and a printer failure.

#include "../../../core/DossierFixture.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/PrintFonts.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"
#include "support/PrintDoneMessage.h"
#include "support/UnwritablePdf.h"
#include "rendiconto/review/windows/Rendicon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace kl::test::fixture;

const QString kDomanda =
    "Confermando l'operazione verrà effettuata la stampa delle quote parte per le quali gli importi della quota "
    "parte e quello riconosciuto differiscono.";
const QString kTitoloDomanda = "Stampa quota parte con riconosciuto diverso.";
const QString kNessuna =
    "Per tutte le quote parte gli importi quota parte e riconosciuto coincidono. Nessuna stampa effettuabile.";
const QString kIntestazioneQuote =
    "Tipo        NumFattura      Descrizione   Data          Riferimento    CodFisc     DataQuiet.   VoceSpesa    "
    "QuotaParte    Riconosciuto";

// The listing's nominal left edges of the ten columns, in centimetres.
const std::vector<double> kColonne{0.8, 3.4, 6.0, 8.6, 11.2, 13.8, 16.4, 19.0, 21.6, 24.2};

// A layout position as the listing draws it: 0.6 cm left, 0.7 cm up.
double x(double cm) { return cm * 567 - 340.2; }
double y(double cm) { return cm * 567 - 396.9; }

// A printer whose page size cannot be read: it fails once the listing
// needs the page's width, after the date and the logos are drawn.
class StampanteGuasta : public kl::RecordingPrintDevice {
public:
    kl::PageGeometry geometry(kl::Orientation orientation) const override {
        if (guasta) throw kl::AppError(482, QStringLiteral("Errore della stampante"));
        return RecordingPrintDevice::geometry(orientation);
    }
    bool guasta = false;
};

// The fixture dossier with, on the course 1001, a paid share of a material
// receipt recognised in part (250,5 of 300), an unpaid share recognised in
// part (80 of 100) and the flat-rate CIF share recognised 0 of 1500 (its
// receipt row absent, so unpaid and without receipt data); the teaching
// share of the merged course 1002 recognised 450 of 500. The teaching
// share of 1001 is left without recognised amount once the window has
// written its defaults.
class ChangedSharesListTest : public DossierFixture {
protected:
    ChangedSharesListTest() : scopeOrologio(orologio) {
        orologio.setNow(QDateTime(QDate(2010, 2, 8), QTime(9, 0)));
        dossier.addReceipt({.progr = "000006",
                            .descrizione = "Materiale didattico per il laboratorio",
                            .numFattura = "77/2009",
                            .data = QDate(2009, 6, 10),
                            .dataQuietanza = QDate(2009, 6, 15),
                            .riferimento = "Cucine Professionali s.p.a.",
                            .riferimentoCodFisc = "01234567891",
                            .imponibileEuro = 300});
        dossier.addQuoteShare("000006", kAnnualitaNormale, kCorso, "a", 1, 300, 100)
            .set("RiconosciutoQuotaParte", 250.5);
        dossier.addReceipt({.progr = "000005",
                            .tipoGiustif = 2,
                            .descrizione = "Cancelleria",
                            .numFattura = "8",
                            .data = QDate(2009, 7, 1),
                            .dataQuietanza = QDate(),
                            .riferimento = "Cartoleria Roma",
                            .riferimentoCodFisc = "RMOCRT70A01L219X",
                            .imponibileEuro = 100});
        dossier.addQuoteShare("000005", kAnnualitaNormale, kCorso, "a", 2, 100, 100).set("RiconosciutoQuotaParte", 80);
    }
    ~ChangedSharesListTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_ModoEsecuzione.clear();
        g_ProvPratica.clear();
        g_Provenienza.clear();
        g_IdAttivita = 0;
    }

    // The window opened on the dossier, with its defaults written.
    void apri() {
        build();
        g_Versione = "Ver. 6.4.9";
        sqlReceipts(
            "UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 450 WHERE ProgrGiustificativo = '000001' AND "
            "IdAttivita = 1002");
        Rendicon::instance().showModeless();
        sqlReceipts(
            "UPDATE GiustifCorsi SET RiconosciutoQuotaParte = NULL WHERE ProgrGiustificativo = '000001' AND "
            "IdAttivita = 1001");
    }
    static void stampa() { Rendicon::instance().control<QPushButton>("cmdStQQPPDifferenza")->click(); }
    // The question answered, the listing printed and its closing message
    // ("Stampa effettuata", naming the file of a print into one) shown.
    void stampaConfermata(const QString& fatto = "Stampa effettuata") {
        dialogs.expectMessage(kDomanda)
            .withTitle(kTitoloDomanda)
            .withButtons(kl::Buttons::YesNo)
            .answer(kl::Answer::Yes);
        dialogs.expectMessage(fatto).withTitle(kl::applicationTitle()).withButtons(kl::Buttons::Ok);
        stampa();
        dialogs.verify();
    }
    static std::vector<kl::TextItem> testi(const kl::PrintJob& job) {
        std::vector<kl::TextItem> tutti;
        for (const auto& pagina : job.pages)
            for (const auto& t : pagina.texts()) tutti.push_back(t);
        return tutti;
    }
    static double riga(double punti) { return kl::lineHeightTwips({"Courier New", punti, false, false, false}); }

    kl::ManualClock orologio;
    kl::ScopedClock scopeOrologio;
    std::shared_ptr<StampanteGuasta> stampante = std::make_shared<StampanteGuasta>();
    kl::ScopedPrinter scopeStampante{stampante};
};

// A printed text as the test compares it: position in twips (x < 0: not
// checked) and font.
struct Testo {
    QString text;
    double x;
    double y;
    double size;
    bool bold;
};

// A line of the ten columns at y: each value as given, padded to 12; a
// null text stands for a Null value, ten blanks.
void aggiungiQuota(std::vector<Testo>& attesi, double yRiga, const QStringList& valori) {
    for (qsizetype i = 0; i < valori.size(); ++i)
        attesi.push_back({valori[i].isNull() ? QString(10, ' ') : valori[i].leftJustified(12), x(kColonne[size_t(i)]),
                          yRiga, 9, false});
}

TEST_F(ChangedSharesListTest, TheListingShowsEachActivityWithItsChangedSharesInLandscape) {
    apri();
    stampaConfermata();
    ASSERT_EQ(stampante->endedJobs().size(), 1u);
    EXPECT_TRUE(stampante->discardedJobs().empty());
    const kl::PrintJob& job = stampante->endedJobs()[0];
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].orientation, kl::Orientation::Landscape);

    const double h9 = riga(9);
    const double zona = 14 * kl::averageCharWidthTwips({"Courier New", 9, false, false, false});
    std::vector<Testo> attesi{
        {"08/02/2010", 396.9, 567, 8, true},
        {"(Ver. 6.4.9)", -1, y(1), 8, false},
        {"ELENCO QUOTE PARTE CON IMPORTO RICONOSCIUTO MODIFICATO: ", x(7.5), y(5.4), 12, true},
    };
    double yr = y(5.4) + 2 * riga(12);
    attesi.push_back({"Operatore: A - 417 - Ente di Formazione Professionale San Giorgio", x(0.7), yr, 9, true});
    attesi.push_back({"Determina n.: 1234/2009 del: 15/01/2009 Num.Pratica: 2009/1234", x(0.7), yr += h9, 9, true});
    attesi.push_back({"Corso:     ", x(0.7), yr += 3 * h9, 9, true});
    attesi.push_back({"A - 417 - 1001 - 1 - 2009 - 0 - 2009 - Operatore della ristorazione", zona, yr, 9, false});
    attesi.push_back({kIntestazioneQuote, 0, yr += 2 * h9, 9, true});
    // The paid share: every value cut to 10 characters and padded to 12.
    yr += 2 * h9;
    for (const auto& [valore, colonna] : std::vector<std::pair<QString, double>>{{"Materiale   ", 0.8},
                                                                                 {"77/2009     ", 3.4},
                                                                                 {"Fattura     ", 6.0},
                                                                                 {"10/06/2009  ", 8.6},
                                                                                 {"Cucine Pro  ", 11.2},
                                                                                 {"0123456789  ", 13.8},
                                                                                 {"15/06/2009  ", 16.4},
                                                                                 {"a-1         ", 19.0},
                                                                                 {"300         ", 21.6},
                                                                                 {"250,5       ", 24.2}})
        attesi.push_back({valore, x(colonna), yr, 9, false});
    // The unpaid share of the same activity, without payment date.
    aggiungiQuota(attesi, yr += 2 * h9,
                  {"Cancelleri", "8", "Ricevuta", "01/07/2009", "Cartoleria", "RMOCRT70A0", QString(), "a-2", "100",
                   "80"});
    // The flat-rate CIF share, without a receipt row.
    aggiungiQuota(attesi, yr += 2 * h9,
                  {QString(), QString(), QString(), QString(), QString(), QString(), QString(), "e-31", "1500", "0"});
    attesi.push_back({"Corso:     ", x(0.7), yr += 2 * h9, 9, true});
    attesi.push_back(
        {"A - 417 - 1002 - 1 - 2009 - 1 - 2009 - Operatore della ristorazione - seconda sede", zona, yr, 9, false});
    attesi.push_back({kIntestazioneQuote, 0, yr += 2 * h9, 9, true});
    aggiungiQuota(attesi, yr += 2 * h9,
                  {"Docenza mo", "12/2009", "Fattura", "31/03/2009", "Bianchi La", "BNCLRA75D4", "15/04/2009", "b-1",
                   "500", "450"});

    const auto stampati = testi(job);
    QStringList elenco;
    for (const auto& t : stampati) elenco << t.text;
    ASSERT_EQ(stampati.size(), attesi.size()) << elenco.join("\n").toStdString();
    for (size_t i = 0; i < attesi.size(); ++i) {
        const Testo& e = attesi[i];
        const kl::TextItem& t = stampati[i];
        SCOPED_TRACE(QString("%1: %2").arg(i).arg(e.text).toStdString());
        EXPECT_EQ(t.text, e.text);
        EXPECT_EQ(t.font.name, "Courier New");
        EXPECT_DOUBLE_EQ(t.font.size, e.size);
        EXPECT_EQ(t.font.bold, e.bold);
        if (e.x >= 0) {
            EXPECT_NEAR(t.position.x(), e.x, 0.05);
        }
        EXPECT_NEAR(t.position.y(), e.y, 0.05);
    }
    // The version ends at the right edge of the landscape page.
    kl::Printer misura(stampante);
    misura.setOrientation(kl::Orientation::Landscape);
    misura.setFont({"Courier New", 8, false, false, false});
    EXPECT_NEAR(stampati[1].position.x() + misura.textWidth("(Ver. 6.4.9)"), misura.scaleWidth(), 0.5);

    // The three program pictures at the top, no province logo for the
    // region's own dossier; the printer is back in portrait afterwards.
    const auto immagini = job.pages[0].pictures();
    ASSERT_EQ(immagini.size(), 3u);
    const std::vector<QPointF> angoli{{396.9, 453.6}, {6917.4, 453.6}, {2891.7, 453.6}};
    for (size_t i = 0; i < angoli.size(); ++i) {
        EXPECT_NEAR(immagini[i].rect.x(), angoli[i].x(), 0.05) << i;
        EXPECT_NEAR(immagini[i].rect.y(), angoli[i].y(), 0.05) << i;
        EXPECT_FALSE(immagini[i].image.isNull()) << i;
    }
    EXPECT_EQ(kl::printer().orientation(), kl::Orientation::Portrait);
}

// The province logo at 21 cm only for a province with a logo in the
// program folder.
TEST_F(ChangedSharesListTest, TheProvinceLogoIsDrawnOnlyForAProvinceWithALogo) {
    apri();
    ASSERT_TRUE(QFile::copy(QStringLiteral(KL_SAMPLE_DIR "/TO.gif"), QDir(program.folder()).filePath("to.gif")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KL_SAMPLE_DIR "/TO.gif"), QDir(program.folder()).filePath("RV.gif")));
    const std::vector<std::pair<QString, bool>> casi{{"TO", true}, {"", false}, {"RV", false}, {"AT", false}};
    for (const auto& [provincia, logo] : casi) {
        SCOPED_TRACE(provincia.toStdString());
        g_ProvPratica = provincia;
        stampante->clear();
        stampaConfermata();
        ASSERT_EQ(stampante->endedJobs().size(), 1u);
        const auto immagini = stampante->endedJobs()[0].pages[0].pictures();
        ASSERT_EQ(immagini.size(), logo ? 4u : 3u);
        if (logo) {
            EXPECT_NEAR(immagini[2].rect.x(), 11907, 0.05);
            EXPECT_NEAR(immagini[2].rect.y(), 453.6, 0.05);
        }
    }
}

// The question of the command and "Stampare?" of the checking run modes:
// what is printed, discarded or asked in each case.
TEST_F(ChangedSharesListTest, TheRunModesQuestionDecidesThePrintAndTheCommandStillConfirms) {
    apri();
    struct Caso {
        QString modo;
        std::optional<kl::Answer> stampare;  // none: not asked
        size_t stampati;
        size_t scartati;
    };
    const std::vector<Caso> casi{
        {"", std::nullopt, 1, 0},        {"FUNZIONARIO", kl::Answer::No, 0, 1}, {"FUNZIONARIO", kl::Answer::Yes, 1, 0},
        {"DEBUG", kl::Answer::No, 0, 1}, {"DEBUG", kl::Answer::Yes, 1, 0},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.modo.toStdString());
        g_ModoEsecuzione = caso.modo;
        stampante->clear();
        dialogs.expectMessage(kDomanda).answer(kl::Answer::Yes);
        if (caso.stampare)
            dialogs.expectMessage("Stampare?")
                .withTitle("Solo in modalità FUNZIONARIO.")
                .withButtons(kl::Buttons::YesNo)
                .answer(*caso.stampare);
        dialogs.expectMessage("Stampa effettuata");
        stampa();
        dialogs.verify();
        EXPECT_EQ(stampante->endedJobs().size(), caso.stampati);
        EXPECT_EQ(stampante->discardedJobs().size(), caso.scartati);
    }
    // No to the command's question: nothing drawn, nothing more asked.
    stampante->clear();
    dialogs.expectMessage(kDomanda).answer(kl::Answer::No);
    stampa();
    dialogs.verify();
    EXPECT_TRUE(stampante->endedJobs().empty());
    EXPECT_TRUE(stampante->discardedJobs().empty());
}

// Only paid shares open the listing: with the one paid changed share
// unpaid, and the CIF share and the merged course's share as recognised as
// their amounts, the unpaid changed share alone gives the message and no
// question.
TEST_F(ChangedSharesListTest, WithoutAPaidChangedShareOnlyTheMessageIsShown) {
    apri();
    sqlReceipts("UPDATE ElencoGiustif SET DataQuietanza = NULL WHERE ProgrGiustificativo = '000006'");
    sqlReceipts(
        "UPDATE GiustifCorsi SET RiconosciutoQuotaParte = QuotaParteEuro WHERE ProgrGiustificativo IN "
        "('000000', '000001')");
    dialogs.expectMessage(kNessuna).withTitle(kl::applicationTitle()).withButtons(kl::Buttons::Ok);
    stampa();
    dialogs.verify();
    EXPECT_TRUE(stampante->endedJobs().empty());
    EXPECT_TRUE(stampante->discardedJobs().empty());
}

// A printer failure half-way: the drawn part is discarded, the user is
// told, and no "Stampa effettuata".
TEST_F(ChangedSharesListTest, APrinterFailureDiscardsTheDrawnPartAndIsTold) {
    apri();
    stampante->guasta = true;
    dialogs.expectMessage(kDomanda).answer(kl::Answer::Yes);
    dialogs.expectMessage("cmdStQQPPDifferenza_Click - 482 - Errore della stampante");
    stampa();
    dialogs.verify();
    stampante->guasta = false;
    EXPECT_TRUE(stampante->endedJobs().empty());
    ASSERT_EQ(stampante->discardedJobs().size(), 1u);
    const auto scartati = testi(stampante->discardedJobs()[0]);
    ASSERT_FALSE(scartati.empty());
    EXPECT_EQ(scartati[0].text, "08/02/2010");
    EXPECT_FALSE(kl::printer().jobOpen());
    EXPECT_EQ(kl::printer().orientation(), kl::Orientation::Portrait);
}

// A listing whose PDF file cannot be written is the printer's error, told
// with the file and why, and no "Stampa effettuata".
TEST_F(ChangedSharesListTest, AListingWhoseFileCannotBeWrittenIsTheErrorNotAPrintDone) {
    apri();
    const QString pdf = QDir(program.folder()).filePath("quote.pdf");
    kl::ScopedPrinter file(std::make_shared<kl::test::UnwritablePdf>(pdf));
    dialogs.expectMessage(kDomanda).answer(kl::Answer::Yes);
    dialogs.expectMessage("cmdStQQPPDifferenza_Click - 482 - Errore della stampante: impossibile scrivere " +
                          QDir::toNativeSeparators(pdf) +
                          ": al suo posto c'è una cartella. Ripetere la stampa e scegliere un altro file.");
    stampa();
    dialogs.verify();
}

// Many changed shares run onto further sheets, the heading on the first
// only; the listing renders to a PDF (KL_KEEP_QQPP_PDF keeps a copy).
TEST_F(ChangedSharesListTest, ALongListingGoesOnFurtherSheetsAndRendersToPdf) {
    for (int i = 0; i < 40; ++i)
        dossier.addQuoteShare("000006", kAnnualitaNormale, kCorso, "c", 10 + i, 10, 1).set("RiconosciutoQuotaParte", 5);
    apri();
    g_ProvPratica = "TO";
    ASSERT_TRUE(QFile::copy(QStringLiteral(KL_SAMPLE_DIR "/TO.gif"), QDir(program.folder()).filePath("TO.gif")));
    stampaConfermata();
    ASSERT_EQ(stampante->endedJobs().size(), 1u);
    const kl::PrintJob& job = stampante->endedJobs()[0];
    ASSERT_GE(job.pages.size(), 2u);
    kl::Printer misura(stampante);
    misura.setOrientation(kl::Orientation::Landscape);
    misura.setFont({"Courier New", 9, false, false, false});
    int titoli = 0;
    for (const auto& pagina : job.pages) {
        EXPECT_EQ(pagina.orientation, kl::Orientation::Landscape);
        for (const auto& t : pagina.texts()) {
            if (t.text.startsWith("ELENCO QUOTE PARTE")) ++titoli;
            EXPECT_LE(t.position.y() + misura.textHeight(), misura.scaleHeight() + 0.5) << t.text.toStdString();
        }
    }
    EXPECT_EQ(titoli, 1);
    EXPECT_TRUE(job.pages[1].pictures().empty());

    const QString pdf = QDir(program.folder()).filePath("quote.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter suPdf(file);
        stampaConfermata(kl::test::printedInto(pdf));
        file->finish();
        EXPECT_EQ(file->pageCount(), int(job.pages.size()));
    }
    EXPECT_GT(QFile(pdf).size(), 10000);
    if (qEnvironmentVariableIsSet("KL_KEEP_QQPP_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_QQPP_PDF"));
}

}  // namespace
