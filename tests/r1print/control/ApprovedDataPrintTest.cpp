#include "RecordedWait.h"
#include "core/DossierFixture.h"

#include "core/Globals.h"
#include "platform/base/Clock.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/ui/RunMode.h"
#include "r1print/control/ApprovedDataPrint.h"
#include "r1print/control/DirectPrintPage.h"
#include "support/PrintDoneMessage.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

// A printed row as the test compares it: text, position (twips, to the
// tenth) and font.
struct Row {
    QString text;
    double x;
    double y;  // a negative y: the row follows the previous one
    double size;
    bool bold;
};

class ApprovedDataPrintTest : public DossierFixture {
protected:
    ApprovedDataPrintTest() : clockScope(clock) {
        clock.setNow(QDateTime(QDate(2004, 3, 5), QTime(10, 0)));
        dossier.addLocal("Caratteristiche")
            .set("CodArgomento", 1)
            .set("CodCaratteristica", 1)
            .set("CodDiret", 60)
            .set("NumPratica", "2009/1234")
            .set("AnnGest", "2009")
            .set("Descrizione", "Laboratorio attrezzato")
            .set("IdAttivita", 1001)
            .set("RispostaValidata", "S");
        dossier.addLocal("Caratteristiche")
            .set("CodArgomento", 1)
            .set("CodCaratteristica", 2)
            .set("CodDiret", 60)
            .set("NumPratica", "2009/1234")
            .set("AnnGest", "2009")
            .set("Descrizione", "Stage in azienda")
            .set("IdAttivita", 1001)
            .set("RispostaValidata", "N");
        dossier.addLocal("AziendeCorsi")
            .set("IdAttivita", 1001)
            .set("NumPratica", "2009/1234")
            .set("AnnGest", "2009")
            .set("AzIpAddress", "10.0.0.1")
            .set("AzCodice", 73)
            .set("AzGruppoOperatore", "Z")
            .set("AzCodOperatore", 901)
            .set("AzCompSubCodice", 2)
            .set("AzCompDenominazione", "Ristorazione Collettiva del Piemonte Società Cooperativa")
            .set("Dimensioni", "PMI")
            .set("NumAllievi", 4)
            .set("ContribPubblico", 1234.5)
            .set("ContribPrivato", 308.625)
            .set("PercMinPrivato", 20)
            .set("StatoAvanzamento", 18);
    }
    ~ApprovedDataPrintTest() override { g_ModoEsecuzione.clear(); }

    void open() {
        build();
        g_Versione = "Ver. 6.4.9";
        g_ProvPratica = "TO";
        sql("UPDATE Corsi SET Rendicontato = 'S'");
        sql("UPDATE Direttiva SET Descrizione = 'Formazione continua'");
    }

    // The texts of one job, in drawing order.
    std::vector<kl::TextItem> jobTexts(const kl::PrintJob& job) const {
        std::vector<kl::TextItem> all;
        for (const auto& page : job.pages)
            for (const auto& t : page.texts()) all.push_back(t);
        return all;
    }
    // The course line of a page: its activity's numbers and title.
    QString course(const kl::PrintJob& job) const {
        const QStringList all = strings(job);
        const int label = int(all.indexOf("Corso:     "));
        return label >= 0 && label + 1 < all.size() ? all[label + 1] : QString();
    }
    QStringList strings(const kl::PrintJob& job) const {
        QStringList out;
        for (const auto& t : jobTexts(job)) out.append(t.text);
        return out;
    }

    kl::ManualClock clock;
    kl::ScopedClock clockScope;
    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter printerScope{device};
    RecordedWait wait;
};

TEST_F(ApprovedDataPrintTest, ThePageOfAnActivityWithItemsCompaniesAndCharacteristics) {
    open();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("UPDATE Corsi_Spese_Approvate SET Euro = 12.3456789 WHERE IdAttivita = 1001 AND Cod_Gruppo = 2 AND "
        "Cod_Spesa = 2");
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, Euro, "
        "Allievi_Valore, TotEuro) VALUES (1001, 9, 9, 18, 1, 0, 10)");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KL_SAMPLE_DIR "/TO.gif"), QDir(program.folder()).filePath("TO.gif")));
    StampaDatiApprovati(1001);

    ASSERT_EQ(device->endedJobs().size(), 1u);
    const kl::PrintJob& job = device->endedJobs()[0];
    ASSERT_EQ(job.pages.size(), 1u);
    const double line = kl::printer().textHeight();  // 9 pt regular, as the page leaves it
    const QString dataRow = "05/03/2004";
    const std::vector<Row> expected{
        {"05/03/2004", 396.9, 567, 8, true},
        {"DATI APPROVATI IN ISTRUTTORIA: ", 1077.3, 4592.7, 9, true},
        {"Formazione continua", 1077.3, -1, 9, true},
        {"anno gestione: 2009", 1077.3, -1, 9, true},
        {"Operatore: A - 417 - Ente di Formazione Professionale San Giorgio", 56.7, 6180.3, 9, true},
        {"Determina n.: 1234/2009 del: 15/01/2009 Num.Pratica2009/1234", 56.7, 6463.8, 9, true},
        {"Corso:     ", 56.7, 7030.8, 9, true},
        {"A - 417 - 1 - 2009 - 0 - Operatore della ristorazione", -1, 7030.8, 9, false},
        {"Spese :", 56.7, 7597.8, 9, false},
        {"Docenti parametro 60 v.a. 0 Tot:(Euro) 24000", 56.7, -1, 9, false},
        {"Tutor parametro 12,34568 v.a. 0 Tot:(Euro) 6000", 56.7, -1, 9, false},
        {"Ind. allievi parametro 1,5 v.a. 15 Tot:(Euro) 13500", 56.7, -1, 9, false},
        {"CIF parametro 0 v.a. 0 Tot:(Euro) 4000", 56.7, -1, 9, false},
        {" parametro 1 v.a. 0 Tot:(Euro) 10", 56.7, -1, 9, false},
        {"Contr. privato parametro 0 v.a. 0 Tot:(Euro) 2000", 56.7, -1, 9, false},
        // An empty line (nothing drawn), then the companies.
        {"Committenti :", 56.7, -2, 9, false},
        {"Z - 901 - 2 - Ristorazione Collettiva del Piemonte Soc - Dim: PMI - Allievi: 4", 56.7, -1, 9, false},
        {"Contrib. Pubblico Max (Euro) 1.234,50 Quota Privata 308,63 Perc. Min. = 20,00%", 56.7, -1, 9, false},
        // The company's empty line and the one before the heading.
        {"Caratteristiche:", 56.7, -3, 9, false},
        {"Laboratorio attrezzato" + QString(38, ' ') + "   (S)", 56.7, -1, 9, false},
        {"(Ver. 6.4.9)", -1, 15592.5, 9, false},
    };
    const auto texts = jobTexts(job);
    ASSERT_EQ(texts.size(), expected.size()) << strings(job).join("\n").toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        const Row& e = expected[i];
        const kl::TextItem& t = texts[i];
        SCOPED_TRACE(e.text.toStdString());
        EXPECT_EQ(t.text, e.text);
        EXPECT_EQ(t.font.name, "Courier New");
        EXPECT_DOUBLE_EQ(t.font.size, e.size);
        EXPECT_EQ(t.font.bold, e.bold);
        EXPECT_FALSE(t.font.underline);
        if (e.x >= 0) {
            EXPECT_NEAR(t.position.x(), e.x, 0.05);
        }
        if (e.y >= 0) {
            EXPECT_NEAR(t.position.y(), e.y, 0.05);
        } else {
            EXPECT_NEAR(t.position.y(), texts[i - 1].position.y() - e.y * line, 0.5);
        }
    }
    // The course follows its label on the same line; the footer ends at the
    // right edge of the printable area.
    EXPECT_GT(texts[7].position.x(), 56.7);
    EXPECT_NEAR(texts.back().position.x() + kl::printer().textWidth("(Ver. 6.4.9)"), kl::printer().scaleWidth(), 0.5);

    const auto pictures = job.pages[0].pictures();
    ASSERT_EQ(pictures.size(), 4u);  // the three program pictures and the province's logo
    const std::vector<QPointF> corners{{396.9, 453.6}, {6917.4, 453.6}, {396.9, 2551.5}, {2891.7, 453.6}};
    for (size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(pictures[i].rect.x(), corners[i].x(), 0.05) << i;
        EXPECT_NEAR(pictures[i].rect.y(), corners[i].y(), 0.05) << i;
        EXPECT_FALSE(pictures[i].image.isNull()) << i;
    }
    // The printer is left in the page's font.
    EXPECT_EQ(kl::printer().fontName(), "Courier New");
    EXPECT_DOUBLE_EQ(kl::printer().fontSize(), 9);
    EXPECT_FALSE(kl::printer().fontBold());
}

TEST_F(ApprovedDataPrintTest, NullDescriptionsNoCompaniesAndNoProvinceLogo) {
    open();
    g_ProvPratica = "RV";
    sql("UPDATE Direttiva SET Descrizione = NULL");
    sql("UPDATE Caratteristiche SET Descrizione = NULL");
    sql("UPDATE Corsi SET DenCorso = '" + QString(70, 'x') + "' WHERE IdAttivita = 1001");
    StampaDatiApprovati(1001);
    ASSERT_EQ(device->endedJobs().size(), 1u);
    const QStringList texts = strings(device->endedJobs()[0]);
    const auto items = jobTexts(device->endedJobs()[0]);
    const double line = kl::printer().textHeight();
    ASSERT_GE(texts.size(), 3);
    // The directive's line is empty: "anno gestione" two lines under the title.
    EXPECT_EQ(texts.mid(1, 2), (QStringList{"DATI APPROVATI IN ISTRUTTORIA: ", "anno gestione: 2009"}));
    EXPECT_NEAR(items[2].position.y(), items[1].position.y() + 2 * line, 0.5);
    EXPECT_TRUE(texts.contains("A - 417 - 1 - 2009 - 0 - " + QString(50, 'x')));
    EXPECT_FALSE(texts.contains("Committenti :"));
    const int heading = int(texts.indexOf("Caratteristiche:"));
    ASSERT_GE(heading, 1);
    EXPECT_EQ(texts.mid(heading - 1, 3), (QStringList{"Contr. privato parametro 0 v.a. 0 Tot:(Euro) 2000",
                                                      "Caratteristiche:", QString(60, ' ') + "   (S)"}));
    // Two empty lines between the spending items and the characteristics.
    EXPECT_NEAR(items[heading].position.y(), items[heading - 1].position.y() + 3 * line, 0.5);
    EXPECT_EQ(device->endedJobs()[0].pages[0].pictures().size(), 3u);
}

TEST_F(ApprovedDataPrintTest, ALongActivityGoesOnANewSheetAndStaysInsideThePrintableArea) {
    open();
    for (int i = 0; i < 120; ++i)
        sql(QString("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
                    "Euro, Allievi_Valore, TotEuro) VALUES (1001, 20, %1, 18, 1, 0, 1)")
                .arg(i));
    StampaDatiApprovati(1001);
    ASSERT_EQ(device->endedJobs().size(), 1u);
    const kl::PrintJob& job = device->endedJobs()[0];
    EXPECT_GE(job.pages.size(), 2u);
    const double bottom = kl::printer().scaleHeight();
    for (const auto& page : job.pages)
        for (const auto& t : page.texts())
            EXPECT_LE(t.position.y() + kl::printer().textHeight(), bottom + 0.5) << t.text.toStdString();
}

TEST_F(ApprovedDataPrintTest, TheCommandPrintsEveryReportedActivityInOrder) {
    open();
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1002");
    const QString crlf = "\r\n";
    dialogs
        .expectMessage("Confermando l'operazione verrà effettuata la stampa del dettaglio " + crlf +
                       "delle spese approvate ad istruttoria per le seguenti attività:" + crlf +
                       "1001 - 1 - 2009 - 0 - 2009 - Operatore della ristorazione" + crlf +
                       "1003 - 2 - 2009 - 0 - 2009 - Sostegno allievi disabili - Operatore de" + crlf + crlf +
                       "(la stampa del dettaglio per la singola attività è realizzabile dalle sezioni Spese ad "
                       "Istruttoria di 'Dichiarazione Costi' e 'Consuntivi'.)" +
                       crlf + "Procedere?")
        .withTitle("Stampa dettaglio attività")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::Yes);
    StampaDettaglioAttivitaApprovate(wait);
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(course(device->endedJobs()[0]), "A - 417 - 1 - 2009 - 0 - Operatore della ristorazione");
    EXPECT_TRUE(course(device->endedJobs()[1]).startsWith("A - 417 - 2 - 2009 - 0 - Sostegno allievi disabili"))
        << course(device->endedJobs()[1]).toStdString();
    EXPECT_EQ(wait.events, (QStringList{"clessidra", "pannello", "puntatore", "nessun pannello"}));
}

TEST_F(ApprovedDataPrintTest, NoToTheConfirmationOrNoReportedActivityPrintsNothing) {
    open();
    dialogs.expectMessageContaining("Procedere?").answer(kl::Answer::No);
    StampaDettaglioAttivitaApprovate(wait);
    sql("UPDATE Corsi SET Rendicontato = 'N'");
    dialogs
        .expectMessage(
            "Nessuna attività rendicontata, effettuare le stampe dalle sezioni 'Spese ad istruttoria' di "
            "'Dichiarazione costi' o 'Consuntivi'.")
        .withTitle(kl::applicationTitle())
        .withButtons(kl::Buttons::Ok);
    StampaDettaglioAttivitaApprovate(wait);
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_TRUE(device->discardedJobs().empty());
    EXPECT_TRUE(wait.events.isEmpty());
}

TEST_F(ApprovedDataPrintTest, NoToStampareDiscardsThatActivityOnly) {
    open();
    g_ModoEsecuzione = "FUNZIONARIO";
    dialogs.expectMessageContaining("Procedere?").answer(kl::Answer::Yes);
    dialogs.expectMessage("Stampare?").answer(kl::Answer::Yes);
    dialogs.expectMessage("Stampare?")
        .withTitle("Solo in modalità FUNZIONARIO.")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::No);
    dialogs.expectMessage("Stampare?").answer(kl::Answer::Yes);
    StampaDettaglioAttivitaApprovate(wait);
    // The second of the three activities (1002, the merged course) is the discarded one.
    ASSERT_EQ(device->discardedJobs().size(), 1u);
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_TRUE(course(device->discardedJobs()[0]).startsWith("A - 417 - 1 - 2009 - 1 - "))
        << course(device->discardedJobs()[0]).toStdString();
    EXPECT_TRUE(course(device->endedJobs()[0]).startsWith("A - 417 - 1 - 2009 - 0 - "));
    EXPECT_TRUE(course(device->endedJobs()[1]).startsWith("A - 417 - 2 - 2009 - 0 - "));
}

// Both commands of the detail ask their own question first: declined,
// nothing else comes up; accepted, on a machine without a printer the
// print dialog follows, proposing the detail's file in the program folder,
// and the print into it ends with "Stampa effettuata nel file" naming it.
TEST_F(ApprovedDataPrintTest, EachCommandsQuestionComesBeforeThePrintDialog) {
    class NessunaStampante : public kl::RecordingPrintDevice {
    public:
        bool available() const override { return false; }
    };
    open();
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita <> 1001");
    const QString pdf = QDir(program.folder()).filePath("dettaglio.pdf");
    const struct {
        const char* comando;
        std::function<void()> stampa;
    } comandi[] = {
        {"print-and-send window", [this] { StampaDettaglioAttivitaApprovate(wait); }},
        {"declaration", [this] { StampaDettaglioAttivitaSelezionata(1001, wait); }},
    };
    for (const auto& c : comandi) {
        SCOPED_TRACE(c.comando);
        QFile::remove(pdf);
        kl::ScopedPrinter nessuna(std::make_shared<NessunaStampante>());
        dialogs.expectMessageContaining("Procedere?").answer(kl::Answer::No);
        c.stampa();
        dialogs.verify();
        const size_t prima = dialogs.shown().size();
        dialogs.expectMessageContaining("Procedere?").withTitle("Stampa dettaglio attività").answer(kl::Answer::Yes);
        dialogs.expectPrinter().answer(pdf);
        dialogs.expectMessage(kl::test::printedInto(pdf)).withTitle("Stampa dettaglio attività");
        c.stampa();
        dialogs.verify();
        ASSERT_EQ(dialogs.shown().size(), prima + 3);
        EXPECT_EQ(dialogs.shown()[prima + 1].defaultText,
                  QDir(program.folder()).filePath("Dettaglio attività approvate.pdf"));
        EXPECT_GT(QFile(pdf).size(), 10000);
    }
}

TEST_F(ApprovedDataPrintTest, AnErrorRestoresThePointerAndThePanel) {
    open();
    dialogs.expectMessageContaining("Procedere?").answer(kl::Answer::Yes);
    sql("DROP TABLE Caratteristiche");
    EXPECT_ANY_THROW(StampaDettaglioAttivitaApprovate(wait));
    EXPECT_EQ(wait.events, (QStringList{"clessidra", "pannello", "puntatore", "nessun pannello"}));
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(device->discardedJobs().size(), 1u);
}

TEST_F(ApprovedDataPrintTest, OnePdfPagePerActivity) {
    open();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KL_SAMPLE_DIR "/TO.gif"), QDir(program.folder()).filePath("TO.gif")));
    const QString pdf = QDir(program.folder()).filePath("dettaglio.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        StampaDatiApprovati(1001);
        StampaDatiApprovati(1002);
        file->finish();
        EXPECT_EQ(file->pageCount(), 2);
    }
    EXPECT_GT(QFile(pdf).size(), 10000);
    if (qEnvironmentVariableIsSet("KL_KEEP_DETAIL_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_DETAIL_PDF"));
}

TEST(AllineaTestoSinistra, Cases) {
    EXPECT_EQ(AllineaTestoSinistra(kl::Variant::null(), 10, 12), QString(10, ' '));
    EXPECT_EQ(AllineaTestoSinistra(kl::Variant(QString("abc")), 10, 12), "abc" + QString(9, ' '));
    EXPECT_EQ(AllineaTestoSinistra(kl::Variant(QString("abcdefghijklmno")), 10, 12), "abcdefghij  ");
    EXPECT_EQ(AllineaTestoSinistra(kl::Variant(12.5), 10, 12), "12,5" + QString(8, ' '));
}

}  // namespace
