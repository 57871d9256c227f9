#include "StartCheck.h"

#include "menu/windows/Main.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunProgram.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace start_check {

namespace {

void say(const QString& text) {
    std::fputs(qPrintable(QStringLiteral("check: ") + text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// No user at the screen: boxes are told and get their default answer.
class UnattendedDialogs : public kl::Dialogs {
public:
    kl::Answer message(const kl::MessageRequest& request) override {
        say(QStringLiteral("box \"%1\": %2").arg(request.shownTitle(), request.text));
        return kl::defaultAnswer(request);
    }
    QString inputBox(const kl::InputRequest& request) override {
        say(QStringLiteral("input \"%1\": left empty").arg(request.shownTitle()));
        return {};
    }
    QString openFile(const kl::FileRequest&) override { return {}; }
    QString saveFile(const kl::FileRequest&) override { return {}; }
    QString chooseFolder(const kl::FolderRequest&) override { return {}; }
    kl::PrinterChoice choosePrinter(const kl::PrinterRequest&) override { return {}; }
    void showText(const kl::TextRequest& request) override { say(QStringLiteral("text \"%1\"").arg(request.title)); }
};

bool menuUp() { return Main::isLoaded() && Main::instance().isVisible(); }

}  // namespace

bool takeOption(QStringList& arguments) { return arguments.removeAll(QStringLiteral("--check")) > 0; }

int run(bool (*start)()) {
    UnattendedDialogs unattended;
    kl::Dialogs* const previous = kl::setDialogs(&unattended);
    bool started = false;
    bool reached = false;
    QTimer poll;
    poll.setInterval(std::chrono::milliseconds(100));
    int ticks = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        reached = menuUp();
        if (reached || !started || ++ticks > 1200) QCoreApplication::exit(reached ? 0 : 1);
    });
    kl::runProgram([&] {
        started = start();
        poll.start();
    });
    kl::setDialogs(previous);
    say(reached ? QStringLiteral("main menu up") : QStringLiteral("the start-up stopped before the main menu"));
    return reached ? 0 : 1;
}

}  // namespace start_check
