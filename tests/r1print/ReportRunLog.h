#pragma once

#include "platform/base/AppError.h"
#include "platform/report/ReportRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

// One report run as the engine received it.
struct Esecuzione {
    QString report;
    QString formula;
    QString dataFile;
    QStringList parameters;
};

// Records every report run while it lives; run number failAt fails as a
// printer error (20545), run number crashAt with an exception of no kind
// of ours, and duringRun runs inside each run (0 / empty: none).
class RegistroEsecuzioni {
public:
    RegistroEsecuzioni() {
        previous_ = kl::report::setReportRunWatcher([this](const kl::report::ReportRequest& r) {
            runs.push_back({QFileInfo(r.reportFile).completeBaseName(), r.selectionFormula, r.dataFile,
                            r.parameterFields});
            if (failAt == runs.size()) throw kl::AppError(20545, QStringLiteral("Errore della stampante"));
            if (crashAt == runs.size()) throw std::runtime_error("interrotta");
            if (duringRun) duringRun();
        });
    }
    ~RegistroEsecuzioni() { kl::report::setReportRunWatcher(previous_); }
    RegistroEsecuzioni(const RegistroEsecuzioni&) = delete;
    RegistroEsecuzioni& operator=(const RegistroEsecuzioni&) = delete;

    QStringList reports() const {
        QStringList out;
        for (const Esecuzione& r : runs) out.append(r.report);
        return out;
    }

    std::vector<Esecuzione> runs;
    size_t failAt = 0;
    size_t crashAt = 0;
    std::function<void()> duringRun;

private:
    kl::report::ReportRunWatcher previous_;
};

// The report definitions as the build made them, copied into the program
// folder where the report routines look for them.
inline void copiaDefinizioniReport(const QString& cartellaProgramma, const QString& cartellaReport) {
    QDir().mkpath(cartellaProgramma + "/resources/reports");
    for (const QFileInfo& report : QDir(cartellaReport).entryInfoList({"*.xml"}))
        QFile::copy(report.filePath(), cartellaProgramma + "/resources/reports/" + report.fileName());
}
