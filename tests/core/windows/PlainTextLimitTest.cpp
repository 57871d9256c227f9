#include "core/windows/PlainTextLimit.h"

#include <QObject>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A box of at most 10 characters, limited as the windows connect it.
struct LimitedBox {
    QPlainTextEdit box;
    LimitedBox() {
        QObject::connect(&box, &QPlainTextEdit::textChanged, [this] { LimitaTestoMultiriga(&box, 10); });
    }
};

TEST(PlainTextLimit, TypedOrPastedTextBeyondTheLimitIsDroppedWhereItWasPut) {
    LimitedBox b;
    b.box.setPlainText("abcdefgh");
    QTextCursor c = b.box.textCursor();
    c.setPosition(4);
    b.box.setTextCursor(c);
    b.box.insertPlainText("XYZW");
    // Two of the four fit; the rest of the paste is dropped at the caret,
    // the text after it kept.
    EXPECT_EQ(b.box.toPlainText(), "abcdXYefgh");
    EXPECT_EQ(b.box.textCursor().position(), 6);
}

// A text set by the program (a stored value longer than the box takes)
// leaves the caret at its start: the box keeps the text's first characters
// rather than emptying itself.
TEST(PlainTextLimit, AnOverLongTextSetByTheProgramKeepsItsFirstCharacters) {
    LimitedBox b;
    b.box.setPlainText("0123456789ABCDEF");
    EXPECT_EQ(b.box.toPlainText(), "0123456789");
    EXPECT_EQ(b.box.textCursor().position(), 0);
}

}  // namespace
