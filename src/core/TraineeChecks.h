#pragma once

#include <QString>
#include <QtGlobal>

// What the final report of the working-context dossier (g_NumPratica) must
// hold about trainees, macro-courses and the deductions of its
// characteristics, and whether its release-of-balance report was stored.

// The reported courses (Rendicontato "S") left without reportable trainees
// (AllieviRendicontabili 0 or Null), each entry a line break and the
// IdAttivita; courses of the admitted relation ("C" with TipoRapporto "IN")
// and excluded actions (AttivitaAzioneEsclusa) are left out. Empty when the
// directive does not require the number. Errors reach the caller.
QString VerificaAllieviRendicontabili();

// The activity is a course ("C") whose TipoRapporto is "IN". Errors reach
// the caller.
bool AttivitaTipoRapportoAmmesso(qint32 IdAttivita);

// No macro-course of the dossier lacks Consuntivi rows while one of its
// courses has some, and likewise for Riconosciuti. No message; errors reach
// the caller.
bool VerificaMacrocorsiConsuntivati();

// The validated characteristics of the dossier's reported activities that
// carry a deduction for the dossier's province (g_ProvPratica), or for any
// province, all have their certified answer. True without deduction rows
// for the province in the directive year. When False, unless silenzioso,
// shows the "Priorità e Decurtazioni" message (title "Compilazione non
// completa", critical icon). Errors reach the caller.
bool VerificaCaratteristicheDecurtazioni(bool silenzioso);

// VerbaleSvincoloSaldo holds a row of the dossier. An error reading the
// table is shown (title "Errore " and its number) and ends the program.
bool VerificaVerbaleSvincoloSaldo();
