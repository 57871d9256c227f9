// The older P-layout form's page furniture: the page heading with the day
// of printing, the centring, the list pages' foot that ends the job with
// its question, the closing block of a list page, the signature blocks, the
// null-safe texts and the structure test.

#include "RendicontiPFixture.h"

#include "r1print/oldp/ArrediPagina.h"

#include "r1print/oldm/RendicontiPrimitives.h"
#include "r1print/p/PFormOptions.h"

#include "r1print/kit/R1PagePrimitives.h"

#include "core/Globals.h"
#include "transmission/TransmissionGlobals.h"
#include "platform/base/EndProgram.h"
#include "platform/ui/RunMode.h"
#include "support/ProgramEndReset.h"
#include "support/StructureStopMessage.h"

#include <QDateTime>

#include <cmath>

#include <gtest/gtest.h>

#include <optional>

namespace {

class ArrediPaginaP : public RendicontiPFixture {
protected:
    void SetUp() override {
        buildRendicontiP();
        statoP.OffsetX = 0;
        statoP.OffsetY = -396.9;
        kl::Printer& p = kl::printer();
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontSize(9);
    }
    bool printedAt(const QString& testo, QPointF at) const {
        for (const kl::RecordedText& t : texts())
            if (t.text == testo && samePosition(t.position, at)) return true;
        return false;
    }
};

// The day of printing from the program's clock (not the declaration's
// date), the print kind underlined at 10 pt, "Mod. R/1"; 8 pt plain after.
TEST_F(ArrediPaginaP, TheHeadingPrintsTheDayOfPrinting) {
    statoP.OffsetX = 113.4;
    kl::printer().setFontSize(9);
    IntestazionePagina(statoP);
    kl::printer().print(QStringLiteral("dopo"));
    kl::printer().endDoc();
    expectAt("18/12/2026", 396.9, 567, 8, true);
    expectAt("ORIGINALE", 9979.2, 567, 10, true, true);
    expectAt("Mod. R/1", 5613.3, 567, 8, true);
    EXPECT_FALSE(printed(g_DataDichiarazione));
    EXPECT_EQ(text("dopo").font, (kl::PrintFont{"Courier New", 8, false, false, false}));
}

// Half the text's width rounded to whole twips, halves to the even one,
// from half the printable width; the offsets play no part. At a size where
// "X" is an odd whole number of twips wide its half k + 0.5 goes to the
// even one of k and k + 1.
TEST_F(ArrediPaginaP, CentringOnOddWidths) {
    statoP.OffsetX = 500;
    kl::Printer& p = kl::printer();
    int trovate = 0;
    for (double size = 6; size < 40 && trovate < 2; size += 0.05) {
        p.setFontSize(size);
        const double w = p.textWidth(QStringLiteral("X"));
        if (std::abs(w - std::round(w)) > 1e-9 || std::llround(w) % 2 == 0) continue;
        ++trovate;
        const qint64 k = std::llround(w) / 2;
        CentraTesto(QStringLiteral("X"));
        EXPECT_DOUBLE_EQ(p.currentX(), p.scaleWidth() / 2 - (k % 2 == 0 ? k : k + 1)) << size;
    }
    ASSERT_EQ(trovate, 2);
    CentraTesto(QString());
    EXPECT_DOUBLE_EQ(p.currentX(), p.scaleWidth() / 2);
}

// The foot of a list page: the rule at 249 mm to 195 mm, the signatures
// 5 mm below it, then the foot on row 278 mm of the moved offsets; the
// question in the two run modes that ask it, the page number used up
// either way; no question in any other mode.
TEST_F(ArrediPaginaP, TheFootEndsTheJobAskingInFunzionarioAndDebug) {
    const struct {
        const char* modo;
        std::optional<kl::Answer> risposta;
        bool stampata;
    } casi[] = {
        {"FUNZIONARIO", kl::Answer::Yes, true}, {"FUNZIONARIO", kl::Answer::No, false},
        {"DEBUG", kl::Answer::Yes, true},       {"DEBUG", kl::Answer::No, false},
        {"NORMALE", std::nullopt, true},        {"debug", std::nullopt, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo);
        device->clear();
        g_ModoEsecuzione = c.modo;
        statoP.OffsetX = 283.5;
        statoP.OffsetY = 0;
        statoP.NumeroPagina = 9;
        if (c.risposta)
            dialogs.expectMessage(QStringLiteral("Stampare?"))
                .withTitle(QStringLiteral("Solo in modalità FUNZIONARIO."))
                .withButtons(kl::Buttons::YesNo)
                .answer(*c.risposta);
        kl::printer().print(QStringLiteral("riga"));
        FinePagina(statoP);
        dialogs.verify();
        EXPECT_FALSE(kl::printer().jobOpen());
        EXPECT_EQ(statoP.NumeroPagina, 10);
        EXPECT_DOUBLE_EQ(statoP.OffsetX, -340.2);
        EXPECT_DOUBLE_EQ(statoP.OffsetY, -396.9);
        ASSERT_EQ(device->endedJobs().size(), c.stampata ? 1u : 0u);
        ASSERT_EQ(device->discardedJobs().size(), c.stampata ? 0u : 1u);
        if (!c.stampata) continue;
        const auto& pagina = device->endedJobs()[0].pages.at(0);
        ASSERT_EQ(pagina.shapes().size(), 1u);
        EXPECT_TRUE(samePosition(pagina.shapes()[0].from, {0, 14118.3}));
        EXPECT_TRUE(samePosition(pagina.shapes()[0].to, {11056.5, 14140.98}));
        EXPECT_TRUE(printedAt("Luogo e data", {396.9, 14424.48}));
        EXPECT_TRUE(printedAt("Firma Legale rappresentante", {8278.2, 14424.48}));
        EXPECT_TRUE(printedAt("Pag.", {-340.2 + 5443.2, -396.9 + 15762.6}));
        EXPECT_TRUE(printedAt(" 9 ", {-340.2 + 6010.2, -396.9 + 15762.6}));
        const kl::RecordedText versione = text("(Ver. 3.5.9)");
        EXPECT_NEAR(versione.position.x() + kl::textWidthTwips(versione.text, versione.font),
                    kl::printer().scaleWidth(), 0.01);
        EXPECT_NEAR(versione.position.y(), -396.9 + 15762.6, 0.01);
    }
}

// The closing block of a list page keeps the job, the offsets and the page
// number.
TEST_F(ArrediPaginaP, TheClosingBlockOfAListPageLeavesTheJobOpen) {
    statoP.OffsetX = 100;
    statoP.NumeroPagina = 4;
    const double riga = kl::lineHeightTwips(kl::printer().font());
    ChiudiPaginaAllievi(statoP);
    EXPECT_TRUE(kl::printer().jobOpen());
    EXPECT_EQ(statoP.NumeroPagina, 4);
    EXPECT_DOUBLE_EQ(statoP.OffsetX, 100);
    kl::printer().endDoc();
    const auto& pagina = device->endedJobs()[0].pages.at(0);
    ASSERT_EQ(pagina.shapes().size(), 1u);
    EXPECT_TRUE(samePosition(pagina.shapes()[0].from, twips(0, 14118.3)));
    EXPECT_TRUE(samePosition(pagina.shapes()[0].to, twips(10773, 14140.98)));
    EXPECT_TRUE(printedAt("Timbro Soggetto attuatore", twips(4252.5, 14458.5)));
    EXPECT_TRUE(printedAt(QString(34, QLatin1Char('.')), twips(3912.3, 14458.5 + riga + 567)));
}

// The two signature blocks: labels on y, dots one line lower plus the gap.
TEST_F(ArrediPaginaP, TheSignatureBlocks) {
    const double riga = kl::lineHeightTwips(kl::printer().font());
    StampaFirmaSoggettoAttuatore(100, 5000, 300);
    StampaFirmaRevisore(100, 8000, 0);
    kl::printer().endDoc();
    const struct {
        QString testo;
        double x, y;
    } attese[] = {
        {"Luogo e data", 496.9, 5000},
        {"Timbro Soggetto attuatore", 4352.5, 5000},
        {"Firma Legale rappresentante", 8378.2, 5000},
        {QString(23, QLatin1Char('.')), 496.9, 5000 + riga + 300},
        {QString(34, QLatin1Char('.')), 4012.3, 5000 + riga + 300},
        {QString(28, QLatin1Char('.')), 8321.5, 5000 + riga + 300},
        {"Timbro Revisore", 4352.5, 8000},
        {"Firma Revisore", 8378.2, 8000},
        {QString(28, QLatin1Char('.')), 8321.5, 8000 + riga},
    };
    for (const auto& a : attese) EXPECT_TRUE(printedAt(a.testo, {a.x, a.y})) << a.testo.toStdString();
}

TEST_F(ArrediPaginaP, TheNullSafeTexts) {
    const struct {
        kl::Variant valore;
        const char* testo;
        const char* barra;
    } casi[] = {
        {kl::Variant::null(), "", ""},
        {kl::Variant(QString()), "", "/"},
        {kl::Variant(0), "0", "/"},
        {kl::Variant(12.5), "12,5", "/"},
        {kl::Variant(QStringLiteral("011")), "011", "/"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(TestoCampo(c.valore), c.testo);
        EXPECT_EQ(BarraSeValorizzato(c.valore), c.barra);
    }
}

// Grouping number against the structure, compared exactly; any other
// structure shows the message and ends the program.
TEST_F(ArrediPaginaP, TheStructureTest) {
    const struct {
        const char* struttura;
        int accorp;
        bool atteso;
    } casi[] = {{"S", 0, false}, {"S", 2, true}, {"S", -1, false}, {"N", 0, true}, {"N", -1, true}, {"N", 2, false}};
    for (const auto& c : casi) {
        g_StrutturaProgetto = c.struttura;
        EXPECT_EQ(AttivitaConImporti(c.accorp), c.atteso) << c.struttura << " " << c.accorp;
    }
    for (const char* struttura : {"", "s", "X"}) {
        SCOPED_TRACE(struttura);
        g_StrutturaProgetto = struttura;
        expectStrutturaNonGestita(dialogs);
        EXPECT_THROW(AttivitaConImporti(1), kl::ProgramEnded);
        dialogs.verify();
        kl::test::forgetProgramEnd();
    }
}

}  // namespace
