#pragma once

#include "../../../declaration/ConsuntivoCommittentiFixture.h"

#include "rendiconto/companies/windows/Sez1_Riconosciuto_P_Committenti.h"

#include <QString>

// The client-company fixture for the riconosciuto windows, activity 5001
// reported and certified: the window opened from the tests on g_IdAttivita,
// windows unloaded at the end.
class RiconosciutoWindowFixture : public ConsuntivoCommittentiFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Companies `ips` (in this operator order) at stages 18 (4 trainees),
    // 40 (2) and 60 (3), percentage 20.
    void aziende(const QStringList& ips);
    // The activity's section-1 riconosciuto (one row of Riconosciuti).
    void riconosciutoSez1();
    // The activity prepared with companies A and B and its section-1
    // riconosciuto recorded.
    void dueAziendeRiconosciute();
    // The work copies made complete for the recalculation: consuntivo
    // shares, co-financing 0 (the page's boxes for the company shown),
    // recognised amounts (`macro50` on macro-item 50, 0 elsewhere).
    void completa(const QString& macro50);

    static Sez1_Riconosciuto_P_Committenti& apri();
    template <class T = QWidget>
    static T* c(const char* nome) {
        return Sez1_Riconosciuto_P_Committenti::instance().control<T>(QString::fromLatin1(nome));
    }
    static QString testo(const char* etichetta);
    static void chiudi();
    // Each navigation button: "on"/"off" and its picture.
    static QStringList navigazione();
};
