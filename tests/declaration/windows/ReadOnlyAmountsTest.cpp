// The declaration's amount boxes that take no typing show it: a read-only
// box is filled with the window's colour instead of the colour of a box one
// types in, and becomes such a box again when it takes typing.

#include "declaration/windows/DichiarazioneCosti.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The colour inside the box, away from its frame and its (empty) text.
QColor inside(QLineEdit& box) {
    box.ensurePolished();
    const QImage picture = box.grab().toImage();
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

TEST(ReadOnlyAmounts, ABoxThatTakesNoTypingLooksReadOnly) {
    DichiarazioneCosti window;
    for (const char* name : {"txtSpeseSostenuteE", "txtImpPrivRideterm"}) {
        SCOPED_TRACE(name);
        auto* box = window.control<QLineEdit>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        // The program's colours (a style sheet rewrites the box's own).
        const QPalette colours = QApplication::palette(box);
        ASSERT_NE(colours.color(QPalette::Window), colours.color(QPalette::Base));
        box->clear();
        box->setReadOnly(true);
        EXPECT_EQ(inside(*box), colours.color(QPalette::Window));
        box->setReadOnly(false);
        EXPECT_EQ(inside(*box), colours.color(QPalette::Base));
    }
}

}  // namespace
