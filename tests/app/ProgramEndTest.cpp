// The program ended as a user ends it, run as it is: its own main in a
// child process, in a copy of the sample program folder, with a scripted
// user at its screen (scripted/ScriptedUser.cpp). Every way of ending exits
// normally with code 0 (never by a signal), with nothing from Qt on
// standard error.

#include "ProgramCopy.h"

#include "platform/db/Database.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using kl::test::offscreenNotice;
using kl::test::ProgramCopy;

struct Way {
    const char* script;
    QStringList said;  // lines the scripted user writes, in this order
    std::function<void(const ProgramCopy&)> before;
};

TEST(ProgramEnd, EveryWayOfEndingExitsWithZeroAndNothingFromQt) {
    const std::vector<Way> ways = {
        {"esci", {"menu up: clicking Esci"}, nullptr},
        {"aperto", {"menu up", "ending with KL5500.mdb open"}, nullptr},
        {"modale",
         {"menu up: opening the receipts-path window", "receipts-path window waiting", "ending with KL5500.mdb open"},
         nullptr},
        {"risposta",
         {"menu up: opening the receipts-path window", "receipts-path window waiting: clicking Esci",
          "box \"Chiudere l'applicativo?\"", "answer: Sì"},
         nullptr},
        // The start-up ends at a blocking message, KL5500.mdb open, before
        // the event loop runs.
        {"avvio",
         {"box \"Base dati non aggiornata\"", "answer: OK"},
         [](const ProgramCopy& copy) {
             kl::test::ProgramFolderBuilder(copy.folder())
                 .openLocal()
                 ->execute("UPDATE Direttiva SET TotContrConsuntivo = Null", kl::FailOnError);
         }},
    };
    // The programs run side by side.
    std::vector<std::unique_ptr<ProgramCopy>> copies;
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const Way& way : ways) {
        copies.push_back(std::make_unique<ProgramCopy>());
        if (way.before) way.before(*copies.back());
        runs.push_back(copies.back()->start(way.script));
    }
    for (size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(ways[i].script);
        QProcess& run = *runs[i];
        ASSERT_TRUE(run.waitForFinished(120000));
        const QString out = QString::fromUtf8(run.readAllStandardOutput());
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << "ended by a signal\n" << out.toStdString();
        EXPECT_EQ(run.exitCode(), 0) << out.toStdString();
        qsizetype from = 0;
        for (const QString& line : ways[i].said) {
            const qsizetype at = out.indexOf(line, from);
            EXPECT_GE(at, 0) << "never said, in this order: " << line.toStdString() << "\n" << out.toStdString();
            if (at >= 0) from = at + line.size();
        }
        // Any line on standard error but the offscreen platform's notices
        // is a fault.
        QStringList fromQt;
        for (const QString& line : QString::fromUtf8(run.readAllStandardError()).split('\n', Qt::SkipEmptyParts))
            if (!offscreenNotice(line)) fromQt << line;
        EXPECT_TRUE(fromQt.isEmpty()) << fromQt.join('\n').toStdString();
    }
    // "Esci" made the rotating copy of the database on its way out.
    EXPECT_TRUE(QFile::exists(copies[0]->folder() + "/backup.001"));
}

}  // namespace
