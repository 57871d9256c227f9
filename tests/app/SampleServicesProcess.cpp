#include "SampleServicesProcess.h"

#include "ProgramCopy.h"

#include <gtest/gtest.h>

#include <csignal>

namespace kl::test {

SampleServices::SampleServices(const QString& folder) {
    process_.start(QStringLiteral(KL_SAMPLE_SERVICES), {folder});
    while (process_.waitForReadyRead(30000) && !process_.canReadLine()) {
    }
    const QString line = QString::fromUtf8(process_.readLine()).trimmed();
    if (line.startsWith(QLatin1String("ready "))) baseUrl_ = line.mid(6);
}

SampleServices::~SampleServices() { stop(); }

QStringList SampleServices::stop() {
    if (process_.state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(process_.processId()), SIGTERM);
        process_.waitForFinished(30000);
        answered_ = QString::fromUtf8(process_.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    return answered_;
}

Walked walk(const ProgramCopy& copy, const QString& script, const QStringList& arguments) {
    SampleServices services(copy.folder());
    EXPECT_FALSE(services.baseUrl().isEmpty()) << "the sample's stand-in did not start";
    const auto run = copy.start(script, arguments);
    EXPECT_TRUE(run->waitForFinished(120000));
    Walked walked{QString::fromUtf8(run->readAllStandardOutput()), services.stop()};
    EXPECT_EQ(run->exitStatus(), QProcess::NormalExit) << walked.said.toStdString();
    EXPECT_EQ(run->exitCode(), 0) << walked.said.toStdString();
    EXPECT_FALSE(walked.said.contains(QStringLiteral("Si è verificato un errore sul server")))
        << walked.said.toStdString();
    // Every window the walk meets can be read (LayoutFaults.h).
    EXPECT_FALSE(walked.said.contains(QStringLiteral(": layout of "))) << walked.said.toStdString();
    return walked;
}

void expectSaidInOrder(const QString& out, const QStringList& said) {
    qsizetype from = 0;
    for (const QString& line : said) {
        const qsizetype at = out.indexOf(line, from);
        ASSERT_GE(at, 0) << "never said, in this order: " << line.toStdString() << "\n" << out.toStdString();
        from = at + line.size();
    }
}

}  // namespace kl::test
