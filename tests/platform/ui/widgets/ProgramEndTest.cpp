// The end of the program from an event handler, run as the program runs it:
// inside the event loop, with modal windows and Qt's message boxes nested in
// it. The test main fails any test during which an exception crosses Qt.

#include "platform/base/EndProgram.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/widgets/Form.h"
#include "platform/ui/widgets/Forms.h"
#include "platform/ui/widgets/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList& steps() {
    static QStringList list;
    return list;
}

// What the button of the modal window does, set by each test.
std::function<void()>& endingHandler() {
    static std::function<void()> handler;
    return handler;
}

// The modal window, with the one button whose handler the test gives.
class frmFine : public kl::Form<frmFine> {
    Q_OBJECT
public:
    frmFine() {
        auto* button = new QPushButton("Esci", this);
        button->setObjectName("cmdEsci");
        on(button, &QPushButton::clicked, [] { endingHandler()(); });
    }
};

// The window the program shows (modeless), whose button opens frmFine
// modally as the menu opens its windows.
class frmMenu : public kl::Form<frmMenu> {
    Q_OBJECT
public:
    frmMenu() {
        auto* button = new QPushButton("Apri", this);
        button->setObjectName("cmdApri");
        on(button, &QPushButton::clicked, [] {
            steps() << "opened";
            frmFine::instance().showModal();
            steps() << "opener ran on";
        });
    }
};

// Clicks the button of the active message box with the given text, once the
// box is up.
void answerWhenAsked(const QString& buttonText) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, buttonText] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll->deleteLater();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == buttonText) button->click();
    });
    poll->start(10);
}

class ProgramEndTest : public ::testing::Test {
protected:
    ProgramEndTest() {
        steps().clear();
        previous = kl::setDialogs(&qtDialogs);
    }
    ~ProgramEndTest() override {
        kl::setDialogs(previous);
        endingHandler() = nullptr;
        for (kl::Window* w : kl::Forms::loaded()) delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows the menu, clicks its button from the event loop and runs the
    // loop as main does; the exit code of the loop, or 99 when the end left
    // some loop waiting.
    int runTheProgram() {
        frmMenu::instance().showModeless();
        QTimer::singleShot(0, [] { frmMenu::instance().control<QPushButton>("cmdApri")->click(); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(10000);
        return QCoreApplication::exec();
    }

    kl::QtDialogs qtDialogs;
    kl::Dialogs* previous = nullptr;
};

TEST_F(ProgramEndTest, AHandlerOfAModalWindowEndsEveryLoopAndStopsItsOpener) {
    endingHandler() = [] {
        steps() << "ending";
        kl::EndProgram();
        steps() << "handler ran on";
    };
    QTimer::singleShot(50, [] { frmFine::instance().control<QPushButton>("cmdEsci")->click(); });
    EXPECT_EQ(runTheProgram(), 0);
    EXPECT_EQ(steps(), QStringList({"opened", "ending"}));
    EXPECT_TRUE(kl::programEnded());
}

TEST_F(ProgramEndTest, TheAnswerToAMessageBoxEndsTheProgramTheSameWay) {
    endingHandler() = [] {
        if (kl::MsgBox("Chiudere l'applicativo?", kl::vbYesNo) == kl::Answer::Yes) {
            steps() << "answered yes";
            kl::EndProgram();
        }
        steps() << "handler ran on";
    };
    QTimer::singleShot(50, [] {
        answerWhenAsked("Sì");
        frmFine::instance().control<QPushButton>("cmdEsci")->click();
    });
    EXPECT_EQ(runTheProgram(), 0);
    EXPECT_EQ(steps(), QStringList({"opened", "answered yes"}));
}

TEST_F(ProgramEndTest, AnEndWhileAMessageBoxWaitsClosesItAndNothingAfterItRuns) {
    endingHandler() = [] {
        kl::MsgBox("Attendere la risposta del servizio", kl::vbOKOnly);
        steps() << "handler ran on after the box";
    };
    // Another handler (a transfer's state, a timer) ends the program while
    // the box waits for its answer.
    QTimer::singleShot(50, [] {
        QTimer::singleShot(50, [] {
            steps() << (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) ? "box up" : "no box");
            kl::guarded([] { kl::EndProgram(); });
        });
        frmFine::instance().control<QPushButton>("cmdEsci")->click();
    });
    EXPECT_EQ(runTheProgram(), 0);
    EXPECT_EQ(steps(), QStringList({"opened", "box up"}));
}

}  // namespace

#include "ProgramEndTest.moc"
