// write-fixture-databases FOLDER
//
// The first step of a test run: writes into FOLDER, made anew, the template
// databases that the test programs copy instead of each making its own
// (ProgramFolderBuilder::writeSharedTemplates).

#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // As in the test programs: errors are logged into a temporary folder,
    // never into the user's data folder.
    QTemporaryDir logFolder;
    kl::setErrorLogPath(logFolder.filePath(QStringLiteral("KL5500.log")));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fputs("usage: write-fixture-databases FOLDER\n", stderr);
        return 2;
    }
    try {
        QDir folder(args.at(1));
        if (folder.exists() && !folder.removeRecursively())
            throw kl::AppError(75, QStringLiteral("Cannot empty ") + folder.path());
        kl::test::ProgramFolderBuilder::writeSharedTemplates(folder.path());
    } catch (const kl::AppError& e) {
        std::fputs(qPrintable(e.description() + QLatin1Char('\n')), stderr);
        return 1;
    } catch (...) {
        std::fputs("Cannot write the fixture databases: an unexpected error\n", stderr);
        return 1;
    }
    return 0;
}
