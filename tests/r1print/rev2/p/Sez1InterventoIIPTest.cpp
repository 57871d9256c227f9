// The second-revision P-layout form's intervention page: on a landscape
// sheet after the portrait front page, its rules and bars stopping before
// the " II Revisione" column that its titles span, no note, a cost row that
// would reach the foot going to a new sheet in bold, and the page as a PDF.

#include "StampaIIPFixture.h"

#include "r1print/rev2/p/DatiStampaIIP.h"
#include "r1print/rev2/p/PaginaIIP.h"
#include "r1print/rev2/p/Sez1InterventoIIP.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/print/PdfPrintDevice.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Sez1InterventoIIP : public StampaIIPFixture {
protected:
    void SetUp() override {
        buildIIP();
        g_Autocertificato = QStringLiteral("S");
        sql("UPDATE Corsi SET OreTeoria = 40, OrePratica = Null, OreStage = 10, RendOreTeoria = 40, RendOrePratica "
            "= 5, RendOreStage = 10, RiconOreTeoria = 38, RiconOrePratica = 5, RiconOreStage = 10, AllieviPrevisti = "
            "2 WHERE IdAttivita = 1003");
        // Its approved parameters reduced: this form prints no note of it.
        sql("UPDATE Corsi SET DecurtazioneParametro = 'S' WHERE IdAttivita = 1003");
        CaricaDatiStampa(statoIIP);
    }
    // The run's interventions, as the print run selects them.
    void apriInterventi() {
        statoIIP.rsStampa = g_dbKL5500->openRecordset(
            QStringLiteral("SELECT * FROM Qry_Interventi_CorsiPadre WHERE Qry_Corsi_Componenti.GrupOpe = %1 AND "
                           "Qry_Corsi_Componenti.Operatore = %2 AND Qry_Corsi_Componenti.AnnGest = %3 AND CodDiret = "
                           "%4 AND NumPratica = %5 AND NumDetermina = %6 AND TipoAttivita = 'I' AND Rendicontato = "
                           "'S' ORDER BY Qry_Corsi_Componenti.IDAttivita")
                .arg(sqlTesto(g_GrupOpe))
                .arg(g_Operatore)
                .arg(sqlTesto(g_AnnGest))
                .arg(g_CodDiret)
                .arg(sqlTesto(g_NumPratica), sqlTesto(g_NumDetermina)),
            kl::RecordsetType::Snapshot);
        ASSERT_FALSE(statoIIP.rsStampa->eof());
    }
    std::vector<kl::TextItem> pagina(int job) const { return device->endedJobs().at(job).pages.at(0).texts(); }
};

TEST_F(Sez1InterventoIIP, OnALandscapeSheetAfterThePortraitFrontPage) {
    StampaFrontespizio(statoIIP);
    apriInterventi();
    StampaSez1Intervento(statoIIP);
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(device->endedJobs()[0].pages.at(0).orientation, kl::Orientation::Portrait);
    const kl::PrintPage& foglio = device->endedJobs()[1].pages.at(0);
    EXPECT_EQ(foglio.orientation, kl::Orientation::Landscape);
    EXPECT_EQ(statoIIP.NumPagina, 3);
    EXPECT_DOUBLE_EQ(statoIIP.MargineX, 0);
    EXPECT_DOUBLE_EQ(statoIIP.MargineY, -396.9);

    expectAt("SEZ. 1 - DATI ANALITICI SUGLI INTERVENTI EFFETTIVAMENTE SVOLTI", 396.9, 1304.1, 8, true);
    expectAt("Attività in cui si realizza l'integrazione: ", 396.9, 2494.8, 8);
    expectAt(" II Revisione", 12020.4, 2835, 8, true);
    const QString gruppo = QStringLiteral(" | Teor. |    Prat. |    Stage |       | Tot.");
    EXPECT_EQ(row("Durata", 0, 1), "Durata | Teor. |    Prat. |    Stage |      Tot." + gruppo + gruppo + gruppo);
    // The figures end on the anchors of the titles; the recognised hours of
    // a certified intervention.
    EXPECT_EQ(row("38", 0, 1), "40 | 10 | 50 | 40 | 5 | 10 | 55 | 38 | 5 | 10 | 53");
    EXPECT_EQ(row("Allievi", 0, 1),
              "Allievi | Maschi | Femmine | Tot. | Maschi | Femmine | Tot. | Maschi | Femmine | Tot.");
    EXPECT_TRUE(printed("Pag."));
    expectAt("Pag.", 5103, 11453.4, 8);

    // The titles' rules span the four groups; every other rule and bar
    // stops before the fourth.
    int intere = 0;
    for (const kl::ShapeItem& s : foglio.shapes()) {
        const double fine = std::max(s.from.x(), s.to.x());
        if (std::abs(fine - 14742) < 0.01)
            ++intere;
        else
            EXPECT_LE(fine, 11056.5 + 0.01) << s.from.x() << ", " << s.from.y();
    }
    EXPECT_EQ(intere, 3);
    int barreAllievi = 0;
    for (const kl::ShapeItem& s : foglio.shapes()) {
        const bool verticale = std::abs(s.to.x() - s.from.x() - 5.67) < 0.01;
        for (double x : {6066.9, 7144.2, 9128.7, 10206.0}) barreAllievi += verticale && std::abs(s.from.x() - x) < 0.01;
        EXPECT_FALSE(verticale && s.from.x() > 11000) << s.from.x();
    }
    EXPECT_EQ(barreAllievi, 4);
    for (const kl::TextItem& t : foglio.texts()) EXPECT_FALSE(t.text.contains(QLatin1String("NOTA REGIONALE")));
    expectOnPaperWithoutOverlaps(*device);
    // The state's table is whole again for the pages after it.
    EXPECT_DOUBLE_EQ(statoIIP.FineTabellaSez1, 26.0);
    EXPECT_TRUE(statoIIP.ColonnaIIRevisioneSez1);
}

// A cost row that would reach the page end goes to a new sheet under the
// heading and the titles without durations, in bold as those titles leave
// the font; nothing runs into the foot.
TEST_F(Sez1InterventoIIP, ACostRowThatWouldReachTheFootGoesToANewSheet) {
    for (int i = 1; i <= 30; ++i)
        sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                           "Totale_Spesa, Totale_Spesa_Euro) VALUES (1003, 12, %1, 1003, 193627, 100)")
                .arg(i));
    apriInterventi();
    statoIIP.NumPagina = 6;
    StampaSez1Intervento(statoIIP);
    const size_t fogli = device->endedJobs().size();
    ASSERT_GE(fogli, 2u);
    const auto seconda = pagina(1);
    const auto trova = [&seconda](const char* testo) {
        return std::any_of(seconda.begin(), seconda.end(),
                           [testo](const kl::TextItem& t) { return t.text == QLatin1String(testo); });
    };
    EXPECT_TRUE(trova("SEZ. 1 - DATI ANALITICI SUGLI INTERVENTI EFFETTIVAMENTE SVOLTI"));
    EXPECT_TRUE(trova(" II Revisione"));
    EXPECT_FALSE(trova("Durata"));
    EXPECT_FALSE(trova("Spesa"));
    double primo = 1e9;
    for (const kl::TextItem& t : seconda) {
        if (t.text != "E.  100,00") continue;
        primo = std::min(primo, t.position.y());
        EXPECT_TRUE(t.font.bold);
    }
    EXPECT_NEAR(primo, 3345.3, 0.01);
    for (const kl::RecordedText& t : texts())
        if (t.text == "E.  100,00") {
            EXPECT_LT(t.position.y(), kDecimiFondoIIP * 56.7);
        }
    EXPECT_EQ(row("Pag.", 0, 0), "Pag. |  6  | (Ver. 3.5.9)");
    EXPECT_EQ(statoIIP.NumPagina, 6 + static_cast<int>(fogli));
    for (const kl::PrintJob& job : device->endedJobs())
        EXPECT_EQ(job.pages.at(0).orientation, kl::Orientation::Landscape);
    // Every row of the 30, the totals of all of them on the last sheet.
    int righe = 0;
    for (const kl::RecordedText& t : texts()) righe += t.text == "E.  100,00";
    EXPECT_EQ(righe, 30);
    bool totale = false;
    for (size_t j = 0; j < fogli; ++j) {
        if (!row("Totale", 0, static_cast<int>(j)).startsWith(QLatin1String("Totale"))) continue;
        totale = true;
        EXPECT_EQ(row("Totale", 0, static_cast<int>(j)), "Totale | E.  2.400,00 | E.  5.300,00 | E.  2.300,00");
    }
    EXPECT_TRUE(totale);
    EXPECT_TRUE(printed("ASSUNTI"));
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(Sez1InterventoIIP, ThePageAsAPdf) {
    const QString pdf = QDir(program.folder()).filePath("intervento-iip.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        apriInterventi();
        statoIIP.NumPagina = 2;
        StampaSez1Intervento(statoIIP);
        file->finish();
        EXPECT_EQ(file->pageCount(), 1);
    }
    EXPECT_GT(QFile(pdf).size(), 3000);
    if (qEnvironmentVariableIsSet("KL_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_PDF"));
}

}  // namespace
