#pragma once

#include <QString>
#include <QtGlobal>

// The rules that "Conferma" of the declaration selector applies to the
// chosen list line (its text and the IdAttivita kept beside it) before the
// declaration window opens, in this order:
//  - the merge number (third piece of the line) into g_CorsoSelezParte2 and
//    the activity into g_IdAttivita; g_TipoAttivita, g_IdCorsoPadre ("I":
//    its IdCorsoPadre, else -1) and g_IdCorsoPrincipaleCorrente (merge
//    number 1 or more: its IdCorsoPrincipale, else -1) from its Corsi row;
//  - a type the directive does not report is refused (M2);
//  - under the directives of DirettivaL2OperazioniP a project one of whose
//    live editions lacks its values and hours of the period is refused (M3)
//    and no other activity is looked at further;
//  - otherwise a merged course's principal gets PreparaDichiarazioneProgetto
//    and must then have its declaration of the period (M4), and an
//    intervention's reference course must have its declaration (M5, or M6
//    naming the other dossier): of the period, or for the closing
//    declaration any closing declaration whatever its calendar year;
//  - then the notices of reduced parameters (M7, and M8 when the reduction
//    was not made under the "5.8.5." rules) are shown, and the answer is
//    True: the declaration window may open.
// Every refusal is a message (title "Selezione Attività Formativa", M3
// "Attività non ancora gestibile.") and the answer False. An activity whose
// merge number, principal (merged course) or reference course
// (intervention) is missing is refused with a message naming its line.
// Database errors reach the caller; rows PreparaDichiarazioneProgetto wrote
// stay when a later rule refuses.
bool VerificaSceltaDichiarazione(qint32 IdAttivita, const QString& riga);
