// The frame every R/1 page shares: alignment, centring, the page header,
// the page end with its question, the signature blocks and the pause.

#include "r1print/R1Fixture.h"

#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"

#include "core/Globals.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/PrintFonts.h"
#include "platform/ui/RunMode.h"
#include "transmission/TransmissionGlobals.h"

#include "support/TempFolder.h"

#include <deque>
#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The page kit on a recording printer, without a dossier.
class R1PageFrame : public ::testing::Test {
protected:
    R1PageFrame() {
        g_Versione = QStringLiteral("Ver. 3.5.9");
        kl::printer().setFontName(QStringLiteral("Courier New"));
        kl::printer().setFontSize(8);
    }
    ~R1PageFrame() override {
        g_Versione.clear();
        g_ModoEsecuzione.clear();
        g_DataDichiarazione.clear();
    }

    // The texts of one ended job's first page, kept to the test's end: find
    // gives pointers into them.
    const std::vector<kl::TextItem>& pageTexts(int job = 0) const {
        return pagine_.emplace_back(device->endedJobs().at(job).pages.at(0).texts());
    }
    const kl::TextItem* find(std::vector<kl::TextItem>&&, const QString&) const = delete;
    const kl::TextItem* find(const std::vector<kl::TextItem>& items, const QString& text) const {
        for (const kl::TextItem& t : items) {
            if (t.text == text) return &t;
        }
        return nullptr;
    }

    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter scope{device};
    kl::ManualClock clock;
    kl::ScopedClock clockScope{clock};
    ScriptedDialogs dialogs;
    R1PageState stato;
    mutable std::deque<std::vector<kl::TextItem>> pagine_;
};

TEST_F(R1PageFrame, StampaAllineatoStartsEndsOrCentresTheText) {
    const QString testo = QStringLiteral("1.234,56");
    const double w = kl::printer().textWidth(testo);
    ASSERT_GT(w, 0);
    struct Case {
        const char* allineamento;
        double atteso;
    };
    for (const Case& c : {Case{"sx", 5000}, Case{"dx", 5000 - w}, Case{"ct", 5000 - w / 2}, Case{"DX", 5000 - w},
                          Case{"", 5000 - w}, Case{"centro", 5000 - w}}) {
        EXPECT_DOUBLE_EQ(StampaAllineato(testo, 5000, c.allineamento), c.atteso) << c.allineamento;
        EXPECT_DOUBLE_EQ(StampaAllineato(QString(), 5000, c.allineamento), 5000) << c.allineamento;
    }
    EXPECT_FALSE(kl::printer().jobOpen());
}

TEST_F(R1PageFrame, CentraTestoStampaRoundsTheHalfWidthToEven) {
    // Sizes at which the half width of "X" lands on a half twip; the
    // position is half the printable width less that half rounded to even.
    kl::Printer& p = kl::printer();
    p.setCurrentY(1234);
    int halves = 0;
    for (double size = 6; size < 40 && halves < 2; size += 0.05) {
        p.setFontSize(size);
        const double meta = p.textWidth(QStringLiteral("X")) / 2;
        if (std::abs(meta - std::floor(meta) - 0.5) > 1e-9) continue;
        ++halves;
        CentraTestoStampa(QStringLiteral("X"));
        const double atteso = std::fmod(std::floor(meta), 2) == 0 ? std::floor(meta) : std::ceil(meta);
        EXPECT_DOUBLE_EQ(p.currentX(), p.scaleWidth() / 2 - atteso) << size;
    }
    ASSERT_EQ(halves, 2);
    p.setFontSize(8);
    CentraTestoStampa(QStringLiteral("RENDICONTO GENERALE"));
    EXPECT_NEAR(p.currentX(), p.scaleWidth() / 2 - p.textWidth(QStringLiteral("RENDICONTO GENERALE")) / 2, 0.5);
    EXPECT_DOUBLE_EQ(p.currentY(), 1234);
    EXPECT_FALSE(p.jobOpen());
}

TEST_F(R1PageFrame, ThePageHeaderWithAnEmptyMarkPrintsTheDateAndTheModel) {
    g_DataDichiarazione = QStringLiteral("02/03/2026");
    stato.OffsetX = -340.2;
    stato.OffsetY = -396.9;
    kl::printer().setFontSize(9);
    StampaIntestazionePagina(stato);
    kl::Printer& p = kl::printer();
    EXPECT_EQ(p.fontSize(), 8);
    EXPECT_FALSE(p.fontBold());
    EXPECT_FALSE(p.fontUnderline());
    p.endDoc();

    const auto items = pageTexts();
    const kl::TextItem* data = find(items, "02/03/2026");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(samePosition(data->position, {-340.2 + 396.9, -396.9 + 567}));
    EXPECT_TRUE(data->font.bold);
    EXPECT_EQ(data->font.size, 8);
    const kl::TextItem* modello = find(items, "Mod. R/1");
    ASSERT_NE(modello, nullptr);
    EXPECT_TRUE(samePosition(modello->position, {-340.2 + 5613.3, -396.9 + 567}));
    EXPECT_FALSE(modello->font.underline);
    for (const kl::TextItem& t : items) {
        if (std::abs(t.position.x() - (-340.2 + 9979.2)) < 0.01) {
            EXPECT_TRUE(t.text.isEmpty());
        }
    }

    stato.DicituraStampa = QStringLiteral("ORIGINALE");
    StampaIntestazionePagina(stato);
    p.endDoc();
    const kl::TextItem* mark = find(pageTexts(1), "ORIGINALE");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(samePosition(mark->position, {-340.2 + 9979.2, -396.9 + 567}));
    EXPECT_EQ(mark->font, (kl::PrintFont{"Courier New", 10, true, false, true}));
}

// Every print kind's mark stands whole inside the printable width: at
// 17.6 cm where it fits, otherwise ending at the width's right edge.
TEST_F(R1PageFrame, ThePrintKindMarkStaysWholeInsideThePrintableWidth) {
    const struct {
        const char* marca;
        bool a176;  // at 17.6 cm
    } cases[] = {
        {"BOZZA", true},          {"ORIGINALE", true},          {"COPIA", true},
        {"ANTEPRIMA", true},      {"BOZZA VUOTA", true},        {"MODULO-VUOTO", true},  // on A4, 106 twips to spare
        {"BOZZA-SINGOLA", false}, {"SEZIONI-COMPILATE", false},
    };
    kl::Printer& p = kl::printer();
    const double bordo = p.scaleWidth();
    stato.OffsetX = -340.2;
    stato.OffsetY = -396.9;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marca);
        device->clear();
        stato.DicituraStampa = c.marca;
        StampaIntestazionePagina(stato);
        p.endDoc();
        const auto items = pageTexts();
        const kl::TextItem* mark = find(items, c.marca);
        ASSERT_NE(mark, nullptr);
        const double fine = mark->position.x() + kl::textWidthTwips(mark->text, mark->font);
        EXPECT_LE(fine, bordo + 0.01);
        if (c.a176)
            EXPECT_TRUE(samePosition(mark->position, {-340.2 + 9979.2, -396.9 + 567}));
        else
            EXPECT_NEAR(fine, bordo, 0.01);
        EXPECT_EQ(mark->font, (kl::PrintFont{"Courier New", 10, true, false, true}));
        // The date and the model keep their places.
        const kl::TextItem* modello = find(items, "Mod. R/1");
        ASSERT_NE(modello, nullptr);
        EXPECT_TRUE(samePosition(modello->position, {-340.2 + 5613.3, -396.9 + 567}));
    }
}

TEST_F(R1PageFrame, TheDottedLineOfASignatureBlockFollowsTheCaptionsByTheGap) {
    const double riga = kl::lineHeightTwips(kl::printer().font());
    StampaFirmeSoggettoAttuatore(-340.2, 10000, 0);
    StampaFirmeRevisore(0, 12000, 567);
    kl::printer().endDoc();
    const auto items = pageTexts();
    struct Expected {
        const char* text;
        double x, y;
    };
    const Expected expected[] = {
        {"Luogo e data", -340.2 + 396.9, 10000},
        {"Timbro Soggetto attuatore", -340.2 + 4252.5, 10000},
        {"Firma Legale rappresentante", -340.2 + 8278.2, 10000},
        {".......................", -340.2 + 396.9, 10000 + riga},
        {"..................................", -340.2 + 3912.3, 10000 + riga},
        {"............................", -340.2 + 8221.5, 10000 + riga},
        {"Timbro Revisore", 4252.5, 12000},
        {"Firma Revisore", 8278.2, 12000},
    };
    for (const Expected& e : expected) {
        const kl::TextItem* t = find(items, e.text);
        ASSERT_NE(t, nullptr) << e.text;
        EXPECT_TRUE(samePosition(t->position, {e.x, e.y})) << e.text;
    }
    // The auditor's dotted line: one line and one centimetre below.
    int dotted = 0;
    for (const kl::TextItem& t : items) {
        if (t.text.startsWith(QLatin1Char('.')) && std::abs(t.position.y() - (12000 + riga + 567)) < 0.01) ++dotted;
    }
    EXPECT_EQ(dotted, 3);
}

TEST_F(R1PageFrame, SaltoPaginaPrintsTheFootAdvancesTheNumberAndEndsTheJob) {
    stato.OffsetY = -396.9;
    stato.NumPagina = 7;
    kl::printer().print(QStringLiteral("corpo"));
    SaltoPagina(stato, true);
    EXPECT_EQ(stato.NumPagina, 8);
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_FALSE(kl::printer().jobOpen());

    const auto items = pageTexts();
    const kl::TextItem* pag = find(items, "Pag.");
    ASSERT_NE(pag, nullptr);
    EXPECT_TRUE(samePosition(pag->position, {9.0 * 567, -396.9 + 28.10 * 567}));
    const kl::TextItem* numero = find(items, " 7 ");
    ASSERT_NE(numero, nullptr);
    EXPECT_TRUE(samePosition(numero->position, {10.0 * 567, -396.9 + 28.10 * 567}));
    const kl::TextItem* versione = find(items, "(Ver. 3.5.9)");
    ASSERT_NE(versione, nullptr);
    EXPECT_NEAR(versione->position.x() + kl::textWidthTwips(versione->text, versione->font), kl::printer().scaleWidth(),
                0.01);
    EXPECT_DOUBLE_EQ(versione->position.y(), -396.9 + 28.10 * 567);

    const auto rules = device->endedJobs().at(0).pages.at(0).shapes();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].form, kl::LineForm::Box);
    EXPECT_TRUE(samePosition(rules[0].from, {0, -396.9 + 26.40 * 567}));
    EXPECT_TRUE(samePosition(rules[0].to, {19.50 * 567, -396.9 + 26.44 * 567}));

    // Without the rule, on the next page: only the foot.
    SaltoPagina(stato, false);
    EXPECT_EQ(stato.NumPagina, 9);
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_TRUE(device->endedJobs().at(1).pages.at(0).shapes().empty());
    EXPECT_NE(find(pageTexts(1), " 8 "), nullptr);
}

TEST_F(R1PageFrame, ThePageEndAsksInTheRunModesItsSectionNames) {
    struct Case {
        const char* modo;
        DomandaStampa domanda;
        bool chiede;
    };
    const Case cases[] = {
        {"", DomandaStampa::FunzionarioODebug, false},
        {"FUNZIONARIO", DomandaStampa::Mai, false},
        {"DEBUG", DomandaStampa::Mai, false},
        {"FUNZIONARIO", DomandaStampa::Funzionario, true},
        {"DEBUG", DomandaStampa::Funzionario, false},
        {"FUNZIONARIO", DomandaStampa::FunzionarioODebug, true},
        {"DEBUG", DomandaStampa::FunzionarioODebug, true},
        {"debug", DomandaStampa::FunzionarioODebug, false},
    };
    for (const Case& c : cases) {
        for (kl::Answer risposta : {kl::Answer::Yes, kl::Answer::No}) {
            SCOPED_TRACE(std::string(c.modo) + (risposta == kl::Answer::Yes ? " Yes" : " No"));
            g_ModoEsecuzione = c.modo;
            device->clear();
            if (c.chiede)
                dialogs.expectMessage("Stampare?").withTitle("Solo in modalità FUNZIONARIO.").answer(risposta);
            kl::printer().print(QStringLiteral("pagina"));
            ChiudiLavoroR1(c.domanda);
            dialogs.verify();
            const bool stampata = !c.chiede || risposta == kl::Answer::Yes;
            EXPECT_EQ(device->endedJobs().size(), stampata ? 1u : 0u);
            EXPECT_EQ(device->discardedJobs().size(), stampata ? 0u : 1u);
            EXPECT_FALSE(kl::printer().jobOpen());
        }
    }
}

TEST_F(R1PageFrame, AttendiWaitsYieldingForAPrinterAndNotAtAllForAFile) {
    TempFolder folder;
    const struct {
        const char* printer;
        std::shared_ptr<kl::PrintDevice> device;
        qint64 waited;
    } cases[] = {{"printer", device, 4000},
                 {"PDF file", std::make_shared<kl::PdfPrintDevice>(folder.filePath("R1.pdf")), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer);
        kl::ScopedPrinter on(c.device);
        const qint64 before = clock.elapsedMs();
        // A repaint or a click waiting in the message loop.
        bool handled = false;
        QTimer::singleShot(0, [&handled] { handled = true; });
        Attendi(1);
        Attendi(3);
        EXPECT_EQ(clock.elapsedMs() - before, c.waited);
        EXPECT_EQ(handled, c.waited > 0);
        QCoreApplication::processEvents();
    }
}

TEST_F(R1PageFrame, TheProgressGoesToTheWindow) {
    RecordedProgress progress;
    AggiornaAvanzamento(stato, 50);  // without a window: nothing to show
    stato.avanzamento = &progress;
    ImpostaStatoStampa(stato, QStringLiteral("Stampa FRONTESPIZIO in corso ..."));
    AggiornaAvanzamento(stato, 50);
    EXPECT_EQ(progress.eventi, QStringList({"stato: Stampa FRONTESPIZIO in corso ...", "barra: 50"}));
}

TEST_F(R1PageFrame, BarraSeValorizzatoSeparatesOnlyAValue) {
    EXPECT_EQ(BarraSeValorizzato(kl::Variant::null()), "");
    EXPECT_EQ(BarraSeValorizzato(kl::Variant(QString())), "/");
    EXPECT_EQ(BarraSeValorizzato(kl::Variant(0)), "/");
}

}  // namespace
