#include "core/EmailCheck.h"
#include "core/windows/EmailField.h"

#include "QStringPrinting.h"
#include "core/Globals.h"
#include "FocusedBoxTest.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString kVuoto = "E' indispensabile indicare un indirizzo e-mail.";
const QString kVirgole = "L'indirizzo e-mail non può contenere virgole.";
const QString kSpazi = "L'indirizzo e-mail non può contenere spazi all'inizio, alla fine o internamente.";
const QString kBarra = "L'indirizzo e-mail non può contenere il carattere '/'.";
const QString kPunti = "L'indirizzo e-mail non può contenere punti consecutivi.";
const QString kChiocciola = "L'indirizzo e-mail deve contenere il carattere '@'.";
const QString kPuntoDopo =
    "L'indirizzo di e-mail deve contenere almeno 1 '.' dopo il carattere '@', e non nella forma '@.'";
const QString kProvider = "Dopo l'ultimo '.' deve essere specificato il provider (es. 'it', 'com', ecc.)";
const QString kUserName =
    "L'indirizzo e-mail deve iniziare con il proprio user-name (es. 'nome.cognome', 'ncognome', ecc.)";
const QString kPiuChiocciole = "L'indirizzo e-mail non può contenere più di 1 carattere '@'.";

struct EmailCase {
    QString address;
    QString message;  // empty: accepted
};

std::ostream& operator<<(std::ostream& os, const EmailCase& c) { return os << '"' << c.address.toStdString() << '"'; }

const EmailCase kCases[] = {
    {"", kVuoto},
    {"mario,rossi@esempio.it", kVirgole},
    // The comma comes first even when "@." is there too.
    {"a,b@.it", kVirgole},
    {"mario.rossi@esempio.it ", kSpazi},
    {" mario.rossi@esempio.it", kSpazi},
    {"mario rossi@esempio.it", kSpazi},
    {"mario/rossi@esempio.it", kBarra},
    {"mario..rossi@esempio.it", kPunti},
    {"mario.rossi.esempio.it", kChiocciola},
    {"mario@.esempio.it", kPuntoDopo},
    {"mario@esempio", kPuntoDopo},
    {"mario.rossi@esempio", kPuntoDopo},
    {"mario@esempio.it.", kProvider},
    {"mario@esempio.", kProvider},
    {"@esempio.it", kUserName},
    {".mario@esempio.it", kUserName},
    // A second "@" with a point after it is the last rule, not the point rule.
    {"mario@rossi@esempio.it", kPiuChiocciole},
    {"mario@esempio@it", kPuntoDopo},
    {"mario.rossi@esempio.it", ""},
    {"m-rossi_2+x@posta-1.esempio.it", ""},
    {"a@b.c", ""},
};

class ControllaEmailCampoTable : public ::testing::TestWithParam<EmailCase> {};

TEST_P(ControllaEmailCampoTable, FirstBrokenRuleIsShownAndTheVerdictKept) {
    const EmailCase& c = GetParam();
    ScriptedDialogs dlg;
    if (!c.message.isEmpty())
        dlg.expectMessage(c.message)
            .withTitle("Indirizzo e-mail")
            .withIcon(kl::Icon::Information)
            .withButtons(kl::Buttons::Ok);
    QLineEdit box(c.address);
    g_EmailValida = c.message.isEmpty() ? false : true;  // the old verdict never survives
    ControllaEmailCampo(&box);
    EXPECT_EQ(g_EmailValida, c.message.isEmpty());
    dlg.verify();
}

TEST_P(ControllaEmailCampoTable, MessaggioIndirizzoEmailNonValidoGivesTheSameMessageSilently) {
    ScriptedDialogs dlg;
    EXPECT_EQ(MessaggioIndirizzoEmailNonValido(GetParam().address), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Rules, ControllaEmailCampoTable, ::testing::ValuesIn(kCases));

using EmailFocus = FocusedBoxTest;

TEST_F(EmailFocus, EmptyBoxLeavesTheFocusWhereItWas) {
    dlg.expectMessage(kVuoto);
    ControllaEmailCampo(box);
    QApplication::processEvents();
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(EmailFocus, RefusedAddressTakesTheFocusBack) {
    dlg.expectMessage(kChiocciola);
    box->setText("mario.rossi");
    ControllaEmailCampo(box);
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), "mario.rossi");
}

TEST(MessaggioIndirizzoEmailNonValido, ThePlaceholderAsksForAnAddress) {
    const QString wanted = "E' indispensabile indicare un 'indirizzo e-mail valido.";
    EXPECT_EQ(MessaggioIndirizzoEmailNonValido("Indirizzo e-mail..."), wanted);
    EXPECT_EQ(MessaggioIndirizzoEmailNonValido("INDIRIZZO E-MAIL"), wanted);
    EXPECT_EQ(MessaggioIndirizzoEmailNonValido("Indirizzo e-mai"), kSpazi);
}

}  // namespace
