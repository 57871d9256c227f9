#include "platform/print/RecordingPrintDevice.h"

#include <QStringList>

namespace kl {

RecordingPrintDevice::RecordingPrintDevice(double margin, QString name) : margin_(margin), name_(std::move(name)) {}

PageGeometry RecordingPrintDevice::geometry(Orientation orientation) const {
    return PageGeometry::a4(orientation, margin_);
}

void RecordingPrintDevice::printJob(const PrintJob& job) { ended_.push_back(job); }

void RecordingPrintDevice::discardJob(const PrintJob& job) { discarded_.push_back(job); }

std::vector<RecordedText> RecordingPrintDevice::texts() const {
    std::vector<RecordedText> out;
    for (std::size_t j = 0; j < ended_.size(); ++j) {
        const auto& pages = ended_[j].pages;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            for (const TextItem& t : pages[p].texts()) out.push_back({t.text, t.position, t.font, int(j), int(p)});
        }
    }
    return out;
}

QStringList RecordingPrintDevice::textStrings() const {
    QStringList out;
    for (const RecordedText& t : texts()) out << t.text;
    return out;
}

void RecordingPrintDevice::clear() {
    ended_.clear();
    discarded_.clear();
}

}  // namespace kl
