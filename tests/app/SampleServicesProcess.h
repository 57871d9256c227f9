#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace kl::test {

class ProgramCopy;

// The sample's stand-in of the services (tools/sample-services, as
// scripts/run.sh --services starts it) on a program folder, stopped (and
// waited for) when the object goes.
class SampleServices {
public:
    explicit SampleServices(const QString& folder);
    ~SampleServices();
    SampleServices(const SampleServices&) = delete;
    SampleServices& operator=(const SampleServices&) = delete;

    // Where it answers; empty when it did not start.
    QString baseUrl() const { return baseUrl_; }

    // Stops it; the requests it answered, "METHOD path" each.
    QStringList stop();

private:
    QProcess process_;
    QString baseUrl_;
    QStringList answered_;
};

// What a run of the program on the stand-in said (its scripted user's
// lines) and the requests the stand-in answered.
struct Walked {
    QString said;
    QStringList answered;
};

// One run of the program on the copy with the scripted user's script and
// the command line given, the copy's stand-in started before it and stopped
// after it; the run must end normally, with no server error on the way
// and no window that cannot be read (LayoutFaults.h).
Walked walk(const ProgramCopy& copy, const QString& script, const QStringList& arguments);

// The lines of `out` in this order, each after the one before; a failure
// names the first never said.
void expectSaidInOrder(const QString& out, const QStringList& said);

}  // namespace kl::test
