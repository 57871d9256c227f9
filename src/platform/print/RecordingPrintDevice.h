#pragma once

#include "platform/print/PrintDevice.h"

#include <vector>

namespace kl {

// A text of an ended job as the recording device saw it, with the job and
// page it went to (both counted from 0).
struct RecordedText {
    QString text;
    QPointF position;
    PrintFont font;
    int job = 0;
    int page = 0;
};

// A print device that keeps what it is given, for tests: every job, ended or
// discarded, with its pages and what was drawn on them.
class RecordingPrintDevice : public PrintDevice {
public:
    // An A4 device whose printable area keeps `margin` twips from the edges.
    explicit RecordingPrintDevice(double margin = 360.0, QString name = QStringLiteral("Recording printer"));

    QString name() const override { return name_; }
    PageGeometry geometry(Orientation orientation) const override;
    void printJob(const PrintJob& job) override;
    void discardJob(const PrintJob& job) override;

    const std::vector<PrintJob>& endedJobs() const { return ended_; }
    const std::vector<PrintJob>& discardedJobs() const { return discarded_; }

    // The texts of the ended jobs in printing order.
    std::vector<RecordedText> texts() const;
    // The same, only the strings.
    QStringList textStrings() const;

    void clear();

private:
    double margin_;
    QString name_;
    std::vector<PrintJob> ended_;
    std::vector<PrintJob> discarded_;
};

}  // namespace kl
