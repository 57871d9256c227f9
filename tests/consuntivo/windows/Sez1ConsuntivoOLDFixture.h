#pragma once

#include "../../selection/windows/Sez1WindowFixture.h"

#include "consuntivo/windows/Sez1_ConsuntivoOLD.h"

#include <QString>

// The older section-1 window on the section-1 fixture dossier (maturato
// made nil, the dossier's final-report row present), opened as the
// selector opens it. Windows unloaded at the end.
class Sez1ConsuntivoOLDFixture : public Sez1WindowFixture {
protected:
    Sez1ConsuntivoOLDFixture();
    ~Sez1ConsuntivoOLDFixture() override;

    void buildSez1();
    // The activity's globals as the selector sets them, then the window
    // shown: its load and first activation run. The kind is the selector's
    // guess, which the window corrects from the course row.
    static Sez1_ConsuntivoOLD& apri(int idAttivita);
    static void chiudi();

    template <class T = QWidget>
    static T* c(const char* nome) {
        return Sez1_ConsuntivoOLD::instance().control<T>(QString::fromLatin1(nome));
    }
    // A control's own enabled state, whatever its tab's.
    static bool abilitato(const char* nome) { return !c(nome)->testAttribute(Qt::WA_ForceDisabled); }
    static QString testo(const char* nome);
    // A box typed and left: its text set, then its editing finished.
    static void scriviEdEsci(const char* nome, const QString& valore);
    // The rows of a select, one line each ("|" between cells).
    static QStringList righe(const QString& select);

    // The notice that opens the tab "RICONOSCIUTO SPESE".
    static inline const QString kSupera = QStringLiteral(
        "Il valore delle ore o degli allievi specificato supera quello inserito nella dichiarazione di chiusura.\r\n"
        "Sarà necessario compilare la sezione 'Riconosciuto Spese' per poter rideterminare il maturato pubblico.");
};
