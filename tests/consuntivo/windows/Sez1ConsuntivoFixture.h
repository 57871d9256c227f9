#pragma once

#include "../../selection/windows/Sez1WindowFixture.h"

#include "consuntivo/windows/Sez1_Consuntivo.h"

#include <QString>

// The closing maturato the section-1 window computes made nil on the open
// database: every item counts by trainees (code 14, nothing accrues) and no
// group is private.
void maturatoNullo();

// The section-1 window on the section-1 fixture dossier, opened as the
// selector opens it: its activity, kind, parent and principal course set
// first. Windows unloaded at the end.
class Sez1ConsuntivoFixture : public Sez1WindowFixture {
protected:
    Sez1ConsuntivoFixture();
    ~Sez1ConsuntivoFixture() override;

    // Sets the activity's globals as the selector does (the parent course
    // of the intervention, the principal course of the merged course) and
    // shows the window: its load and first activation run.
    static Sez1_Consuntivo& apri(int idAttivita, const QString& tipologia);
    // The section-1 dossier with a nil closing maturato (maturatoNullo).
    void buildSez1();
    static void chiudi();

    template <class T = QWidget>
    static T* c(const char* nome) {
        return Sez1_Consuntivo::instance().control<T>(QString::fromLatin1(nome));
    }
    // A control's own enabled state, whatever its tab's (the riconosciuto
    // tab waits for a complete rideterminato).
    static bool abilitato(const char* nome) { return !c(nome)->testAttribute(Qt::WA_ForceDisabled); }
    // The text of a line edit or label of the window.
    static QString testo(const char* nome);
    // A box typed and left: its text set, then its editing finished.
    static void scriviEdEsci(const char* nome, const QString& valore);
};
