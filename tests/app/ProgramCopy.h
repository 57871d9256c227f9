#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace kl::test {

// A program folder for one run of the program: a copy of the sample program
// folder (laid out once per test program by the sample-folder tool), with
// KL5500.ini naming the copy's receipts database, the program's resources,
// and the program with a scripted user beside them (its own executable
// folder is the program folder).
class ProgramCopy {
public:
    ProgramCopy();

    QString folder() const { return dir_.path(); }

    // Starts the program in the folder on the offscreen platform, the user's
    // settings and logs inside the folder, with the scripted user's script.
    // The arguments are the program's command line (a run mode).
    std::unique_ptr<QProcess> start(const QString& script, const QStringList& arguments = {}) const;

private:
    QTemporaryDir dir_;
};

}  // namespace kl::test
