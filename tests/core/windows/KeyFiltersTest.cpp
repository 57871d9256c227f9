#include "core/windows/KeyFilterAdapter.h"
#include "core/KeyFilters.h"

#include "QStringPrinting.h"
#include "platform/ui/Beep.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct Refusal {
    const char* text;
    const char* title;
};

struct KeyCase {
    const char* filterName;
    FiltroTasti filter;
    int code;
    int result;
    std::optional<Refusal> refusal;
};

std::ostream& operator<<(std::ostream& os, const KeyCase& c) { return os << c.filterName << "(" << c.code << ")"; }

const Refusal kNonNumerico{"Carattere non numerico", "Campo Numerico"};
const Refusal kNonAmmessoDescr{"Carattere non ammesso.", "Campo Descrittivo"};
const Refusal kNonAmmessoDescrMin{"Carattere non ammesso.", "Campo descrittivo"};
const Refusal kInvioNoInvio{"<Invio> non ammesso.", "Campo descrittivo"};
const Refusal kNonDigitabile{"Carattere non ammesso", "Caratteri non digitabili."};

#define F(f) #f, f

// Types a text as the keyboard would, one key event per character; QTest
// only types ASCII.
void typeText(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, static_cast<int>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, static_cast<int>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

int beeps = 0;

// Counts the warning sounds instead of making them.
class KeyFilterTable : public ::testing::TestWithParam<KeyCase> {
protected:
    KeyFilterTable() : previousSound_(kl::setBeepSound([] { ++beeps; })) { beeps = 0; }
    ~KeyFilterTable() override { kl::setBeepSound(previousSound_); }

private:
    kl::BeepSound previousSound_;
};

TEST_P(KeyFilterTable, PassesChangesSwallowsOrRefuses) {
    const KeyCase& c = GetParam();
    ScriptedDialogs dlg;
    if (c.refusal)
        dlg.expectMessage(c.refusal->text)
            .withTitle(c.refusal->title)
            .withIcon(kl::Icon::Information)
            .withButtons(kl::Buttons::Ok);
    EXPECT_EQ(c.filter(c.code), c.result);
    EXPECT_EQ(beeps, c.refusal ? 1 : 0);  // a refused key beeps
    dlg.verify();
}

INSTANTIATE_TEST_SUITE_P(
    Numerici, KeyFilterTable,
    ::testing::Values(
        KeyCase{F(FiltraCarattereNumerico), '0', '0', {}}, KeyCase{F(FiltraCarattereNumerico), '9', '9', {}},
        KeyCase{F(FiltraCarattereNumerico), ',', ',', {}}, KeyCase{F(FiltraCarattereNumerico), 8, 8, {}},
        KeyCase{F(FiltraCarattereNumerico), 13, 0, {}}, KeyCase{F(FiltraCarattereNumerico), '-', 0, kNonNumerico},
        KeyCase{F(FiltraCarattereNumerico), '.', 0, kNonNumerico},
        KeyCase{F(FiltraCarattereNumerico), 'a', 0, kNonNumerico},
        KeyCase{F(FiltraCarattereNumerico), 10, 0, kNonNumerico}, KeyCase{F(FiltraCarattereNumerico2), '5', '5', {}},
        KeyCase{F(FiltraCarattereNumerico2), ',', ',', {}}, KeyCase{F(FiltraCarattereNumerico2), 13, 0, {}},
        KeyCase{F(FiltraCarattereNumerico2), '.', 0, kNonNumerico}, KeyCase{F(FiltraCarattereImporto), '.', ',', {}},
        KeyCase{F(FiltraCarattereImporto), ',', ',', {}}, KeyCase{F(FiltraCarattereImporto), '7', '7', {}},
        KeyCase{F(FiltraCarattereImporto), 8, 8, {}}, KeyCase{F(FiltraCarattereImporto), 13, 0, {}},
        KeyCase{F(FiltraCarattereImporto), '-', 0, kNonNumerico}, KeyCase{F(FiltraCarattereIntero), '3', '3', {}},
        KeyCase{F(FiltraCarattereIntero), 8, 8, {}}, KeyCase{F(FiltraCarattereIntero), 13, 0, {}},
        KeyCase{F(FiltraCarattereIntero), ',', 0, kNonNumerico},
        KeyCase{F(FiltraCarattereIntero), '.', 0, kNonNumerico},
        KeyCase{F(FiltraCarattereIntero), ' ', 0, kNonNumerico}));

INSTANTIATE_TEST_SUITE_P(
    Descrittivi, KeyFilterTable,
    ::testing::Values(KeyCase{F(FiltraCarattereDescrittivo), 'a', 'A', {}},
                      KeyCase{F(FiltraCarattereDescrittivo), 'Z', 'Z', {}},
                      KeyCase{F(FiltraCarattereDescrittivo), 232, 200, {}},  // è -> È
                      KeyCase{F(FiltraCarattereDescrittivo), 249, 217, {}},  // ù -> Ù
                      KeyCase{F(FiltraCarattereDescrittivo), 154, 138, {}},  // š -> Š
                      KeyCase{F(FiltraCarattereDescrittivo), 255, 159, {}},  // ÿ -> Ÿ
                      KeyCase{F(FiltraCarattereDescrittivo), 181, 181, {}},  // µ has no capital in the code page
                      KeyCase{F(FiltraCarattereDescrittivo), 223, 223, {}},  // ß neither
                      KeyCase{F(FiltraCarattereDescrittivo), '\'', '\'', {}},
                      KeyCase{F(FiltraCarattereDescrittivo), 8, 8, {}},
                      KeyCase{F(FiltraCarattereDescrittivo), 13, 0, {}},
                      KeyCase{F(FiltraCarattereDescrittivo), '#', 0, kNonAmmessoDescr},
                      KeyCase{F(FiltraCarattereDescrittivoNoInvio), 'a', 'a', {}},
                      KeyCase{F(FiltraCarattereDescrittivoNoInvio), 232, 232, {}},
                      KeyCase{F(FiltraCarattereDescrittivoNoInvio), 10, 10, {}},
                      KeyCase{F(FiltraCarattereDescrittivoNoInvio), '@', '@', {}},
                      KeyCase{F(FiltraCarattereDescrittivoNoInvio), '#', 0, kNonAmmessoDescrMin},
                      KeyCase{F(FiltraCarattereDescrittivoNoInvio), 13, 0, kInvioNoInvio},
                      KeyCase{F(FiltraCarattereDescrittivoNoInvioMaiuscolo), 'a', 'A', {}},
                      KeyCase{F(FiltraCarattereDescrittivoNoInvioMaiuscolo), 232, 200, {}},
                      KeyCase{F(FiltraCarattereDescrittivoNoInvioMaiuscolo), '1', '1', {}},
                      KeyCase{F(FiltraCarattereDescrittivoNoInvioMaiuscolo), '#', 0, kNonAmmessoDescrMin},
                      KeyCase{F(FiltraCarattereDescrittivoNoInvioMaiuscolo), 13, 0, kInvioNoInvio}));

INSTANTIATE_TEST_SUITE_P(
    Digitabili, KeyFilterTable,
    ::testing::Values(
        KeyCase{F(FiltraCaratteriDigitabili), 8, 8, {}}, KeyCase{F(FiltraCaratteriDigitabili), 10, 10, {}},
        KeyCase{F(FiltraCaratteriDigitabili), 13, 13, {}}, KeyCase{F(FiltraCaratteriDigitabili), ' ', ' ', {}},
        KeyCase{F(FiltraCaratteriDigitabili), '\'', '\'', {}}, KeyCase{F(FiltraCaratteriDigitabili), '9', '9', {}},
        KeyCase{F(FiltraCaratteriDigitabili), ';', ';', {}}, KeyCase{F(FiltraCaratteriDigitabili), 'A', 'A', {}},
        KeyCase{F(FiltraCaratteriDigitabili), '[', '[', {}}, KeyCase{F(FiltraCaratteriDigitabili), ']', ']', {}},
        KeyCase{F(FiltraCaratteriDigitabili), 'z', 'z', {}}, KeyCase{F(FiltraCaratteriDigitabili), '{', '{', {}},
        KeyCase{F(FiltraCaratteriDigitabili), '}', '}', {}}, KeyCase{F(FiltraCaratteriDigitabili), 224, 224, {}},
        KeyCase{F(FiltraCaratteriDigitabili), 233, 233, {}}, KeyCase{F(FiltraCaratteriDigitabili), 249, 249, {}},
        KeyCase{F(FiltraCaratteriDigitabili), '@', 0, kNonDigitabile},
        KeyCase{F(FiltraCaratteriDigitabili), '_', 0, kNonDigitabile},
        KeyCase{F(FiltraCaratteriDigitabili), 192, 0, kNonDigitabile},  // À
        KeyCase{F(FiltraCaratteriDigitabili), '#', 0, kNonDigitabile},
        KeyCase{F(FiltraCaratteriDigitabili), ':', 0, kNonDigitabile},
        KeyCase{F(FiltraCaratteriDigitabili), '\\', 0, kNonDigitabile},
        KeyCase{F(FiltraCaratteriDigitabili), '|', 0, kNonDigitabile},
        KeyCase{F(FiltraCaratteriDigitabili), 9, 0, kNonDigitabile},
        KeyCase{F(FiltraCaratteriDigitabili), 234, 0, kNonDigitabile}));  // ê

#undef F

// The filters on the key events of a real entry box.
TEST(ApplicaFiltroTasti, NumericBoxKeepsDigitsAndCommaAndRefusesTheRest) {
    ScriptedDialogs dlg;
    dlg.expectMessage("Carattere non numerico").withTitle("Campo Numerico");
    QLineEdit box;
    ApplicaFiltroTasti(&box, FiltraCarattereNumerico);
    QTest::keyClicks(&box, "12,5");
    QTest::keyClick(&box, Qt::Key_Minus, Qt::NoModifier);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.text(), "12,5");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "12,");
    dlg.verify();
}

TEST(ApplicaFiltroTasti, ChangedCharacterIsTypedInstead) {
    ScriptedDialogs dlg;
    QLineEdit amount;
    ApplicaFiltroTasti(&amount, FiltraCarattereImporto);
    QTest::keyClicks(&amount, "3.25");
    EXPECT_EQ(amount.text(), "3,25");

    QLineEdit name;
    ApplicaFiltroTasti(&name, FiltraCarattereDescrittivo);
    typeText(&name, QString::fromUtf8("rossi è"));
    EXPECT_EQ(name.text(), QString::fromUtf8("ROSSI È"));
}

// One key event typing the whole text, as an input method or a character
// outside the basic plane (two UTF-16 units) delivers it.
void typeAtOnce(QWidget* box, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
}

TEST(ApplicaFiltroTasti, EveryCharacterOfAnEventGoesThroughTheFilter) {
    ScriptedDialogs dlg;
    dlg.expectMessage("Carattere non numerico").withTitle("Campo Numerico");
    dlg.expectMessage("Carattere non numerico").withTitle("Campo Numerico");
    QLineEdit amount;
    ApplicaFiltroTasti(&amount, FiltraCarattereNumerico);
    typeAtOnce(&amount, QString::fromUtf8("\xF0\x9F\x98\x80"));  // an emoji
    typeAtOnce(&amount, "1a2");
    EXPECT_EQ(amount.text(), "12");
    dlg.verify();
}

TEST(ApplicaFiltroTasti, TextComposedByAnInputMethodGoesThroughTheFilter) {
    ScriptedDialogs dlg;
    QLineEdit name;
    ApplicaFiltroTasti(&name, FiltraCarattereDescrittivo);
    QInputMethodEvent composed;
    composed.setCommitString(QString(QChar(0xE8)) + "a");  // e grave, a
    QCoreApplication::sendEvent(&name, &composed);
    EXPECT_EQ(name.text(), QString(QChar(0xC8)) + "A");
}

TEST(ApplicaFiltroTasti, ACharacterOutsideTheCodePageIsTypedAsItsCode) {
    ScriptedDialogs dlg;
    QLineEdit name;
    ApplicaFiltroTasti(&name, FiltraCarattereDescrittivo);
    typeText(&name, QString(QChar(0x142)) + "a");  // l with stroke, then a
    EXPECT_EQ(name.text(), "?A");
}

TEST(ApplicaFiltroTasti, KeysThatTypeNothingAreNotFiltered) {
    ScriptedDialogs dlg;  // no message: arrows and Delete are not characters
    QLineEdit box;
    ApplicaFiltroTasti(&box, FiltraCarattereIntero);
    QTest::keyClicks(&box, "123");
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClicks(&box, "9");
    EXPECT_EQ(box.text(), "913");
}

TEST(ApplicaFiltroTasti, EnterRefusedInAMultiLineBox) {
    ScriptedDialogs dlg;
    dlg.expectMessage("<Invio> non ammesso.").withTitle("Campo descrittivo");
    dlg.expectMessage("Carattere non ammesso.").withTitle("Campo descrittivo");
    QPlainTextEdit note;
    ApplicaFiltroTasti(&note, FiltraCarattereDescrittivoNoInvio);
    QTest::keyClicks(&note, "via Roma");
    QTest::keyClick(&note, Qt::Key_Return);
    QTest::keyClicks(&note, "#1");
    EXPECT_EQ(note.toPlainText(), "via Roma1");
    dlg.verify();
}

}  // namespace
