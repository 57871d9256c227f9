// The older M-layout form's front page and its page-foot signature line, at
// the twips of the form's own layout.

#include "RendicontiFixture.h"

#include "r1print/oldm/DatiRendiconto.h"
#include "r1print/oldm/FrontespizioRendiconti.h"

#include "r1print/kit/R1PagePrimitives.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/print/PdfPrintDevice.h"
#include "support/StructureStopMessage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class Frontespizio : public RendicontiFixture {
protected:
    void SetUp() override {
        buildRendiconti();
        // The logo of the dossier's province in the program folder.
        ASSERT_TRUE(QFile::copy(QStringLiteral(KL_SAMPLE_DIR "/TO.gif"), QDir(program.folder()).filePath("TO.gif")));
    }
    void print() {
        CaricaDatiRendiconto(rendiconti);
        StampaFrontespizio(rendiconti);
    }
    const kl::PrintPage& page() const { return device->endedJobs().at(0).pages.at(0); }
};

struct Riga {
    QString testo;
    double x, y;
    double size = 9;
    bool bold = false;
    bool underline = false;
};

TEST_F(Frontespizio, EveryTextAtItsPlaceOnOnePageOfItsOwn) {
    g_Autocertificato = QStringLiteral("S");
    rendiconti.NumPagina = 9;
    print();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    ASSERT_EQ(device->endedJobs().at(0).pages.size(), 1u);
    EXPECT_TRUE(device->discardedJobs().empty());
    EXPECT_FALSE(kl::printer().jobOpen());
    EXPECT_EQ(rendiconti.NumPagina, 2);
    EXPECT_DOUBLE_EQ(rendiconti.OrigineX, -340.2);
    EXPECT_DOUBLE_EQ(rendiconti.OrigineY, -396.9);
    EXPECT_EQ(progress.eventi, QStringList({"barra: 50"}));

    const Riga righe[] = {
        {"02/03/2026", 396.9, 567, 8, true},
        {"BOZZA", 9979.2, 567, 10, true, true},
        {"Mod. R/1", 5613.3, 567, 8, true},
        {"Spett.le   ", 6747.3, 3231.9},
        {"Direzione Formazione Professionale", 6747.3, 3742.2},
        {"Servizio Rendiconti", 6747.3, 3912.3},
        {"Via Bologna 153", 6747.3, 4082.4},
        {"10154  TORINO", 6747.3, 4309.2},
        {"PROGETTO D'INTERVENTO PER ATTIVITA' DI FORMAZIONE PROFESSIONALE", 2551.5, 4989.6, 9, true},
        {"ANNO 2009", 5499.9, 5159.7, 9, true},
        {"Numero Pratica: ", 396.9, 6577.2, 9, true},
        {"2009/1234", 2268.0, 6577.2, 9, true},
        {"Soggetto attuatore :", 396.9, 6860.7, 9, true},
        {" A 417 " + fx::kDenominazione, 2664.9, 6860.7},
        {"Sede Legale", 396.9, 7257.6, 9, true, true},
        {"Indirizzo:", 396.9, 7484.4, 9, true},
        {"Via Po 12", 1984.5, 7484.4},
        {"Comune   :", 396.9, 7711.2, 9, true},
        {"TORINO", 1984.5, 7711.2},
        {"Telefono :", 396.9, 7938.0, 9, true},
        {"5550123", 1984.5, 7938.0},
        {"fax:     ", 3855.6, 7938.0, 9, true},
        {"Persone di riferimento:", 396.9, 8164.8, 9, true},
        {"Maria Rossi", 3118.5, 8164.8},
        {"email:     ", 6463.8, 8164.8, 9, true},
        {"Sede Amministrativa", 396.9, 8561.7, 9, true, true},
        {"Corso Alfieri 3", 1984.5, 8788.5},
        {"ASTI", 1984.5, 9015.3},
        {"4440321", 1984.5, 9242.1},
        {"fax:     ", 3855.6, 9242.1, 9, true},
        {"Giovanni Neri", 3118.5, 9468.9},
        {"Revisore", 396.9, 9865.8, 9, true, true},
        {"Nome:  ", 396.9, 10092.6, 9, true},
        {"Indirizzo:     ", 396.9, 10319.4, 9, true},
        {"Comune   :     ", 396.9, 10546.2, 9, true},
        {"Telefono :", 396.9, 10773.0, 9, true},
        {"011/7770001", 1984.5, 10773.0},
        {"fax:     ", 3855.6, 10773.0, 9, true},
        {"email:     ", 6463.8, 10773.0, 9, true},
        {"Iscritto con D.M. n.:  ", 396.9, 10999.8, 9, true},
        {"pubblicato su Gazzetta Ufficiale n.:  ", 396.9, 11226.6, 9, true},
        {"Det. Di Autor. N.", 5556.6, 12190.5, 9, true},
        {fx::kNumDetermina, 7541.1, 12190.5},
        {"del", 9468.9, 12190.5, 9, true},
        {"15/01/2009", 9922.5, 12190.5},
        {"Atto Adesione/Conv. prot.n.", 5556.6, 12644.1, 9, true},
        {"004512", 8618.4, 12644.1},
        {"del", 9468.9, 12644.1, 9, true},
        {"20/01/2009", 9922.5, 12644.1},
        // The counts end at one column: five characters after the label.
        {"* Corsi Previsti n°     3", 5556.6, 13097.7},
        {"* Corsi Attivati n°     2", 5556.6, 13381.2},
        {"* Corsi Conclusi n°     2", 5556.6, 13664.7},
        {"*(Compresi gli interventi)", 5556.6, 13948.2, 8},
        {"Gli eventuali errori riscontrati nel modulo devono essere segnalati con comunicazione a parte", 396.9,
         14742.0, 9, true},
        {"senza apportare correzioni sul presente stampato.", 396.9, 14968.8, 9, true, true},
        {"Pag.", 5443.2, 15989.4},
        {" 1 ", 6010.2, 15989.4},
    };
    for (const Riga& r : righe) expectAt(r.testo, r.x, r.y, r.size, r.bold, r.underline);

    // Values that follow their labels on the line.
    EXPECT_EQ(row("Spett.le   "), "Spett.le    | Provincia di Torino");
    EXPECT_EQ(row("Nome:  "), "Nome:   | PAOLA |      Cognome:   | VERDI |      Società:   | Studio Verdi Revisioni");
    EXPECT_EQ(row("Iscritto con D.M. n.:  "), "Iscritto con D.M. n.:   | 12345 |      del   | 12/04/1995");
    EXPECT_EQ(row("fax:     ", 0), "Telefono : | 5550123 | fax:      | 5550124");
    EXPECT_EQ(row("email:     ", 2),
              "Telefono : | 011/7770001 | fax:      | 011/7770002 | email:      | "
              "verdi@revisioni.example");

    // The titles centred on the printable width, the version flush right.
    for (const QString& centrato : {QStringLiteral("Mercato del Lavoro - Formazione per adulti disoccupati"),
                                    QStringLiteral("RENDICONTO GENERALE")}) {
        const kl::RecordedText t = text(centrato);
        EXPECT_NEAR(t.position.x() + kl::textWidthTwips(centrato, t.font) / 2, kl::printer().scaleWidth() / 2, 0.5);
        EXPECT_TRUE(t.font.bold);
    }
    EXPECT_NEAR(text("RENDICONTO GENERALE").position.y(), twips(0, 5953.5).y(), 0.01);
    const kl::RecordedText versione = text("(Ver. 3.5.9)");
    EXPECT_NEAR(versione.position.x() + kl::textWidthTwips(versione.text, versione.font), kl::printer().scaleWidth(),
                0.01);
    EXPECT_NEAR(versione.position.y(), twips(0, 15989.4).y(), 0.01);

    // The logos at absolute places, the province's third.
    const auto pictures = page().pictures();
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[0].rect.topLeft(), QPointF(396.9, 453.6));
    EXPECT_EQ(pictures[1].rect.topLeft(), QPointF(6917.4, 453.6));
    EXPECT_EQ(pictures[2].rect.topLeft(), QPointF(396.9, 2551.5));
    EXPECT_EQ(pictures[3].rect.topLeft(), QPointF(2891.7, 453.6));

    // The frame of the acts box.
    const auto rules = page().shapes();
    ASSERT_EQ(rules.size(), 4u);
    const QPointF corners[][2] = {{{5443.2, 12077.1}, {11169.9, 12082.77}},
                                  {{5443.2, 14231.7}, {11169.9, 14237.37}},
                                  {{5443.2, 12077.1}, {5448.87, 14231.7}},
                                  {{11169.9, 12077.1}, {11175.57, 14231.7}}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(samePosition(rules[i].from, twips(corners[i][0].x(), corners[i][0].y()))) << i;
        EXPECT_TRUE(samePosition(rules[i].to, twips(corners[i][1].x(), corners[i][1].y()))) << i;
    }
}

TEST_F(Frontespizio, TheAddresseeOfAProvinceAndOfTheRegion) {
    const struct {
        const char* provincia;
        const char* destinatario;
        const char* direzione;
        size_t loghi;
    } cases[] = {
        {"TO", "Provincia di Torino", "Direzione Formazione Professionale", 4},
        {"RV", "Regione Valdorna", "Direzione Istruzione, Formazione e Lavoro", 3},
        {"", "Regione Valdorna", "Direzione Istruzione, Formazione e Lavoro", 3},
        // A province listed without its picture prints the page without it.
        {"AT", "Provincia di Asti", "Area Formazione e Lavoro", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.provincia);
        device->clear();
        g_ProvPratica = c.provincia;
        print();
        ASSERT_EQ(device->endedJobs().size(), 1u);
        EXPECT_EQ(row("Spett.le   "), QStringLiteral("Spett.le    | ") + c.destinatario);
        expectAt(c.direzione, 6747.3, 3742.2);
        EXPECT_EQ(page().pictures().size(), c.loghi);
        bool logoProvincia = false;
        for (const auto& logo : page().pictures()) logoProvincia |= logo.rect.topLeft() == QPointF(396.9, 2551.5);
        EXPECT_EQ(logoProvincia, c.loghi == 4);
    }
}

TEST_F(Frontespizio, TheAuditorOnlyForASelfCertifiedDirective) {
    for (const char* autocertificato : {"N", "", "s"}) {
        SCOPED_TRACE(autocertificato);
        device->clear();
        g_Autocertificato = autocertificato;
        print();
        EXPECT_TRUE(textsBetween(9865.8, 11226.6).isEmpty()) << textsBetween(9865.8, 11226.6).join(" | ").toStdString();
        // The acts box keeps its place.
        expectAt("Det. Di Autor. N.", 5556.6, 12190.5, 9, true);
    }
}

TEST_F(Frontespizio, EveryRunModeEndsTheJobWithoutAQuestion) {
    for (const char* modo : {"", "DEBUG", "FUNZIONARIO"}) {
        SCOPED_TRACE(modo);
        device->clear();
        g_ModoEsecuzione = modo;
        print();
        dialogs.verify();
        EXPECT_EQ(device->endedJobs().size(), 1u);
        EXPECT_TRUE(device->discardedJobs().empty());
        EXPECT_EQ(rendiconti.NumPagina, 2);
    }
}

TEST_F(Frontespizio, AnUnknownStructureEndsTheProgramWithNothingOfThePagePrinted) {
    for (const char* struttura : {"", "L2"}) {
        SCOPED_TRACE(struttura);
        device->clear();
        g_StrutturaProgetto = struttura;
        expectStrutturaNonGestita(dialogs);
        EXPECT_THROW(print(), kl::ProgramEnded);
        dialogs.verify();
        kl::forgetProgramEnd();
        EXPECT_TRUE(device->endedJobs().empty());
        EXPECT_FALSE(kl::printer().jobOpen());
    }
    g_StrutturaProgetto = QStringLiteral("S");
    print();
    expectAt("* Progetti Previsti n°     3", 5556.6, 13097.7);
    expectAt("* Progetti Conclusi n°     2", 5556.6, 13664.7);
}

TEST_F(Frontespizio, TheSignatureLineAtThePageFootLeavesThePageOpen) {
    rendiconti.OrigineX = -340.2;
    rendiconti.OrigineY = -396.9;
    kl::printer().setFontName(QStringLiteral("Courier New"));
    kl::printer().setFontSize(9);
    const double riga = kl::lineHeightTwips(kl::printer().font());
    StampaFirmaPiePagina(rendiconti);
    EXPECT_TRUE(kl::printer().jobOpen());
    kl::printer().endDoc();

    const auto shapes = page().shapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].form, kl::LineForm::FilledBox);
    EXPECT_TRUE(samePosition(shapes[0].from, twips(0, 14118.3)));
    EXPECT_TRUE(samePosition(shapes[0].to, twips(10773, 14140.98)));
    const Riga firme[] = {
        {"Luogo e data", 396.9, 14458.5},
        {"Timbro Soggetto attuatore", 4252.5, 14458.5},
        {"Firma Legale rappresentante", 8278.2, 14458.5},
        {QString(23, QLatin1Char('.')), 396.9, 14458.5 + riga + 567},
        {QString(34, QLatin1Char('.')), 3912.3, 14458.5 + riga + 567},
        {QString(28, QLatin1Char('.')), 8221.5, 14458.5 + riga + 567},
    };
    for (const Riga& r : firme) expectAt(r.testo, r.x, r.y);
    EXPECT_FALSE(printed("Pag."));
}

TEST_F(Frontespizio, ThePageAsAPdf) {
    g_Autocertificato = QStringLiteral("S");
    print();
    expectOnPaperWithoutOverlaps(*device);
    const QString pdf = QDir(program.folder()).filePath("frontespizio.pdf");
    {
        kl::ScopedPrinter toPdf(std::make_shared<kl::PdfPrintDevice>(pdf));
        print();
        static_cast<kl::PdfPrintDevice&>(toPdf.get().device()).finish();
    }
    EXPECT_GT(QFile(pdf).size(), 10000);
    if (qEnvironmentVariableIsSet("KL_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_PDF"));
}

}  // namespace
