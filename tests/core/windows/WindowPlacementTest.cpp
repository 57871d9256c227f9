#include "core/windows/WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(CentraForm, PutsTheWindowInTheMiddleOfTheScreenKeepingItsSize) {
    QWidget window;
    const QRect screen = window.screen()->geometry();
    struct Case {
        int width;
        int height;
    };
    // Odd leftovers are halved toward zero; a window wider than the screen
    // gets a negative left edge.
    for (const Case c : {Case{300, 200}, Case{301, 151}, Case{screen.width() + 201, 100}}) {
        window.resize(c.width, c.height);
        CentraForm(window);
        EXPECT_EQ(window.pos(),
                  QPoint(screen.x() + (screen.width() - c.width) / 2, screen.y() + (screen.height() - c.height) / 2));
        EXPECT_EQ(window.size(), QSize(c.width, c.height));
    }
    EXPECT_LT(window.x(), screen.x());
}

}  // namespace
