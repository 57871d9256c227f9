// A user at the program's screen, for the tests that run the program as it
// is: linked with the program's own main (app/main.cpp), it starts with the
// application and, every few milliseconds, answers the message box on
// screen or does the next step of its script once the main menu is up. The
// script is named by the environment variable KL_SCRIPTED_USER; every box
// and step is written to standard output, one line each, for the test to
// read.
//
// Scripts:
//   esci       clicks "Esci" on the main menu;
//   aperto     ends the program from an event handler while the menu and
//              KL5500.mdb are open;
//   modale     opens the receipts-path window from the menu and, while it
//              waits modally, ends the program from an event handler;
//   risposta   moves the receipts database away, opens the receipts-path
//              window from the menu, clicks its "Esci" and answers "Sì" to
//              "Chiudere l'applicativo?";
//   (other)    only answers the boxes (their default button).

#include "core/Globals.h"
#include "menu/windows/Main.h"
#include "menu/windows/PathVX7310.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/ui/Guarded.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

bool menuUp() { return Main::isLoaded() && Main::instance().isVisible() && !QApplication::activeModalWidget(); }

bool pathWindowWaiting() {
    return PathVX7310::isLoaded() && QApplication::activeModalWidget() == &PathVX7310::instance();
}

// Clicks as a user does: from the event loop, after the step that decided
// it has returned (a modal window opened by the click waits in a loop of
// its own).
void clickLater(QAbstractButton* button) {
    QTimer::singleShot(0, button, [button] { button->click(); });
}

void endFromAHandler() {
    say(QStringLiteral("ending with KL5500.mdb %1").arg(g_dbKL5500 && g_dbKL5500->isOpen() ? "open" : "closed"));
    kl::guarded([] { kl::EndProgram(); });
}

class ScriptedUser : public QObject {
public:
    explicit ScriptedUser(QObject* parent) : QObject(parent), script_(qEnvironmentVariable("KL_SCRIPTED_USER")) {
        auto* tick = new QTimer(this);
        connect(tick, &QTimer::timeout, this, [this] { step(); });
        tick->start(20);
    }

private:
    void step() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            answer(*box);
            return;
        }
        if (script_ == u"esci" && step_ == 0 && menuUp()) {
            next("menu up: clicking Esci");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdEsci")));
        } else if (script_ == u"aperto" && step_ == 0 && menuUp()) {
            next("menu up");
            endFromAHandler();
        } else if ((script_ == u"modale" || script_ == u"risposta") && step_ == 0 && menuUp()) {
            if (script_ == u"risposta") QFile::rename(g_PathMdbVX7310, g_PathMdbVX7310 + QStringLiteral(".spostato"));
            next("menu up: opening the receipts-path window");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdVX7310")));
        } else if (script_ == u"modale" && step_ == 1 && pathWindowWaiting()) {
            next("receipts-path window waiting");
            endFromAHandler();
        } else if (script_ == u"risposta" && step_ == 1 && pathWindowWaiting()) {
            next("receipts-path window waiting: clicking Esci");
            clickLater(PathVX7310::instance().control<QPushButton>(QStringLiteral("CmdEsci")));
        }
    }

    void next(const char* what) {
        ++step_;
        say(QString::fromUtf8(what));
    }

    void answer(QMessageBox& box) {
        if (answered_ == &box) return;  // answered: its click is on its way
        answered_ = &box;
        say(QStringLiteral("box \"%1\": %2").arg(box.windowTitle(), box.text().simplified()));
        QAbstractButton* choice = box.defaultButton();
        if (box.windowTitle() == QStringLiteral("Chiudere l'applicativo?")) {
            for (QAbstractButton* b : box.buttons())
                if (b->text() == QStringLiteral("Sì")) choice = b;
        }
        if (!choice && !box.buttons().isEmpty()) choice = box.buttons().constFirst();
        say(QStringLiteral("answer: %1").arg(choice ? choice->text() : QStringLiteral("(none)")));
        if (choice) clickLater(choice);
    }

    QString script_;
    int step_ = 0;
    QPointer<QMessageBox> answered_;
};

void startScriptedUser() {
    // A program that no step ends is stopped here, not by the test's wait.
    QTimer::singleShot(60000, [] {
        say(QStringLiteral("scripted user: the program did not end"));
        std::_Exit(3);
    });
    new ScriptedUser(QCoreApplication::instance());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startScriptedUser)
