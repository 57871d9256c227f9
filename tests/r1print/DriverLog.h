#pragma once

#include "r1print/kit/R1Progress.h"

#include "platform/base/Clock.h"
#include "platform/print/RecordingPrintDevice.h"

#include <QStringList>

#include <map>
#include <vector>

// Status lines, progress and pauses in order, each status line with the
// number of print jobs ended when it was set.
class DriverLog : public R1Progress, public kl::ManualClock {
public:
    explicit DriverLog(const kl::RecordingPrintDevice& device) : device_(device) {}
    void impostaStato(const QString& testo) override {
        eventi.append(testo);
        lavoriAllInizio.push_back(device_.endedJobs().size());
    }
    void impostaAvanzamento(int percentuale) override { eventi.append(QString::number(percentuale)); }
    // A pause is waited in short naps (the window answers between them):
    // the naps in a row make one pause.
    void sleep(qint64 ms) override {
        static const QLatin1String pausa("pausa ");
        if (!eventi.isEmpty() && eventi.last().startsWith(pausa))
            eventi.last() = pausa + QString::number(eventi.last().mid(pausa.size()).toLongLong() + ms);
        else
            eventi.append(pausa + QString::number(ms));
        ManualClock::sleep(ms);
    }
    // The status lines only.
    QStringList stati() const {
        QStringList out;
        for (const QString& e : eventi)
            if (e.startsWith(QLatin1String("Stampa"))) out.append(e);
        return out;
    }
    // The jobs printed under each status line.
    std::map<QString, size_t> lavoriPerStato() const {
        std::map<QString, size_t> out;
        for (size_t i = 0; i < lavoriAllInizio.size(); ++i) {
            const size_t fine = i + 1 < lavoriAllInizio.size() ? lavoriAllInizio[i + 1] : device_.endedJobs().size();
            out[stati().at(static_cast<qsizetype>(i))] += fine - lavoriAllInizio[i];
        }
        return out;
    }
    QStringList eventi;
    std::vector<size_t> lavoriAllInizio;

private:
    const kl::RecordingPrintDevice& device_;
};
