#pragma once

#include "r1print/kit/R1Progress.h"

#include "platform/base/Clock.h"
#include "platform/print/RecordingPrintDevice.h"

#include <QStringList>

#include <map>
#include <vector>

// The status lines of the R/1 print drivers' sections.
namespace passiR1 {
inline const QString frontespizio = QStringLiteral("Stampa FRONTESPIZIO in corso ...");
inline const QString sez1Riconosciuto = QStringLiteral("Stampa SEZ.1 CONSUNTIVO/RICONOSCIUTO ATT.FORM. in corso ...");
inline const QString sez1InterventiRiconosciuto =
    QStringLiteral("Stampa SEZ.1 CONSUNTIVO/RICONOSCIUTO INT.HAND. in corso ...");
inline const QString datiComplessivi = QStringLiteral("Stampa DATI COMPLESSIVI CONVENZIONE in corso ...");
inline const QString sez2 = QStringLiteral("Stampa SEZ.2 in corso ...");
inline const QString sez34 = QStringLiteral("Stampa SEZ.3-4 in corso ...");
inline const QString sez5A = QStringLiteral("Stampa SEZ. 5-A ELENCO ALLIEVI in corso ...");
inline const QString sez5B = QStringLiteral("Stampa della Sez. 5-B ELENCO DOCENTI in corso ...");
inline const QString sez5C = QStringLiteral("Stampa della Sez. 5-C ATTIVITA' NON RENDICONTATE in corso ...");
inline const QString fine = QStringLiteral("Stampa MOD. R/1 eseguita.");
}  // namespace passiR1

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
