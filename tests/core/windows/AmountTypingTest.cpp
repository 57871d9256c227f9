#include "core/windows/AmountTyping.h"

#include "QStringPrinting.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

struct Typing {
    QString pattern;
    QString text;
    int caret;
    QString formatted;
    int caretAfter;
};

std::ostream& operator<<(std::ostream& os, const Typing& t) {
    return os << t.text.toStdString() << " caret " << t.caret << " with " << t.pattern.toStdString();
}

class FormattaImportoDigitatoTable : public ::testing::TestWithParam<Typing> {};

TEST_P(FormattaImportoDigitatoTable, FormatsAndShiftsTheCaretBySeparators) {
    const Typing& t = GetParam();
    QLineEdit box;
    box.setText(t.text);
    box.setCursorPosition(t.caret);
    FormattaImportoDigitato(&box, t.pattern);
    EXPECT_EQ(box.text(), t.formatted);
    EXPECT_EQ(box.cursorPosition(), t.caretAfter);
}

const QString kLire = "###,###,###,##0";
const QString kEuro = "###,###,##0.00";

INSTANTIATE_TEST_SUITE_P(
    Cases, FormattaImportoDigitatoTable,
    ::testing::Values(Typing{kLire, "1234567", 7, "1.234.567", 9}, Typing{kLire, "1234", 4, "1.234", 5},
                      Typing{kLire, "999", 3, "999", 3},
                      // The shift counts the separators of the value, not those already
                      // typed: a box already formatted moves the caret again.
                      Typing{kLire, "1.2345", 6, "12.345", 6}, Typing{kLire, "12.3456", 2, "123.456", 3},
                      Typing{kLire, "1234567890", 1, "1.234.567.890", 4},
                      Typing{kLire, "1234567890123", 0, "1.234.567.890.123", 4}, Typing{kLire, "-5", 2, "-5", 2},
                      Typing{kLire, "-5", 0, "-5", 2}, Typing{kLire, "abc", 3, "", 0}, Typing{kLire, "", 0, "", 0},
                      Typing{kEuro, "999,5", 5, "999,50", 5}, Typing{kEuro, "1500,5", 2, "1.500,50", 3}));

}  // namespace
