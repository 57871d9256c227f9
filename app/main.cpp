#include "platform/base/EndProgram.h"
#include "platform/base/ItalianLocale.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/RunMode.h"

#include <QApplication>
#include <QStringList>
#include <QTextStream>

namespace {

// The command line as the original saw it: the arguments after the program
// name, joined by blanks.
QString commandLine(const QStringList& args) {
    return args.mid(1).join(' ');
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kl::italian::installAsDefault();
    kl::QtDialogs qtDialogs;
    kl::setDialogs(&qtDialogs);
    kl::setRawCommandLine(commandLine(app.arguments()));
    try {
        // The start-up sequence is not built yet: the program says so and exits.
        QTextStream(stdout) << "KL5500: the start-up sequence is not built yet; nothing to run.\n";
        return 0;
    } catch (const kl::ProgramEnded&) {
        return 0;
    }
}
