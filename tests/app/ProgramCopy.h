#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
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
    // The sample folder copied: as laid out, with the sample course's
    // client companies (under a directive that manages them), or with the
    // dossier under a directive of the older section-1 rules and the M or
    // the P layout, or with its own directive laid out as P (--p-layout), or
    // with its final report completed for the definitive R/1
    // (make-sample-folder --complete-final-report), so on the P layout as
    // well, or so and in the auditor phase (--auditor-phase), or so under a
    // directive that asks for an auditor not requested yet
    // (--auditor-request), or in the auditor phase under a directive with
    // check lists (--auditor-phase --check-lists), or in the auditor phase
    // with the course's client companies (in its closing declaration too)
    // and no flat-rate CIF (--client-companies --auditor-phase), or in the auditor phase under the directive of the
    // older rules and the P layout that counts the trainees hired
    // (--hired-trainees --auditor-phase).
    enum class Sample {
        Plain,
        ClientCompanies,
        OlderRules,
        OlderPLayout,
        PLayout,
        CompleteFinalReport,
        CompletePLayout,
        AuditorPhase,
        AuditorPhaseCheckLists,
        AuditorRequest,
        ClientCompaniesAuditorPhase,
        HiredTraineesAuditorPhase
    };

    explicit ProgramCopy(Sample sample = Sample::Plain);

    // The size in pixels of the screen the program runs on; none, the
    // offscreen platform's own (800 x 600).
    void setScreen(QSize size) { screen_ = size; }

    QString folder() const { return dir_.path(); }

    // Starts the program in the folder on the offscreen platform, the user's
    // settings and logs inside the folder, with the scripted user's script.
    // The arguments are the program's command line (a run mode).
    std::unique_ptr<QProcess> start(const QString& script, const QStringList& arguments = {}) const;

private:
    QTemporaryDir dir_;
    QSize screen_;
};

// What the offscreen platform says on standard error of a window operation
// it does not have; a real display says nothing.
bool offscreenNotice(const QString& line);

// The closing declarations of every activity sent (the sample keeps none
// for the course left out of the report, 1004), as the final report asks
// before it opens.
// `codDiret` is the directive of the sample's dossier (61 for the samples
// under the older rules).
void closingDeclarationsSent(const ProgramCopy& copy, int codDiret = 60);

// What the PDF file the program prints into held when each box of the
// title came up, as a run with KL_TELL_PRINT_FILE set tells it: "16 pages,
// whole", "missing" ...; one entry per box, in order.
QStringList printFileAtBoxes(const QString& out, const QString& title);

}  // namespace kl::test
