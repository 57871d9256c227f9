// The front page of the R/1: its lines for the seats, the auditor, the
// structure and the province of the dossier, and the page as a PDF.

#include "r1print/R1Fixture.h"

#include "r1print/current/FrontPageR1.h"
#include "r1print/kit/R1HeaderData.h"

#include "core/Globals.h"
#include "startup/DatabaseInitialisation.h"
#include "platform/base/EndProgram.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/PrintFonts.h"
#include "support/StructureStopMessage.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

// A line of the page: text, grid position (cm) and font.
struct Line {
    QString text;
    double x, y;
    bool bold = false;
    bool underline = false;
    double size = 9;
};

class FrontPage : public R1Fixture {
protected:
    void SetUp() override {
        // The logo of the dossier's province in the program folder.
        buildR1();
        ASSERT_TRUE(QFile::copy(QStringLiteral(KL_SAMPLE_DIR "/TO.gif"), QDir(program.folder()).filePath("TO.gif")));
    }

    void print() {
        CaricaDatiIntestazioneR1(stato);
        StampaFrontespizioR1(stato);
    }
    const kl::PrintPage& page() const { return device->endedJobs().at(0).pages.at(0); }

    void expectLines(const std::vector<Line>& lines) const {
        for (const Line& l : lines) {
            SCOPED_TRACE(l.text.toStdString());
            const kl::RecordedText t = text(l.text);
            EXPECT_TRUE(samePosition(t.position, at(l.x, l.y)));
            EXPECT_EQ(t.font, (kl::PrintFont{"Courier New", l.size, l.bold, false, l.underline}));
        }
    }
    // A text that follows another on its line.
    void expectAfter(const QString& first, const QString& second, bool bold) const {
        const kl::RecordedText a = text(first);
        const QPointF where = a.position + QPointF(kl::textWidthTwips(first, a.font), 0);
        for (const kl::RecordedText& b : texts()) {
            if (b.text != second || !samePosition(b.position, where)) continue;
            EXPECT_EQ(b.font.bold, bold) << second.toStdString();
            return;
        }
        ADD_FAILURE() << second.toStdString() << " does not follow " << first.toStdString();
    }
    // The texts printed between two rows of the grid (cm), empty ones left out.
    QStringList textsBetween(double fromCm, double toCm) const {
        QStringList found;
        for (const kl::RecordedText& t : texts()) {
            const double row = (t.position.y() - stato.OffsetY) / 567;
            if (row >= fromCm - 1e-6 && row <= toCm + 1e-6 && !t.text.isEmpty()) found << t.text;
        }
        return found;
    }
};

TEST_F(FrontPage, TheSampleDossierWithASeparateAdministrativeSeat) {
    print();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(stato.NumPagina, 2);
    EXPECT_DOUBLE_EQ(stato.OffsetX, -340.2);
    EXPECT_DOUBLE_EQ(stato.OffsetY, -396.9);
    EXPECT_EQ(progress.eventi, QStringList({"barra: 50"}));

    expectLines({
        {"02/03/2026", 0.7, 1.0, true, false, 8},
        {"BOZZA", 17.6, 1.0, true, true, 10},
        {"Mod. R/1", 9.9, 1.0, true, false, 8},
        {"Spett.le   ", 11.9, 5.7},
        {"Direzione Formazione Professionale", 11.9, 6.6},
        {"Servizio Rendiconti", 11.9, 6.9},
        {"Via Bologna 153", 11.9, 7.2},
        {"10154  TORINO", 11.9, 7.6},
        {"PROGETTO D'INTERVENTO PER ATTIVITA' DI FORMAZIONE PROFESSIONALE", 4.5, 8.8, true},
        {"ANNO 2009", 9.7, 9.1, true},
        {"Numero Pratica: ", 0.7, 11.6, true},
        {"2009/1234", 4.0, 11.6, true},
        {"Soggetto attuatore :", 0.7, 12.1, true},
        {" A 417 " + fx::kDenominazione, 4.7, 12.1},
        {"Sede Legale", 0.7, 12.8, true, true},
        {"Indirizzo:", 0.7, 13.2, true},
        {"Via Po 12", 3.5, 13.2},
        {"Comune   :", 0.7, 13.6, true},
        {"TORINO", 3.5, 13.6},
        {"5550123", 3.5, 14.0},
        {"Persone di riferimento:", 0.7, 14.4, true},
        {"Maria Rossi", 5.5, 14.4},
        {"Sede Amministrativa", 0.7, 15.1, true, true},
        {"Corso Alfieri 3", 3.5, 15.5},
        {"ASTI", 3.5, 15.9},
        {"4440321", 3.5, 16.3},
        {"Giovanni Neri", 5.5, 16.7},
        {"Det. Di Autor. N.", 9.8, 21.5, true},
        {fx::kNumDetermina, 13.3, 21.5},
        {"15/01/2009", 17.5, 21.5},
        {"Atto Adesione/Conv. prot.n.", 9.8, 22.3, true},
        {"004512", 15.2, 22.3},
        {"20/01/2009", 17.5, 22.3},
        {"* Corsi Previsti n°     3", 9.8, 23.1},
        {"* Corsi Attivati n°     2", 9.8, 23.6},
        {"* Corsi Conclusi n°     2", 9.8, 24.1},
        {"*(Compresi gli interventi)", 9.8, 24.6, false, false, 8},
        {"Gli eventuali errori riscontrati nel modulo devono essere segnalati con comunicazione a parte", 0.7, 26.0,
         true},
        {"senza apportare correzioni sul presente stampato.", 0.7, 26.4, true, true},
        {"Pag.", 9.6, 28.2},
        {" 1 ", 10.6, 28.2},
    });
    expectAfter("Spett.le   ", "Provincia di Torino", false);
    // Fax and e-mail follow their bold labels at their columns.
    int faxLabels = 0;
    for (const kl::RecordedText& t : texts()) {
        if (t.text != "fax:     ") continue;
        ++faxLabels;
        EXPECT_NEAR((t.position.x() - stato.OffsetX) / 567, 6.8, 1e-9);
        EXPECT_TRUE(t.font.bold);
    }
    EXPECT_EQ(faxLabels, 2);
    expectAfter("fax:     ", "5550124", false);
    expectAfter("email:     ", "segreteria@sangiorgio.example", false);
    EXPECT_TRUE(printed("4440322"));
    EXPECT_TRUE(printed("amministrazione@sangiorgio.example"));

    // The title lines are centred on the printable width.
    for (const QString& centred : {QStringLiteral("Mercato del Lavoro - Formazione per adulti disoccupati"),
                                   QStringLiteral("RENDICONTO GENERALE")}) {
        const kl::RecordedText t = text(centred);
        EXPECT_NEAR(t.position.x() + kl::textWidthTwips(centred, t.font) / 2, kl::printer().scaleWidth() / 2, 0.5);
        EXPECT_TRUE(t.font.bold);
    }
    EXPECT_NEAR(text("RENDICONTO GENERALE").position.y(), at(0, 10.5).y(), 0.01);
    const kl::RecordedText versione = text("(Ver. 3.5.9)");
    EXPECT_NEAR(versione.position.x() + kl::textWidthTwips(versione.text, versione.font), kl::printer().scaleWidth(),
                0.01);

    // No auditor for a directive that is not self-certified.
    EXPECT_TRUE(textsBetween(17.4, 19.8).isEmpty()) << textsBetween(17.4, 19.8).join(" | ").toStdString();

    // The logos: the row on top and the province's.
    const auto pictures = page().pictures();
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[0].rect.topLeft(), QPointF(396.9, 453.6));
    EXPECT_EQ(pictures[1].rect.topLeft(), QPointF(6917.4, 453.6));
    EXPECT_EQ(pictures[2].rect.topLeft(), QPointF(396.9, 2551.5));
    EXPECT_EQ(pictures[2].image.size(), QSize(90, 60));
    EXPECT_EQ(pictures[3].rect.topLeft(), QPointF(2891.7, 453.6));
    for (const auto& p : pictures) EXPECT_FALSE(p.image.isNull());

    // The frame of the determination block.
    const auto rules = page().shapes();
    ASSERT_EQ(rules.size(), 4u);
    EXPECT_TRUE(samePosition(rules[0].from, at(9.6, 21.3)));
    EXPECT_TRUE(samePosition(rules[0].to, at(19.7, 21.31)));
    EXPECT_TRUE(samePosition(rules[3].from, at(19.7, 21.3)));
    EXPECT_TRUE(samePosition(rules[3].to, at(19.71, 25.1)));
    for (const auto& r : rules) EXPECT_EQ(r.form, kl::LineForm::Box);
}

TEST_F(FrontPage, CoincidingSeatsPrintOneSentence) {
    sql("UPDATE Rendiconti SET AmmCoincide = True, FaxSedeRend = '/'");
    print();
    expectLines({{"La Sede Amministrativa coincide con la Sede Legale.", 0.7, 15.1, true, true}});
    EXPECT_FALSE(printed("Sede Amministrativa"));
    EXPECT_FALSE(printed("Corso Alfieri 3"));
    EXPECT_EQ(textsBetween(15.1, 16.7), QStringList({"La Sede Amministrativa coincide con la Sede Legale."}));
    // A seat fax of "/" prints nothing after its label.
    EXPECT_FALSE(printed("/"));
}

TEST_F(FrontPage, TheAuditorOfASelfCertifiedDirective) {
    g_Autocertificato = QStringLiteral("S");
    print();
    expectLines({{"Revisore", 0.7, 17.4, true, true},
                 {"Nome:  ", 0.7, 17.8, true},
                 {"Indirizzo:     ", 0.7, 18.2, true},
                 {"Comune   :     ", 0.7, 18.6, true},
                 {"011/7770001", 3.5, 19.0},
                 {"Iscritto con D.M. n.:  ", 0.7, 19.4, true},
                 {"pubblicato su Gazzetta Ufficiale n.:  ", 0.7, 19.8, true}});
    expectAfter("Nome:  ", "PAOLA", false);
    expectAfter("PAOLA", "     Cognome:  ", true);
    expectAfter("     Cognome:  ", "VERDI", false);
    expectAfter("VERDI", "     Società:  ", true);
    expectAfter("     Società:  ", "Studio Verdi Revisioni", false);
    expectAfter("Indirizzo:     ", "Corso Francia 40", false);
    expectAfter("Iscritto con D.M. n.:  ", "12345", false);
    expectAfter("12345", "     del  ", true);
    expectAfter("31-bis", "     del  ", true);
    EXPECT_TRUE(printed("12/04/1995"));
    EXPECT_TRUE(printed("21/04/1995"));
    EXPECT_TRUE(printed("011/7770002"));
    EXPECT_TRUE(printed("verdi@revisioni.example"));
    // The determination label stays bold after the auditor.
    EXPECT_TRUE(text("Det. Di Autor. N.").font.bold);

    // Without an auditor row the labels print alone.
    device->clear();
    sql("UPDATE Rendiconti SET IdRevisore = Null");
    print();
    EXPECT_TRUE(printed("Revisore"));
    EXPECT_FALSE(printed("VERDI"));
}

TEST_F(FrontPage, TheAddresseeByProvince) {
    struct Case {
        const char* provincia;
        const char* nome;
        const char* direzione;
        bool logo;
    };
    const Case cases[] = {
        {"", "Regione Valdorna", "Direzione Istruzione, Formazione e Lavoro", false},
        {"TO", "Provincia di Torino", "Direzione Formazione Professionale", true},
        // A listed province without a logo file: its name, no logo.
        {"AT", "Provincia di Asti", "Area Formazione e Lavoro", false},
        {"RV", "Regione Valdorna", "Direzione Istruzione, Formazione e Lavoro", false},
        // The code as stored, with blanks or in small letters: one province.
        {" TO", "Provincia di Torino", "Direzione Formazione Professionale", true},
        {"to", "Provincia di Torino", "Direzione Formazione Professionale", true},
        {"rv ", "Regione Valdorna", "Direzione Istruzione, Formazione e Lavoro", false},
        // Neither listed nor in ProvinceIndir: the region, no address.
        {"XX", "Regione Valdorna", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.provincia);
        device->clear();
        g_ProvPratica = c.provincia;
        print();
        expectAfter("Spett.le   ", c.nome, false);
        QString direzione;
        for (const kl::RecordedText& t : texts()) {
            if (samePosition(t.position, at(11.9, 6.6))) direzione = t.text;
        }
        EXPECT_EQ(direzione, c.direzione);
        EXPECT_EQ(page().pictures().size(), c.logo ? 4u : 3u);
    }
}

// A settings file of an older version, without the provinces: the start
// adds them, and a provincial dossier is addressed to its province again.
TEST_F(FrontPage, AnOlderSettingsFileGainsTheProvincesAtTheStart) {
    QFile ini(program.iniPath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    QStringList righe = QString::fromLatin1(ini.readAll()).split(QStringLiteral("\r\n"));
    ini.close();
    const qsizetype sezione = righe.indexOf(QStringLiteral("[PROVINCE]"));
    ASSERT_GE(sezione, 0);
    qsizetype fine = sezione + 1;
    while (fine < righe.size() && !righe.at(fine).startsWith(u'[')) ++fine;
    righe.remove(sezione, fine - sezione);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(righe.join(QStringLiteral("\r\n")).toLatin1());
    ini.close();

    g_ProvPratica = QStringLiteral("TO");
    print();
    expectAfter("Spett.le   ", "Regione Valdorna", false);

    AggiungiProvinceINI();
    for (const char* codice : {"TO", " TO", "to"}) {
        SCOPED_TRACE(codice);
        device->clear();
        g_ProvPratica = codice;
        print();
        expectAfter("Spett.le   ", "Provincia di Torino", false);
        EXPECT_EQ(row("Direzione Formazione Professionale"), "Direzione Formazione Professionale");
        EXPECT_TRUE(printed("10154  TORINO"));
        EXPECT_EQ(page().pictures().size(), 4u);
    }
}

TEST_F(FrontPage, TheCountLabelsFollowTheStructure) {
    // A determination with a leading zero counts the activities that carry
    // it, as the sections print them.
    sql("UPDATE Corsi SET NumDetermina = '0123' WHERE NumPratica = '2009/1234'");
    g_NumDetermina = QStringLiteral("0123");
    g_StrutturaProgetto = QStringLiteral("S");
    print();
    expectLines({{"* Progetti Previsti n°     3", 9.8, 23.1},
                 {"* Progetti Attivati n°     2", 9.8, 23.6},
                 {"* Progetti Conclusi n°     2", 9.8, 24.1}});

    device->clear();
    g_StrutturaProgetto = QStringLiteral("N");
    print();
    EXPECT_TRUE(printed("* Corsi Previsti n°     3"));

    for (const char* struttura : {"", "L2"}) {
        device->clear();
        g_StrutturaProgetto = struttura;
        expectStrutturaNonGestita(dialogs);
        EXPECT_THROW(print(), kl::ProgramEnded);
        dialogs.verify();
        kl::forgetProgramEnd();
        // The unfinished page never reaches the printer.
        EXPECT_TRUE(device->endedJobs().empty());
        EXPECT_FALSE(kl::printer().jobOpen());
    }
}

TEST_F(FrontPage, ThePdfPageKeepsEveryTextAndRuleOnThePaperWithoutOverlaps) {
    g_Autocertificato = QStringLiteral("S");
    print();
    expectOnPaperWithoutOverlaps(*device);
    const kl::PageGeometry a4 = device->geometry(kl::Orientation::Portrait);

    // The same page as a PDF file (kept in the program folder for a look).
    const QString pdf = QDir(program.folder()).filePath("frontespizio.pdf");
    {
        kl::ScopedPrinter toPdf(std::make_shared<kl::PdfPrintDevice>(pdf));
        ASSERT_EQ(toPdf.get().device().geometry(kl::Orientation::Portrait).printable, a4.printable);
        print();
        static_cast<kl::PdfPrintDevice&>(toPdf.get().device()).finish();
    }
    EXPECT_GT(QFile(pdf).size(), 10000);
    if (qEnvironmentVariableIsSet("KL_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_PDF"));
}

}  // namespace
