#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/ini/SettingsStore.h"
#include "platform/ui/widgets/Forms.h"
#include "services/windows/FrmPwd.h"
#include "startup/StartupFixture.h"
#include "support/RefusingFileSystem.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class FrmPwdTest : public StartupFixture {
protected:
    FrmPwdTest() {
        build();
        kl::setSettingsFolder(impostazioni.path());
        g_FormChiamante = "FrmListPrat_Aggiornamento";
        g_Email = "vecchio@esempio.it";
        g_PasswordServizi = "VECCHIA";
    }
    ~FrmPwdTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kl::setSettingsFolder(QString());
        g_FormChiamante.clear();
        g_Email.clear();
        g_PasswordServizi.clear();
    }
    static FrmPwd& finestra() { return FrmPwd::instance(); }
    template <class T = QLineEdit>
    static T* c(const char* nome) {
        return finestra().control<T>(nome);
    }
    static QString memorizzata() { return kl::GetSetting("FP", "Viduv Koral55", "E-Mail", "<assente>"); }

    TempFolder impostazioni;
};

TEST_F(FrmPwdTest, HelpTopicByCaller) {
    const std::pair<const char*, int> casi[] = {{"FrmListPrat_PrimaVolta", 3300},
                                                {"FrmListPrat_Aggiornamento", 20300},
                                                {"FrmRendiconti_PrimaVolta", 21500},
                                                {"FrmRendiconti_Aggiornamento", 21400}};
    for (const auto& [chiamante, aiuto] : casi) {
        g_FormChiamante = chiamante;
        EXPECT_EQ(finestra().helpContext(), aiuto) << chiamante;
        finestra().unload();
    }
}

TEST_F(FrmPwdTest, AnUnknownCallerEndsTheProgram) {
    g_FormChiamante = "Main";
    dialogs.expectMessage("ANOMALIA: impossibile determinare form chiamante FrmPwd.")
        .withTitle("ERRORE")
        .withIcon(kl::Icon::Critical);
    EXPECT_THROW(FrmPwd::instance(), kl::ProgramEnded);
    EXPECT_FALSE(FrmPwd::isLoaded());
    dialogs.verify();
}

TEST_F(FrmPwdTest, WithAKnownOperatorOnlyPasswordAndAddressAreTaken) {
    ASSERT_FALSE(g_GrupOpe.isEmpty());
    const QString gruppo = g_GrupOpe;
    const qint32 operatore = g_Operatore;
    kl::SaveSetting("FP", "Viduv Koral55", "E-Mail", "mario@esempio.it");
    EXPECT_EQ(c("txtEmail")->text(), "mario@esempio.it");
    EXPECT_EQ(c("txtOperatore")->text(),
              gruppo + " - " + QString::number(operatore) + " - " + g_DenominazioneOperatore);
    EXPECT_FALSE(c("txtGRupo")->isEnabled());
    EXPECT_FALSE(c("TxtOper")->isEnabled());
    // The display takes their row: they are not drawn over it.
    EXPECT_FALSE(c("txtGRupo")->isVisibleTo(&finestra()));
    EXPECT_FALSE(c("TxtOper")->isVisibleTo(&finestra()));
    EXPECT_TRUE(c("txtOperatore")->isVisibleTo(&finestra()));
    EXPECT_EQ(c<QLabel>("Label2")->text(), "Operatore:");
    EXPECT_EQ(c("TxtPwd")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(c("TxtPwd")->maxLength(), 6);
    // Both buttons are pictures.
    EXPECT_EQ(c<QPushButton>("cmdConferma")->toolTip(), "Conferma");
    EXPECT_FALSE(c<QPushButton>("cmdConferma")->icon().isNull());
    EXPECT_TRUE(c<QPushButton>("cmdConferma")->text().isEmpty());
    EXPECT_FALSE(c<QPushButton>("CmdEsci")->icon().isNull());

    c("txtGRupo")->setText("Z");
    c("TxtOper")->setText("999");
    c("txtEmail")->setText("anna@esempio.it");
    c("TxtPwd")->setText("abc12x");
    c<QPushButton>("cmdConferma")->click();
    EXPECT_FALSE(FrmPwd::isLoaded());
    EXPECT_EQ(g_GrupOpe, gruppo);
    EXPECT_EQ(g_Operatore, operatore);
    EXPECT_EQ(g_PasswordServizi, "ABC12X");
    EXPECT_EQ(g_Email, "anna@esempio.it");
    EXPECT_EQ(memorizzata(), "anna@esempio.it");
    // The password is never stored.
    for (const QString& f : QDir(impostazioni.path()).entryList(QDir::Files))
        EXPECT_FALSE(impostazioni.readText(f).toUpper().contains("ABC12X")) << f.toStdString();
}

TEST_F(FrmPwdTest, WithNoOperatorTheGroupAndCodeAreAsked) {
    g_GrupOpe.clear();
    g_Operatore = 0;
    EXPECT_FALSE(c("txtOperatore")->isVisibleTo(&finestra()));
    EXPECT_EQ(c<QLabel>("Label2")->text(), "Gruppo:");
    EXPECT_TRUE(c<QLabel>("Label5")->isVisibleTo(&finestra()));
    EXPECT_TRUE(c("txtGRupo")->isVisibleTo(&finestra()));
    EXPECT_TRUE(c("TxtOper")->isVisibleTo(&finestra()));

    // A code that is not a whole number is refused and keeps the window.
    c("txtGRupo")->setText(" A ");
    c("TxtOper")->setText("12a");
    dialogs.expectMessage("Il codice dell'operatore deve essere un numero intero.")
        .withTitle("Operatore")
        .withIcon(kl::Icon::Exclamation);
    c<QPushButton>("cmdConferma")->click();
    dialogs.verify();
    EXPECT_TRUE(FrmPwd::isLoaded());
    EXPECT_TRUE(g_GrupOpe.isEmpty());
    EXPECT_EQ(g_Email, "vecchio@esempio.it");

    c("TxtOper")->setText(" 4711 ");
    c<QPushButton>("cmdConferma")->click();
    EXPECT_FALSE(FrmPwd::isLoaded());
    EXPECT_EQ(g_GrupOpe, "A");
    EXPECT_EQ(g_Operatore, 4711);
}

// What the user types as soon as the window is up goes into the box to
// fill first: the password, or the group when no operator is known.
TEST_F(FrmPwdTest, TypingAtOnceGoesIntoTheFirstBoxToFill) {
    const QString gruppo = g_GrupOpe;
    const struct {
        bool operatoreNoto;
        const char* casella;
    } casi[] = {{true, "TxtPwd"}, {false, "txtGRupo"}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.casella);
        g_GrupOpe = caso.operatoreNoto ? gruppo : QString();
        finestra().show();
        finestra().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra()));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), "ab1");
        EXPECT_EQ(c(caso.casella)->text(), caso.operatoreNoto ? "ab1" : "AB1");
        finestra().unload();
    }
}

// The settings folder on a file system that refuses links, unnamed
// temporary files and every change of permissions (FAT, some network
// shares): the confirmation stores the address and ends the login, with no
// message.
TEST_F(FrmPwdTest, TheLoginEndsWithTheSettingsOnAFileSystemThatRefusesLinksAndPermissions) {
    kl::SaveSetting("FP", "Viduv Koral55", "E-Mail", "mario@esempio.it");
    const kl::test::RefusingFileSystem fat;
    c("txtEmail")->setText("anna@esempio.it");
    c("TxtPwd")->setText("abc12x");
    c<QPushButton>("cmdConferma")->click();
    EXPECT_FALSE(FrmPwd::isLoaded());
    EXPECT_EQ(g_PasswordServizi, "ABC12X");
    EXPECT_EQ(g_Email, "anna@esempio.it");
    EXPECT_EQ(memorizzata(), "anna@esempio.it");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FrmPwdTest, AnEmptyCodeGivesZeroAndAnEmptyAddressStopsTheCaller) {
    g_GrupOpe.clear();
    g_Operatore = 12;
    kl::SaveSetting("FP", "Viduv Koral55", "E-Mail", "mario@esempio.it");
    c("txtGRupo")->setText("B");
    c("txtEmail")->clear();
    c<QPushButton>("cmdConferma")->click();
    EXPECT_EQ(g_Operatore, 0);
    EXPECT_EQ(g_GrupOpe, "B");
    EXPECT_TRUE(g_Email.isEmpty());
    EXPECT_EQ(memorizzata(), "");
}

TEST_F(FrmPwdTest, GivingUpEmptiesPasswordAndAddress) {
    c<QPushButton>("CmdEsci")->click();
    EXPECT_FALSE(FrmPwd::isLoaded());
    EXPECT_TRUE(g_Email.isEmpty());
    EXPECT_TRUE(g_PasswordServizi.isEmpty());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(memorizzata(), "<assente>");
}

TEST_F(FrmPwdTest, EscapeInABoxStopsWithAMessage) {
    g_GrupOpe.clear();
    for (const char* casella : {"txtGRupo", "TxtOper", "txtEmail", "TxtPwd"}) {
        g_Email = "x@y.it";
        g_PasswordServizi = "P";
        dialogs.expectMessage("E' impossibile continuare.").withTitle("FRMPWD").withIcon(kl::Icon::Critical);
        QTest::keyClick(c(casella), Qt::Key_Escape);
        dialogs.verify();
        EXPECT_FALSE(FrmPwd::isLoaded()) << casella;
        EXPECT_TRUE(g_Email.isEmpty()) << casella;
        EXPECT_TRUE(g_PasswordServizi.isEmpty()) << casella;
    }
}

TEST_F(FrmPwdTest, EnterConfirmsOnlyFromThePasswordBox) {
    g_GrupOpe.clear();
    c("txtEmail")->setText("anna@esempio.it");
    c("TxtPwd")->setText("segr");
    for (const char* casella : {"txtEmail", "TxtOper", "txtGRupo"}) QTest::keyClick(c(casella), Qt::Key_Return);
    EXPECT_TRUE(FrmPwd::isLoaded());
    EXPECT_EQ(g_PasswordServizi, "VECCHIA");
    QTest::keyClick(c("TxtPwd"), Qt::Key_Return);
    EXPECT_FALSE(FrmPwd::isLoaded());
    EXPECT_EQ(g_PasswordServizi, "SEGR");
    EXPECT_EQ(g_Email, "anna@esempio.it");
}

}  // namespace

namespace {

// The window asks for Enter to go on: Enter in another box puts the focus
// in the password box. Leaving the address box checks its address, as the
// active window passes the focus on: a refused address is the one message
// (the focus back in the box for a wrong one, in the password box for an
// empty one); otherwise an empty password says what is missing. The window
// stays.
TEST_F(FrmPwdTest, EnterOutsideThePasswordGivesOneMessage) {
    struct Caso {
        const char* casella;
        const char* indirizzo;
        const char* messaggio;
        const char* titolo;
        kl::Icon icona;
        const char* fuoco;
    };
    const Caso casi[] = {
        {"txtOperatore", "anna@esempio.it", "Digitare la password e premere INVIO per continuare.", "Password",
         kl::Icon::Exclamation, "TxtPwd"},
        {"txtEmail", "anna@esempio.it", "Digitare la password e premere INVIO per continuare.", "Password",
         kl::Icon::Exclamation, "TxtPwd"},
        {"txtEmail", "anna.esempio.it", "L'indirizzo e-mail deve contenere il carattere '@'.", "Indirizzo e-mail",
         kl::Icon::Information, "txtEmail"},
        {"txtEmail", "", "E' indispensabile indicare un indirizzo e-mail.", "Indirizzo e-mail", kl::Icon::Information,
         "TxtPwd"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.casella) + " " + caso.indirizzo);
        finestra().show();
        finestra().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra()));
        c("txtEmail")->setText(caso.indirizzo);
        c(caso.casella)->setFocus();
        ASSERT_EQ(finestra().focusWidget(), c(caso.casella));
        dialogs.expectMessage(caso.messaggio).withTitle(caso.titolo).withIcon(caso.icona);
        QTest::keyClick(c(caso.casella), Qt::Key_Return);
        dialogs.verify();
        EXPECT_TRUE(FrmPwd::isLoaded());
        EXPECT_EQ(finestra().focusWidget(), c(caso.fuoco));
        EXPECT_EQ(g_PasswordServizi, "VECCHIA");
        finestra().unload();
    }
}

}  // namespace
