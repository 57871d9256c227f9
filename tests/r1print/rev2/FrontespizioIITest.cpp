// The second-revision M-layout form's front page: its texts at their places
// for a province and for the region, the auditor of a self-certified
// directive only, the question of the two run modes, portrait after a
// landscape page, the structure stop, and the page as a PDF.

#include "RendicontiIIFixture.h"

#include "r1print/rev2/DatiIntestazioneII.h"
#include "r1print/rev2/PaginaII.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/ui/RunMode.h"
#include "support/StructureStopMessage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class FrontespizioII : public RendicontiIIFixture {
protected:
    void SetUp() override {
        buildRendicontiII();
        clock.setNow(QDateTime(QDate(2026, 12, 18), QTime(10, 30)));
        // The logo of the dossier's province in the program folder.
        ASSERT_TRUE(QFile::copy(QStringLiteral(KL_SAMPLE_DIR "/TO.gif"), QDir(program.folder()).filePath("TO.gif")));
    }
    void print() {
        CaricaDatiIntestazione(statoII);
        StampaFrontespizio(statoII);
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

TEST_F(FrontespizioII, EveryTextAtItsPlaceOnOnePageOfItsOwn) {
    g_Autocertificato = QStringLiteral("S");
    statoII.TipoStampaTesto = QStringLiteral("ORIGINALE");
    statoII.NumeroPagina = 9;
    print();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    ASSERT_EQ(device->endedJobs().at(0).pages.size(), 1u);
    EXPECT_EQ(page().orientation, kl::Orientation::Portrait);
    EXPECT_FALSE(kl::printer().jobOpen());
    EXPECT_EQ(statoII.NumeroPagina, 2);
    EXPECT_DOUBLE_EQ(statoII.OffsetX, -340.2);
    EXPECT_DOUBLE_EQ(statoII.OffsetY, -396.9);
    EXPECT_EQ(progress.eventi, QStringList({"barra: 50"}));

    const Riga righe[] = {
        {"18/12/2026", 396.9, 567, 8, true},
        {"ORIGINALE", 9979.2, 567, 10, true, true},
        {"Mod. R/1 II Revisione", 5613.3, 567, 8, true},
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

    EXPECT_EQ(row("Spett.le   "), "Spett.le    | Provincia di Torino");
    EXPECT_EQ(row("Nome:  "), "Nome:   | PAOLA |      Cognome:   | VERDI |      Società:   | Studio Verdi Revisioni");
    EXPECT_EQ(row("email:     ", 2),
              "Telefono : | 011/7770001 | fax:      | 011/7770002 | email:      | verdi@revisioni.example");
    for (const QString& centrato : {QStringLiteral("Mercato del Lavoro - Formazione per adulti disoccupati"),
                                    QStringLiteral("RENDICONTO GENERALE")}) {
        const kl::RecordedText t = text(centrato);
        EXPECT_NEAR(t.position.x() + kl::textWidthTwips(centrato, t.font) / 2, kl::printer().scaleWidth() / 2, 0.5);
    }
    const kl::RecordedText versione = text("(Ver. 3.5.9)");
    EXPECT_NEAR(versione.position.x() + kl::textWidthTwips(versione.text, versione.font), kl::printer().scaleWidth(),
                0.01);

    const auto pictures = page().pictures();
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[2].rect.topLeft(), QPointF(396.9, 2551.5));
    EXPECT_EQ(pictures[3].rect.topLeft(), QPointF(2891.7, 453.6));
    ASSERT_EQ(page().shapes().size(), 4u);
}

TEST_F(FrontespizioII, TheAddresseeOfAProvinceAndOfTheRegion) {
    const struct {
        const char* provincia;
        const char* destinatario;
        const char* direzione;
        bool logo;
    } cases[] = {
        {"TO", "Provincia di Torino", "Direzione Formazione Professionale", true},
        {"RV", "Regione Valdorna", "Direzione Istruzione, Formazione e Lavoro", false},
        {"", "Regione Valdorna", "Direzione Istruzione, Formazione e Lavoro", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.provincia);
        device->clear();
        g_ProvPratica = c.provincia;
        print();
        ASSERT_EQ(device->endedJobs().size(), 1u);
        EXPECT_EQ(row("Spett.le   "), QStringLiteral("Spett.le    | ") + c.destinatario);
        expectAt(c.direzione, 6747.3, 3742.2);
        bool logoProvincia = false;
        for (const auto& logo : page().pictures()) logoProvincia |= logo.rect.topLeft() == QPointF(396.9, 2551.5);
        EXPECT_EQ(logoProvincia, c.logo);
        EXPECT_EQ(page().pictures().size(), c.logo ? 4u : 3u);
    }
}

TEST_F(FrontespizioII, TheAuditorOnlyForASelfCertifiedDirective) {
    for (const char* autocertificato : {"S", "N", "", "s"}) {
        SCOPED_TRACE(autocertificato);
        device->clear();
        g_Autocertificato = autocertificato;
        print();
        EXPECT_EQ(textsBetween(9865.8, 11226.6).isEmpty(), QLatin1String(autocertificato) != QLatin1String("S"))
            << textsBetween(9865.8, 11226.6).join(" | ").toStdString();
        expectAt("Det. Di Autor. N.", 5556.6, 12190.5, 9, true);
    }
}

// The question of the two run modes; No throws the page away and leaves
// the page number used up.
TEST_F(FrontespizioII, TheRunModesThatAskStampare) {
    const struct {
        const char* modo;
        std::optional<kl::Answer> risposta;
        bool stampata;
    } casi[] = {
        {"FUNZIONARIO", kl::Answer::No, false},
        {"DEBUG", kl::Answer::Yes, true},
        {"Debug", std::nullopt, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo);
        device->clear();
        g_ModoEsecuzione = c.modo;
        if (c.risposta)
            dialogs.expectMessage(QStringLiteral("Stampare?"))
                .withTitle(QStringLiteral("Solo in modalità FUNZIONARIO."))
                .answer(*c.risposta);
        print();
        dialogs.verify();
        EXPECT_EQ(device->endedJobs().size(), c.stampata ? 1u : 0u);
        EXPECT_EQ(device->discardedJobs().size(), c.stampata ? 0u : 1u);
        EXPECT_EQ(statoII.NumeroPagina, 2);
    }
}

// A landscape page before it does not turn the front page: its lower half
// stays on the sheet.
TEST_F(FrontespizioII, PortraitAfterALandscapePage) {
    kl::printer().setOrientation(kl::Orientation::Landscape);
    kl::printer().print(QStringLiteral("pagina orizzontale"));
    kl::printer().endDoc();
    print();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(device->endedJobs()[0].pages.at(0).orientation, kl::Orientation::Landscape);
    EXPECT_EQ(device->endedJobs()[1].pages.at(0).orientation, kl::Orientation::Portrait);
    device->clear();
    print();
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(FrontespizioII, AnUnknownStructureEndsTheProgramWithThePageThrownAway) {
    g_StrutturaProgetto = QStringLiteral("L2");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(print(), kl::ProgramEnded);
    dialogs.verify();
    kl::forgetProgramEnd();
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_FALSE(kl::printer().jobOpen());

    g_StrutturaProgetto = QStringLiteral("S");
    print();
    expectAt("* Progetti Previsti n°     3", 5556.6, 13097.7);
    expectAt("* Progetti Attivati n°     2", 5556.6, 13381.2);
}

TEST_F(FrontespizioII, ThePageAsAPdf) {
    g_Autocertificato = QStringLiteral("S");
    const QString pdf = QDir(program.folder()).filePath("frontespizio-ii.pdf");
    {
        kl::ScopedPrinter toPdf(std::make_shared<kl::PdfPrintDevice>(pdf));
        print();
        static_cast<kl::PdfPrintDevice&>(toPdf.get().device()).finish();
    }
    EXPECT_GT(QFile(pdf).size(), 10000);
    if (qEnvironmentVariableIsSet("KL_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_PDF"));
}

}  // namespace
