#pragma once

#include "platform/base/Variant.h"

#include <QString>

// The totals of the overall data of the agreement (the working-context
// dossier: GrupOpe, Operatore, AnnGest, NumPratica; no directive filter),
// as the two read-only windows show them. The P window (g_Decentrato "P")
// splits hours into theory, practice and stage and takes its first column
// from the plan; the M window (g_Decentrato "M") takes it from the closing
// declaration (period 99).
//
// Activity types by g_StrutturaProgetto: hours "C" and "P" under "S", "C"
// under "N"; trainees "I", "C", "P" under "S", "I" and "C" under "N"; the
// expected values take every type. The consuntivo and first columns count
// the activities with Rendicontato 'S', the riconosciuto ones those with
// Certificato 'S', except the recognised expected value, summed over
// Rendicontato 'S' as its rule says.

// Where the loading writes: the text of a box and the visibility of a
// control, by control name ("Label11(8)" for an element of an array).
class ScritturaDatiComplessivi {
public:
    virtual ~ScritturaDatiComplessivi() = default;
    virtual void testo(const QString& controllo, const QString& valore) = 0;
    virtual void visibile(const QString& controllo, bool visibile) = 0;
};

// Steps 5 to 9 of the loading: the queries, then the boxes in their order
// (hours, trainees, expected value). A figure is the plain text of a double
// (Italian decimal comma, no grouping), "0" for Null or no rows; a trainee
// total is the 16-bit sum of its two boxes. A g_StrutturaProgetto other
// than "S"/"N" shows "Tipo di struttura della direttiva non gestito..."
// (critical, title "KL5500") before the first query and ends the program.
// Errors (a query, a trainee total beyond 32767: 6, an expected-value
// routine) reach the caller with the boxes already written kept.
void CaricaTotaliDatiComplessivi(bool finestraP, ScritturaDatiComplessivi& scrittura);

// LeggiValoreNumerico: 0 for Null, otherwise the value as a double (a
// conversion error reaches the caller).
void LeggiValoreNumerico(const kl::Variant& valore, double& numero);

// Stops the program unless g_StrutturaProgetto is "S" or "N" (the message
// first).
void VerificaStrutturaProgetto();
