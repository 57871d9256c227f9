#include "core/FieldChecks.h"
#include "core/windows/FieldBoxChecks.h"

#include "FocusedBoxTest.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(ContieneACapo, LineFeedOrCarriageReturn) {
    EXPECT_FALSE(ContieneACapo(""));
    EXPECT_FALSE(ContieneACapo("via Roma 1"));
    EXPECT_TRUE(ContieneACapo("a\r"));
    EXPECT_TRUE(ContieneACapo("a\nb"));
    EXPECT_FALSE(ContieneACapo("a\tb"));
}

using VerificaCampoObbligatorioTest = FocusedBoxTest;

TEST_F(VerificaCampoObbligatorioTest, FilledBoxPassesSilently) {
    box->setText(" ");
    EXPECT_TRUE(VerificaCampoObbligatorio(box, "Indicare il cognome."));
    EXPECT_FALSE(box->hasFocus());
}

TEST_F(VerificaCampoObbligatorioTest, EmptyBoxShowsTheMessageRestoresThePointerAndTakesTheFocus) {
    dlg.expectMessage("Indicare il cognome.")
        .withTitle("Verifica dati")
        .withIcon(kl::Icon::Critical)
        .withButtons(kl::Buttons::Ok);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EXPECT_FALSE(VerificaCampoObbligatorio(box, "Indicare il cognome."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    dlg.verify();
}

struct DateCase {
    const char* text;
    bool acceptable;
};

class FormattaDataTable : public ::testing::TestWithParam<DateCase> {};

TEST_P(FormattaDataTable, RealDatesFrom1900) {
    QLineEdit masked;
    masked.setInputMask("99/99/9999;_");
    masked.setText(GetParam().text);
    EXPECT_EQ(FormattaData(&masked), GetParam().acceptable) << masked.displayText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, FormattaDataTable,
                         ::testing::Values(DateCase{"01/01/1900", true}, DateCase{"31/12/1899", false},
                                           DateCase{"31/02/2004", false}, DateCase{"29/02/2004", true},
                                           DateCase{"", false}, DateCase{"12/05/", false},
                                           DateCase{"15/13/2009", false}, DateCase{"05/03/2009", true}));

TEST(FormattaData, PlainBoxAndUnchangedText) {
    QLineEdit plain;
    plain.setText("5/3/2009");
    EXPECT_TRUE(FormattaData(&plain));
    EXPECT_EQ(plain.text(), "5/3/2009");
    plain.setText("");
    EXPECT_FALSE(FormattaData(&plain));
}

}  // namespace
