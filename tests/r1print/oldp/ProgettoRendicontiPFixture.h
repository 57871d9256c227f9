#pragma once

#include "r1print/p/PProjectFixture.h"

#include "r1print/oldp/DatiStampa.h"
#include "r1print/oldp/StatoRendicontiP.h"

inline const QString kTitoloDatiComplessiviP = QStringLiteral("DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE");

// The P fixture's project-structured dossier printed by the older P form:
// this form's state with the dossier's print data and "ORIGINALE" as the
// print kind, the window's progress going to `avanzamento`.
class ProgettoRendicontiP : public PSez1MacroCoursePage {
protected:
    void preparaProgetto(bool macrocorsi, R1Progress& avanzamento) {
        prepare(macrocorsi);
        CaricaDatiStampa(statoP);
        statoP.DescrizioneTipoStampa = QStringLiteral("ORIGINALE");
        statoP.StampaBozza = false;
        statoP.avanzamento = &avanzamento;
    }

    StatoRendicontiP statoP;
};
