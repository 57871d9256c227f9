#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

TEST(Twips, InchIs1440TwipsAtAnyResolution) {
    EXPECT_EQ(kl::twipsToPixels(1440, 96), 96);
    EXPECT_EQ(kl::twipsToPixels(1440, 120), 120);
    EXPECT_EQ(kl::twipsToPixels(567, 96), 38);  // one centimetre: 37.8 rounds up
    EXPECT_EQ(kl::twipsToPixels(-1440, 96), -96);
    EXPECT_DOUBLE_EQ(kl::pixelsToTwips(96, 96), 1440);
    EXPECT_DOUBLE_EQ(kl::pixelsToTwips(1, 96), 15);
    EXPECT_DOUBLE_EQ(kl::pixelsToTwips(1, 120), 12);
}

TEST(Twips, ScreenConversionUsesTheScreensResolution) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const double dpiX = screen->logicalDotsPerInchX();
    EXPECT_EQ(kl::twipsToPixelsX(2880), qRound(2 * dpiX));
    EXPECT_DOUBLE_EQ(kl::pixelsToTwipsX(dpiX), 1440);
    EXPECT_EQ(kl::twipsToPixelsY(1440), qRound(screen->logicalDotsPerInchY()));
}

}  // namespace
