// sample-services FOLDER
//
// Plays the region's services for the sample program folder on 127.0.0.1,
// on a free port: points the folder's KL5500.ini service URLs at itself,
// writes "ready <base URL>" on standard output and answers with the sample
// dossier's replies until it is told to stop (SIGTERM, SIGINT, SIGHUP, or
// the end of the process that started it); then it writes the settings back
// as they were, so that the folder never names a stand-in that is gone.
// KL_SERVICES_LATENCY: milliseconds every reply waits before it is sent, as
// the replies of a distant or busy server do.

#include "SampleServices.h"

#include "platform/base/AppError.h"
#include "support/ServiceStandIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <csignal>
#include <cstdio>

#include <sys/prctl.h>

namespace {

void print(FILE* stream, const QString& text) {
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
    std::fflush(stream);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        print(stderr, QStringLiteral("usage: sample-services FOLDER"));
        return 2;
    }
    const QString ini = QDir(args.first()).filePath(QStringLiteral("KL5500.ini"));
    if (!QFile::exists(ini)) {
        print(stderr, QStringLiteral("No settings file %1: lay out the sample folder first.").arg(ini));
        return 1;
    }
    // The stop signals are taken by sigwait below, on this thread; the
    // server's thread, started afterwards, inherits the mask.
    sigset_t stop;
    sigemptyset(&stop);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&stop, s);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);

    kl::test::ServiceStandIn services;
    services.setLatency(std::chrono::milliseconds(qEnvironmentVariableIntValue("KL_SERVICES_LATENCY")));
    try {
        sample_services::script(services, args.first());
    } catch (const kl::AppError& e) {
        print(stderr, QStringLiteral("Cannot read the sample dossier: %1").arg(e.numberAndDescription()));
        return 1;
    }
    const QList<sample_services::Setting> before = sample_services::pointAt(ini, services.baseUrl());
    print(stdout, QStringLiteral("ready %1").arg(services.baseUrl()));

    int signal = 0;
    sigwait(&stop, &signal);
    sample_services::restore(ini, before);
    for (const kl::test::ReceivedRequest& r : services.requests())
        print(stdout, QStringLiteral("%1 %2").arg(QString::fromLatin1(r.method), QString::fromLatin1(r.servicePath)));
    return 0;
}
