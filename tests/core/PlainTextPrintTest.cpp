#include "core/PlainTextPrint.h"

#include "platform/base/AppError.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PrintFonts.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/ui/RunMode.h"
#include "support/ScriptedDialogs.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace {

using kl::Orientation;

// ---- AllineaTesto ----

struct LayoutCase {
    const char* name;
    QString text;
    qint16 width;
    QString alignment;
    QString laidOut;
    QString callerAfter;  // the caller's variable afterwards
};

class AllineaTestoLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AllineaTestoLayout, LaysTheTextOutInTheColumn) {
    const LayoutCase& c = GetParam();
    QString text = c.text;
    EXPECT_EQ(AllineaTesto(text, c.width, c.alignment), c.laidOut);
    EXPECT_EQ(text, c.callerAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllineaTestoLayout,
    ::testing::Values(LayoutCase{"Right", "AB", 6, "dx", "    AB", "AB"},
                      LayoutCase{"Left", "AB", 6, "sx", "AB    ", "AB"},
                      LayoutCase{"UnknownCodeIsLeft", "AB", 6, "DX", "AB    ", "AB"},
                      LayoutCase{"CentredEven", "AB", 6, "ct", "  AB  ", "AB"},
                      LayoutCase{"CentredOddIsOneWider", "ABC", 6, "ct", "  ABC  ", "ABC"},
                      LayoutCase{"CentredOddWide", "ABC", 10, "ct", "    ABC    ", "ABC"},
                      LayoutCase{"ExactWidthRight", "ABCDEF", 6, "dx", "ABCDEF", "ABCDEF"},
                      LayoutCase{"ExactWidthCentred", "ABCDEF", 6, "ct", "ABCDEF", "ABCDEF"},
                      LayoutCase{"TooLongRight", "ABCDEFGHIJKL", 10, "dx", "ABCDEFG...", "ABCDEFG..."},
                      LayoutCase{"TooLongCentred", "ABCDEFGHIJKL", 10, "ct", "ABCDEFG...", "ABCDEFG..."},
                      LayoutCase{"TooLongLeft", "ABCDEFGHIJKL", 10, "sx", "ABCDEFG...", "ABCDEFG..."},
                      LayoutCase{"CutToDotsOnly", "ABCD", 3, "sx", "...", "..."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AllineaTesto, CuttingToAWidthBelowThreeIsAnInvalidCall) {
    QString text = "ABCD";
    try {
        AllineaTesto(text, 2, "sx");
        FAIL() << "no error";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 5);
    }
    EXPECT_EQ(text, "ABCD");
}

// ---- StampaTestoSuStampante ----

constexpr double TopMargin = 396.9;

class FailingPrintDevice : public kl::RecordingPrintDevice {
public:
    void printJob(const kl::PrintJob&) override { throw kl::AppError(482, "Printer error"); }
};

class PlainTextPrint : public ::testing::Test {
protected:
    ~PlainTextPrint() override { g_ModoEsecuzione.clear(); }

    QStringList lines(int count) const {
        QStringList out;
        for (int i = 1; i <= count; ++i) out << QString("Riga %1").arg(i, 3, 10, QChar('0'));
        return out;
    }

    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter scope{device};
    kl::Printer& printer = kl::printer();
    ScriptedDialogs dlg;
};

TEST_F(PlainTextPrint, PrintsEachLineInCourierBelowTheTopMargin) {
    printer.setFont(kl::PrintFont{"Arial", 14, true, true, true});
    EXPECT_TRUE(StampaTestoSuStampante("COD   DESCRIZIONE\r\n  12  Corso base\n\r\n 345  Corso avanzato", "P"));

    ASSERT_EQ(device->endedJobs().size(), 1u);
    ASSERT_EQ(device->endedJobs()[0].pages.size(), 1u);
    const auto texts = device->texts();
    ASSERT_EQ(texts.size(), 3u);  // the empty line takes its place without text
    EXPECT_EQ(texts[0].text, "COD   DESCRIZIONE");
    EXPECT_EQ(texts[1].text, "  12  Corso base");
    EXPECT_EQ(texts[2].text, " 345  Corso avanzato");

    const kl::PrintFont courier{"Courier New", 10, false, false, false};
    const double line = kl::lineHeightTwips(courier);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].font, courier);
        EXPECT_DOUBLE_EQ(texts[i].position.x(), 0);
    }
    EXPECT_EQ(kl::installedFamily(texts[0].font.name), "Liberation Mono");
    EXPECT_NEAR(texts[0].position.y(), TopMargin, 1e-9);
    EXPECT_NEAR(texts[1].position.y(), TopMargin + line, 1e-9);
    EXPECT_NEAR(texts[2].position.y(), TopMargin + 3 * line, 1e-9);
    EXPECT_TRUE(dlg.shown().empty());
}

TEST_F(PlainTextPrint, ALongTextGoesOnToNewPagesBelowTheSameMargin) {
    const QStringList text = lines(150);
    StampaTestoSuStampante(text.join("\r\n"), "L");

    ASSERT_EQ(device->endedJobs().size(), 1u);
    const auto& pages = device->endedJobs()[0].pages;
    ASSERT_GT(pages.size(), 2u);
    EXPECT_EQ(device->textStrings(), text);
    const double bottom = printer.device().geometry(Orientation::Landscape).printable.height();
    const double line = kl::lineHeightTwips(kl::PrintFont{"Courier New", 10});
    for (const auto& page : pages) {
        const auto texts = page.texts();
        ASSERT_FALSE(texts.empty());  // no blank page, not even at the end
        EXPECT_EQ(page.orientation, Orientation::Landscape);
        EXPECT_NEAR(texts.front().position.y(), TopMargin, 1e-9);
        EXPECT_LE(texts.back().position.y() + line, bottom);
    }
    // A page is filled before the next one starts.
    EXPECT_GT(pages[0].texts().back().position.y() + 2 * line, bottom);
}

struct OrientationCase {
    const char* name;
    Orientation before;
    QString code;
    Orientation printed;
};

class PlainTextOrientation : public PlainTextPrint, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(PlainTextOrientation, PrintsInTheOrientationAskedAndPutsThePrinterBack) {
    printer.setOrientation(GetParam().before);
    StampaTestoSuStampante("Elenco", GetParam().code);
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(device->endedJobs()[0].pages[0].orientation, GetParam().printed);
    EXPECT_EQ(printer.orientation(), GetParam().before);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PlainTextOrientation,
    ::testing::Values(OrientationCase{"PortraitToLandscape", Orientation::Portrait, "L", Orientation::Landscape},
                      OrientationCase{"LandscapeToPortrait", Orientation::Landscape, "P", Orientation::Portrait},
                      OrientationCase{"OtherCodeKeepsLandscape", Orientation::Landscape, "X", Orientation::Landscape},
                      OrientationCase{"LowerCaseKeepsPortrait", Orientation::Portrait, "l", Orientation::Portrait}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConfirmCase {
    const char* mode;
    kl::Answer answer;
    bool printed;
};

class PlainTextConfirm : public PlainTextPrint, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(PlainTextConfirm, TheFunzionarioAndDebugModesAskBeforePrinting) {
    g_ModoEsecuzione = GetParam().mode;
    dlg.expectMessage("Stampare?")
        .withTitle("Solo in modalità FUNZIONARIO.")
        .withButtons(kl::Buttons::YesNo)
        .answer(GetParam().answer);
    EXPECT_EQ(StampaTestoSuStampante("Elenco", "L"), GetParam().printed);
    dlg.verify();
    EXPECT_EQ(device->endedJobs().size(), GetParam().printed ? 1u : 0u);
    EXPECT_EQ(device->discardedJobs().size(), GetParam().printed ? 0u : 1u);
    EXPECT_EQ(printer.orientation(), Orientation::Portrait);
    EXPECT_FALSE(printer.jobOpen());
}

INSTANTIATE_TEST_SUITE_P(Modes, PlainTextConfirm,
                         ::testing::Values(ConfirmCase{"FUNZIONARIO", kl::Answer::Yes, true},
                                           ConfirmCase{"FUNZIONARIO", kl::Answer::No, false},
                                           ConfirmCase{"DEBUG", kl::Answer::Yes, true},
                                           ConfirmCase{"DEBUG", kl::Answer::No, false}));

TEST(PlainTextPrintFailure, APrinterFailureIsShownAndLeavesTheOrientationAsSet) {
    auto device = std::make_shared<FailingPrintDevice>();
    kl::ScopedPrinter scope{device};
    ScriptedDialogs dlg;
    dlg.expectMessage("Errore in fase di stampa - 482 - Printer error")
        .withTitle("Contattare il V.M.T.")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(StampaTestoSuStampante("Elenco", "L"));
    dlg.verify();
    EXPECT_EQ(kl::printer().orientation(), Orientation::Landscape);
    EXPECT_FALSE(kl::printer().jobOpen());
}

}  // namespace
