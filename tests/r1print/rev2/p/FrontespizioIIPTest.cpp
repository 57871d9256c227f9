// The second-revision P-layout form's front page: its texts at their places
// for a province, the region and an empty province code, the
// administrative seat for entry 26 "NO" alone, portrait after a landscape
// page, the question of the two run modes, and the page as a PDF.

#include "StampaIIPFixture.h"

#include "r1print/rev2/p/DatiStampaIIP.h"
#include "r1print/rev2/p/PaginaIIP.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/ui/RunMode.h"
#include "platform/print/PdfPrintDevice.h"
#include "support/ProgramEndReset.h"
#include "support/StructureStopMessage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class FrontespizioIIP : public StampaIIPFixture {
protected:
    void SetUp() override {
        buildIIP();
        // The logo of the dossier's province in the program folder.
        ASSERT_TRUE(QFile::copy(QStringLiteral(KL_SAMPLE_DIR "/TO.gif"), QDir(program.folder()).filePath("TO.gif")));
    }
    void print() {
        CaricaDatiStampa(statoIIP);
        StampaFrontespizio(statoIIP);
    }
    const kl::PrintPage& page() const { return device->endedJobs().at(0).pages.at(0); }
    bool hasProvinceLogo() const {
        for (const auto& logo : page().pictures())
            if (logo.rect.topLeft() == QPointF(396.9, 2551.5)) return true;
        return false;
    }
};

struct Riga {
    QString testo;
    double x, y;
    double size = 9;
    bool bold = false;
    bool underline = false;
};

TEST_F(FrontespizioIIP, TheTextsAtTheirPlacesForAProvinceTheRegionAndNoProvince) {
    g_Autocertificato = QStringLiteral("S");
    const struct {
        const char* provincia;
        const char* destinatario;
        const char* direzione;
        bool logo;
    } casi[] = {
        {"TO", "Provincia di Torino", "Direzione Formazione Professionale", true},
        {"RV", "Regione Valdorna", "Direzione Istruzione, Formazione e Lavoro", false},
        {"", "Regione Valdorna", "Direzione Istruzione, Formazione e Lavoro", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.provincia);
        device->clear();
        progress.eventi.clear();
        g_ProvPratica = c.provincia;
        statoIIP.NumPagina = 9;
        print();
        ASSERT_EQ(device->endedJobs().size(), 1u);
        ASSERT_EQ(device->endedJobs().at(0).pages.size(), 1u);
        EXPECT_EQ(page().orientation, kl::Orientation::Portrait);
        EXPECT_EQ(statoIIP.NumPagina, 2);
        EXPECT_DOUBLE_EQ(statoIIP.MargineX, -340.2);
        EXPECT_DOUBLE_EQ(statoIIP.MargineY, -396.9);
        EXPECT_EQ(progress.eventi, QStringList({"barra: 50"}));
        EXPECT_EQ(row("Spett.le   "), QStringLiteral("Spett.le    | ") + c.destinatario);
        EXPECT_EQ(hasProvinceLogo(), c.logo);
        EXPECT_EQ(page().pictures().size(), c.logo ? 4u : 3u);
        EXPECT_EQ(page().shapes().size(), 4u);

        const Riga righe[] = {
            {"18/12/2026", 396.9, 567, 8, true},
            {"BOZZA", 9979.2, 567, 10, true, true},
            {"Mod. R/1 II Revisione", 5613.3, 567, 8, true},
            {"Spett.le   ", 6747.3, 3231.9},
            {c.direzione, 6747.3, 3742.2},
            {"PROGETTO D'INTERVENTO PER ATTIVITA' DI FORMAZIONE PROFESSIONALE", 2551.5, 4989.6, 9, true},
            {"ANNO 2009", 5499.9, 5159.7, 9, true},
            {"Numero Pratica: ", 396.9, 6577.2, 9, true},
            {"2009/1234", 2268.0, 6577.2, 9, true},
            {"Soggetto attuatore :", 396.9, 6860.7, 9, true},
            {" A 417 " + fx::kDenominazione, 2664.9, 6860.7},
            {"Sede Legale", 396.9, 7257.6, 9, true, true},
            {"Via Po 12", 1984.5, 7484.4},
            {"fax:     ", 3855.6, 7938.0, 9, true},
            {"Persone di riferimento:", 396.9, 8164.8, 9, true},
            {"email:     ", 6463.8, 8164.8, 9, true},
            {"Sede Amministrativa", 396.9, 8561.7, 9, true, true},
            {"Corso Alfieri 3", 1984.5, 8788.5},
            {"Revisore", 396.9, 9865.8, 9, true, true},
            {"011/7770001", 1984.5, 10773.0},
            {"pubblicato su Gazzetta Ufficiale n.:  ", 396.9, 11226.6, 9, true},
            {"Det. Di Autor. N.", 5556.6, 12190.5, 9, true},
            {fx::kNumDetermina, 7541.1, 12190.5},
            {"Atto Adesione/Conv. prot.n.", 5556.6, 12644.1, 9, true},
            {"20/01/2009", 9922.5, 12644.1},
            {"* Corsi Previsti n°     3", 5556.6, 13097.7},
            {"* Corsi Attivati n°     2", 5556.6, 13381.2},
            {"* Corsi Conclusi n°     2", 5556.6, 13664.7},
            {"*(Compresi gli interventi)", 5556.6, 13948.2, 8},
            {"senza apportare correzioni sul presente stampato.", 396.9, 14968.8, 9, true, true},
            {"Pag.", 5443.2, 15989.4},
            {" 1 ", 6010.2, 15989.4},
        };
        for (const Riga& r : righe) expectAt(r.testo, r.x, r.y, r.size, r.bold, r.underline);
        const kl::RecordedText versione = text("(Ver. 3.5.9)");
        EXPECT_NEAR(fine(versione), kl::printer().scaleWidth(), 0.01);
    }
}

// Entry 26 "NO" alone prints the administrative seat: "SI" and the empty
// entry of a dossier without its operator row print the sentence.
TEST_F(FrontespizioIIP, TheAdministrativeSeatForNoAlone) {
    const struct {
        const char* caso;
        std::function<void()> prepara;
        bool sede;
    } casi[] = {
        {"NO", [] {}, true},
        {"SI", [this] { sql("UPDATE Rendiconti SET AmmCoincide = True"); }, false},
        {"no operator row", [] { g_CodDiret = 61; }, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        device->clear();
        c.prepara();
        print();
        EXPECT_EQ(printed("Sede Amministrativa"), c.sede);
        EXPECT_EQ(printed("La Sede Amministrativa coincide con la Sede Legale."), !c.sede);
        if (!c.sede) expectAt("La Sede Amministrativa coincide con la Sede Legale.", 396.9, 8561.7, 9, true, true);
    }
    // Without the operator row the legal seat prints its labels alone.
    expectAt("Indirizzo:", 396.9, 7484.4, 9, true);
    EXPECT_FALSE(printed("Via Po 12"));
}

// A landscape section-1 page before it does not turn the front page: its
// lower half stays on the sheet. The question of the two run modes; No
// throws the page away and leaves the page number used up.
TEST_F(FrontespizioIIP, PortraitAfterALandscapePageAndTheQuestion) {
    kl::printer().setOrientation(kl::Orientation::Landscape);
    kl::printer().print(QStringLiteral("pagina orizzontale"));
    kl::printer().endDoc();
    print();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(device->endedJobs()[1].pages.at(0).orientation, kl::Orientation::Portrait);
    device->clear();
    print();
    expectOnPaperWithoutOverlaps(*device);

    const struct {
        const char* modo;
        kl::Answer risposta;
    } casi[] = {{"FUNZIONARIO", kl::Answer::No}, {"DEBUG", kl::Answer::Yes}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo);
        device->clear();
        g_ModoEsecuzione = c.modo;
        dialogs.expectMessage(QStringLiteral("Stampare?"))
            .withTitle(QStringLiteral("Solo in modalità FUNZIONARIO."))
            .answer(c.risposta);
        print();
        dialogs.verify();
        EXPECT_EQ(device->endedJobs().size(), c.risposta == kl::Answer::Yes ? 1u : 0u);
        EXPECT_EQ(device->discardedJobs().size(), c.risposta == kl::Answer::Yes ? 0u : 1u);
        EXPECT_EQ(statoIIP.NumPagina, 2);
    }
}

TEST_F(FrontespizioIIP, AnUnknownStructureEndsTheProgramWithThePageThrownAway) {
    g_StrutturaProgetto = QStringLiteral("L2");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(print(), kl::ProgramEnded);
    dialogs.verify();
    kl::test::forgetProgramEnd();
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_FALSE(kl::printer().jobOpen());

    g_StrutturaProgetto = QStringLiteral("S");
    print();
    expectAt("* Progetti Previsti n°     3", 5556.6, 13097.7);
    expectAt("* Progetti Conclusi n°     2", 5556.6, 13664.7);
}

TEST_F(FrontespizioIIP, ThePageAsAPdf) {
    g_Autocertificato = QStringLiteral("S");
    const QString pdf = QDir(program.folder()).filePath("frontespizio-iip.pdf");
    {
        kl::ScopedPrinter toPdf(std::make_shared<kl::PdfPrintDevice>(pdf));
        print();
        static_cast<kl::PdfPrintDevice&>(toPdf.get().device()).finish();
    }
    EXPECT_GT(QFile(pdf).size(), 10000);
    if (qEnvironmentVariableIsSet("KL_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_PDF"));
}

}  // namespace
