// The page primitives as the P-layout form uses them: the running heading
// with the day of printing, the page foot, both signature blocks, the
// pause that blocks the window, and the end of the program on a directive
// structure the print does not know.

#include "PFormFixture.h"

#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "support/ProgramEndReset.h"
#include "support/StructureStopMessage.h"
#include "transmission/TransmissionGlobals.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class PPagePrimitives : public PFormFixture {
protected:
    void SetUp() override {
        g_Versione = QStringLiteral("Ver. 3.5.9");
        g_DataDichiarazione = QStringLiteral("02/03/2026");
        p.DicituraStampa = QStringLiteral("COPIA");
        kl::printer().setFontName(QStringLiteral("Courier New"));
    }
};

TEST_F(PPagePrimitives, TheRunningHeadingAndThePageFoot) {
    kl::Printer& pr = kl::printer();
    p.OffsetX = -170.1;
    p.OffsetY = -396.9;
    p.NumPagina = 7;
    pr.setFontSize(12);
    StampaIntestazionePagina(p);
    EXPECT_EQ(pr.fontSize(), 8);
    EXPECT_FALSE(pr.fontBold());
    EXPECT_FALSE(pr.fontUnderline());
    StampaPiedePaginaSpostato(p, 28.2);
    ChiudiLavoroR1(DomandaStampa::Mai);
    EXPECT_EQ(p.NumPagina, 8);
    ASSERT_EQ(device->endedJobs().size(), 1u);

    const auto items = page(0);
    const struct {
        const char* text;
        QPointF at;
        kl::PrintFont font;
    } expected[] = {
        // The day of printing, not the declaration's date.
        {"18/12/2026", {-170.1 + 396.9, -396.9 + 567}, {"Courier New", 8, true, false, false}},
        {"COPIA", {-170.1 + 9979.2, -396.9 + 567}, {"Courier New", 10, true, false, true}},
        {"Mod. R/1", {-170.1 + 5613.3, -396.9 + 567}, {"Courier New", 8, true, false, false}},
        // The foot moves the offsets to -340.2 and -396.9.
        {"Pag.", {5103, 15592.5}, {"Courier New", 8, false, false, false}},
        {" 7 ", {5670, 15592.5}, {"Courier New", 8, false, false, false}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.text);
        const kl::TextItem* t = find(items, e.text);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(samePosition(t->position, e.at));
        EXPECT_EQ(t->font, e.font);
    }
    EXPECT_EQ(find(items, "02/03/2026"), nullptr);
    const kl::TextItem* versione = find(items, "(Ver. 3.5.9)");
    ASSERT_NE(versione, nullptr);
    EXPECT_NEAR(versione->position.x() + pr.textWidth(QStringLiteral("(Ver. 3.5.9)")), pr.scaleWidth(), 0.01);
    EXPECT_NEAR(versione->position.y(), 15592.5, 0.01);
    EXPECT_DOUBLE_EQ(p.OffsetX, -340.2);
    EXPECT_DOUBLE_EQ(p.OffsetY, -396.9);
}

TEST_F(PPagePrimitives, BothSignatureBlocks) {
    kl::Printer& pr = kl::printer();
    pr.setFontSize(8);
    const double riga = pr.textHeight(QStringLiteral("X"));
    StampaFirmeSoggettoAttuatore(-340.2, 9000, 567);
    StampaFirmeRevisore(0, 12000, 0);
    pr.endDoc();
    const auto items = page(0);
    const struct {
        const char* text;
        QPointF at;
    } expected[] = {
        {"Timbro Soggetto attuatore", {-340.2 + 4252.5, 9000}},
        {"Firma Legale rappresentante", {-340.2 + 8278.2, 9000}},
        {".......................", {-340.2 + 396.9, 9000 + riga + 567}},
        {"..................................", {-340.2 + 3912.3, 9000 + riga + 567}},
        {"............................", {-340.2 + 8221.5, 9000 + riga + 567}},
        {"Timbro Revisore", {4252.5, 12000}},
        {"Firma Revisore", {8278.2, 12000}},
    };
    for (const auto& e : expected) {
        const kl::TextItem* t = find(items, e.text);
        ASSERT_NE(t, nullptr) << e.text;
        EXPECT_TRUE(samePosition(t->position, e.at)) << e.text;
    }
    int luogo = 0;
    for (const kl::TextItem& t : items) luogo += t.text == "Luogo e data";
    EXPECT_EQ(luogo, 2);
    // With no gap the auditor's dotted lines stand on the line right below.
    int sottoRevisore = 0;
    for (const kl::TextItem& t : items)
        sottoRevisore += t.text.startsWith("....") && std::abs(t.position.y() - (12000 + riga)) < 0.01;
    EXPECT_EQ(sottoRevisore, 3);
}

TEST_F(PPagePrimitives, ThePauseBlocksTheWindowForItsSeconds) {
    // A second before midnight: the wait is measured on the monotonic clock.
    clock.setNow(QDateTime(QDate(2026, 12, 18), QTime(23, 59, 59, 500)));
    bool handled = false;
    QTimer::singleShot(0, [&handled] { handled = true; });
    const qint64 before = clock.elapsedMs();
    Attendi(1, kAttesaP);
    EXPECT_EQ(clock.elapsedMs() - before, 1000);
    EXPECT_FALSE(handled);
    QCoreApplication::processEvents();
    EXPECT_TRUE(handled);
}

TEST_F(PPagePrimitives, AnUnknownStructureEndsTheProgramAndDiscardsTheOpenPage) {
    g_StrutturaProgetto = QStringLiteral("X");
    kl::printer().print(QStringLiteral("pagina a metà"));
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(ControllaStrutturaDirettiva(0), kl::ProgramEnded);
    dialogs.verify();
    kl::test::forgetProgramEnd();
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(device->discardedJobs().size(), 1u);
    EXPECT_FALSE(kl::printer().jobOpen());
}

}  // namespace
