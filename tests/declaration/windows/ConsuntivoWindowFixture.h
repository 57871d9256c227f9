#pragma once

#include "../ConsuntivoCommittentiFixture.h"

#include "declaration/windows/Sez1_Consuntivo_P_Committenti.h"

#include <QString>

// The client-company fixture for the windows: the consuntivo window opened
// from the tests on g_IdAttivita, windows unloaded at the end.
class ConsuntivoWindowFixture : public ConsuntivoCommittentiFixture {
protected:
    void TearDown() override;

    // Loads and shows the window without waiting (its first activation).
    static Sez1_Consuntivo_P_Committenti& apri();
    // A control of the window by name.
    template <class T = QWidget>
    static T* c(const char* nome) {
        return Sez1_Consuntivo_P_Committenti::instance().control<T>(QString::fromLatin1(nome));
    }
    static QString testo(const char* etichetta);
    // Closes the window as its "Esci" does (the work tables are emptied).
    static void chiudi();
};
