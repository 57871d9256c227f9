#pragma once

struct R1PageState;

// The page "DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE": the
// section-1 grid with the dossier's totals. Reads the driver's one-row
// totals (rsStampa: reported hours; rsOreRiconosciute; rsAllieviRendicontati
// fields 2 and 3; rsAllieviRiconosciuti fields 0 and 1; rsTotaliVA
// TotRendVA and TotRiconVA; TotValoreAtteso), sums the approved hours,
// trainees and amounts, the declared and recognised amounts by macro-item
// and, for a dossier that manages client companies, the other
// co-financing and the recognised and deducted contributions; ends with the
// signatures of the implementing body and, when self-certified, of the
// auditor. Recognised figures show only for a self-certified directive. A
// declared macro-item without an approved row prints its own description
// and an empty approved cell; an amount whose group has no Centri_di_Costo
// row stays out of its total. A directive structure other than "S" and "N"
// shows the structure message and ends the program.
void StampaDatiComplessivi(R1PageState& stato);
