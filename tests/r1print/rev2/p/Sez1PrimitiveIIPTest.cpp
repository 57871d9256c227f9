// The section-1 primitives of the second-revision P-layout form: the column
// titles with and without their durations, the trainee titles, the twenty
// anchors they record and the alignment on them.

#include "StampaIIPFixture.h"

#include "r1print/rev2/p/DatiStampaIIP.h"
#include "r1print/rev2/p/PaginaIIP.h"

#include "r1print/p/Sez1Tables.h"

#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/print/PdfPrintDevice.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class Sez1PrimitiveIIP : public StampaIIPFixture {
protected:
    void SetUp() override {
        buildIIP();
        statoIIP.MargineX = 0;
        statoIIP.MargineY = -396.9;
        kl::Printer& p = kl::printer();
        p.setOrientation(kl::Orientation::Landscape);
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontSize(8);
        p.setFontBold(false);
    }
    static double larghezza(const char* testo) { return kl::printer().textWidth(QString::fromLatin1(testo)); }
    // The texts of the ended jobs on a row (twips from MargineY), in order.
    std::vector<kl::RecordedText> sullaRiga(double y) const {
        std::vector<kl::RecordedText> riga;
        for (const kl::RecordedText& t : texts())
            if (std::abs(t.position.y() - twips(0, y).y()) < 0.01 && !t.text.isEmpty()) riga.push_back(t);
        return riga;
    }
};

TEST_F(Sez1PrimitiveIIP, TheColumnTitlesWithTheirDurationsRecordTheHourAnchors) {
    StampaIntestazioneColonneSez1(statoIIP, true);
    EXPECT_FALSE(kl::printer().font().bold);
    kl::printer().endDoc();

    const auto regole = device->endedJobs().at(0).pages.at(0).shapes();
    ASSERT_EQ(regole.size(), 3u);
    const double righe[] = {2721.6, 3118.5, 3515.4};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(samePosition(regole[i].from, twips(113.4, righe[i])));
        EXPECT_TRUE(samePosition(regole[i].to, twips(14742, righe[i] + 5.67)));
    }
    expectAt("PREVENTIVO", 2835, 2835, 8, true);
    expectAt("CONSUNTIVO", 5953.5, 2835, 8, true);
    expectAt("RICONOSCIUTO", 8788.5, 2835, 8, true);
    expectAt(" II Revisione", 12020.4, 2835, 8, true);
    expectAt("Durata", 396.9, 3231.9, 8, true);

    // Each group's titles one after the other from its start, in regular
    // type; the anchors are where the titles end.
    const std::pair<double, std::vector<const char*>> gruppi[] = {
        {1871.1, {"Teor.", "   Prat.", "   Stage", "     Tot."}},
        {4989.6, {"Teor.", "   Prat.", "   Stage", "     ", "Tot."}},
        {8051.4, {"Teor.", "   Prat.", "   Stage", "     ", "Tot."}},
        {11340, {"Teor.", "   Prat.", "   Stage", "     ", "Tot."}},
    };
    std::vector<double> fini;
    for (const auto& [inizio, titoli] : gruppi) {
        double x = inizio;
        for (const char* titolo : titoli) {
            expectAt(titolo, x, 3231.9, 8, false);
            x += larghezza(titolo);
            fini.push_back(x);
        }
    }
    const std::array<double, 20> pos = statoIIP.PosColonna();
    for (size_t i = 0; i < 14; ++i) EXPECT_NEAR(pos[i], fini[i], 0.01) << "anchor " << i;
    EXPECT_NEAR(statoIIP.XTotPrev, 1871.1 + larghezza("Teor.   Prat.   Stage     Tot."), 0.01);
    EXPECT_NEAR(statoIIP.XInizioTotCons, statoIIP.XTotCons - larghezza("Tot."), 0.01);
    EXPECT_NEAR(statoIIP.XInizioTotRicon, statoIIP.XTotRicon - larghezza("Tot."), 0.01);
    // Nothing is recorded over the fourth group.
    EXPECT_LT(statoIIP.XTotRicon, 11340);
}

// Without durations only the frame and the four group titles; bold stays
// on and the anchors keep the values of the last full titles.
TEST_F(Sez1PrimitiveIIP, TheColumnTitlesWithoutDurationsKeepTheAnchors) {
    StampaIntestazioneColonneSez1(statoIIP, true);
    const std::array<double, 20> prima = statoIIP.PosColonna();
    kl::printer().endDoc();
    device->clear();
    kl::printer().setFontSize(9);
    StampaIntestazioneColonneSez1(statoIIP, false);
    EXPECT_TRUE(kl::printer().font().bold);
    kl::printer().endDoc();
    EXPECT_EQ(statoIIP.PosColonna(), prima);
    EXPECT_EQ(device->endedJobs().at(0).pages.at(0).shapes().size(), 3u);
    QStringList testi;
    for (const kl::RecordedText& t : texts())
        if (!t.text.isEmpty()) testi << t.text;
    EXPECT_EQ(testi, QStringList({"PREVENTIVO", "CONSUNTIVO", "RICONOSCIUTO", " II Revisione"}));
    expectAt("CONSUNTIVO", 5953.5, 2835, 9, true);
}

// The trainee titles start their two totals under the hours' "Tot." and
// record the last six anchors; the third block, over the " II Revisione"
// column, records none.
TEST_F(Sez1PrimitiveIIP, TheTraineeTitlesAndTheTwentyAnchors) {
    StampaIntestazioneColonneSez1(statoIIP, true);
    const double y = 4000;
    StampaTabellaAllievi(statoIIP, y);
    kl::printer().endDoc();
    const struct {
        const char* titolo;
        double x;
        double* ancora;
    } titoli[] = {
        {"Maschi", 5329.8, &statoIIP.XMaschiCons},
        {"Femmine", 6293.7, &statoIIP.XFemmineCons},
        {"Tot.", statoIIP.XInizioTotCons, &statoIIP.XTotAllieviCons},
        {"Maschi", 8448.3, &statoIIP.XMaschiRicon},
        {"Femmine", 9298.8, &statoIIP.XFemmineRicon},
        {"Tot.", statoIIP.XInizioTotRicon, &statoIIP.XTotAllieviRicon},
        {"Maschi", 11566.8, nullptr},
        {"Femmine", 12417.3, nullptr},
        {"Tot.", 13551.3, nullptr},
    };
    const auto riga = sullaRiga(y - statoIIP.MargineY);
    ASSERT_EQ(riga.size(), std::size(titoli));
    for (const auto& t : titoli) {
        bool trovato = false;
        for (const kl::RecordedText& r : riga) trovato |= r.text == t.titolo && samePosition(r.position, {t.x, y});
        EXPECT_TRUE(trovato) << t.titolo << " at " << t.x;
        if (t.ancora) {
            EXPECT_NEAR(*t.ancora, t.x + larghezza(t.titolo), 0.01) << t.titolo;
        }
    }
    // "Tot." of the trainees stands exactly under "Tot." of the hours.
    EXPECT_NEAR(statoIIP.XTotAllieviCons, statoIIP.XTotCons, 0.01);
    EXPECT_NEAR(statoIIP.XTotAllieviRicon, statoIIP.XTotRicon, 0.01);

    const std::array<double, 20> pos = statoIIP.PosColonna();
    const double attese[] = {statoIIP.XTeorPrev,       statoIIP.XPratPrev,       statoIIP.XStagePrev,
                             statoIIP.XTotPrev,        statoIIP.XTeorCons,       statoIIP.XPratCons,
                             statoIIP.XStageCons,      statoIIP.XInizioTotCons,  statoIIP.XTotCons,
                             statoIIP.XTeorRicon,      statoIIP.XPratRicon,      statoIIP.XStageRicon,
                             statoIIP.XInizioTotRicon, statoIIP.XTotRicon,       statoIIP.XMaschiCons,
                             statoIIP.XFemmineCons,    statoIIP.XTotAllieviCons, statoIIP.XMaschiRicon,
                             statoIIP.XFemmineRicon,   statoIIP.XTotAllieviRicon};
    for (size_t i = 0; i < 20; ++i) {
        EXPECT_DOUBLE_EQ(pos[i], attese[i]) << "position " << i;
        EXPECT_GT(pos[i], 0) << "position " << i;
    }
}

TEST_F(Sez1PrimitiveIIP, CalcolaXAllineataInItsThreeModes) {
    StampaIntestazioneColonneSez1(statoIIP, true);
    const QString cifra = QStringLiteral("1.234");
    const double w = kl::printer().textWidth(cifra);
    const double x = statoIIP.XTotCons;
    EXPECT_DOUBLE_EQ(StampaAllineato(cifra, x, QStringLiteral("sx")), x);
    EXPECT_DOUBLE_EQ(StampaAllineato(QString(), x, QStringLiteral("sx")), x);
    EXPECT_DOUBLE_EQ(StampaAllineato(cifra, x, QStringLiteral("ct")), x - w / 2);
    for (const char* modo : {"dx", "SX", "CT", ""})
        EXPECT_DOUBLE_EQ(StampaAllineato(cifra, x, QString::fromLatin1(modo)), x - w) << modo;
}

// A landscape sheet with the activity's heading, the column and trainee
// titles and the page end: everything on the sheet, nothing overprinted.
TEST_F(Sez1PrimitiveIIP, TheSection1FrameOnALandscapeSheetAndAsAPdf) {
    // The print data first: loading it leaves rsStampa closed.
    CaricaDatiStampa(statoIIP);
    statoIIP.rsStampa =
        g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Qry_Corsi_Componenti WHERE Corsi.IdAttivita = 1001"),
                                  kl::RecordsetType::Snapshot);
    const auto foglio = [this] {
        ApriPaginaR1(statoIIP, 0, -396.9, kl::Orientation::Landscape);
        kl::printer().setFontSize(8);
        StampaTestataSez1Attivita(statoIIP);
        StampaIntestazioneColonneSez1(statoIIP, true);
        StampaTabellaAllievi(statoIIP, twips(0, 4200).y());
        ChiudiPaginaSez1(statoIIP);
    };
    foglio();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(device->endedJobs()[0].pages.at(0).orientation, kl::Orientation::Landscape);
    expectOnPaperWithoutOverlaps(*device);

    const QString pdf = QDir(program.folder()).filePath("sez1-iip.pdf");
    {
        kl::ScopedPrinter toPdf(std::make_shared<kl::PdfPrintDevice>(pdf));
        foglio();
        static_cast<kl::PdfPrintDevice&>(toPdf.get().device()).finish();
    }
    EXPECT_GT(QFile(pdf).size(), 5000);
    if (qEnvironmentVariableIsSet("KL_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_PDF"));
}

}  // namespace
