#pragma once

#include <QString>
#include <QtGlobal>

// The kind of an activity, which decides whose quote shares it answers for,
// and the quote-share totals by kind. Callers set g_TipologiaCorso to
// DescriviTipoAttivita of the activity, then ask a total for it.

// The kind label from the activity's Corsi row (main database):
//  - on an L2 directive with project operations (DirettivaL2OperazioniP):
//    "PROGETTOtipo82" when ProgrAccorp is 0, else "MODULOtipo82";
//  - otherwise by TipoAttivita: "I" "INTERVENTO HANDICAP"; "C" "CORSO
//    PRINCIPALE" when ProgrAccorp is 0, else "CORSO DI PROGETTO" under
//    g_StrutturaProgetto "S" and "CORSO ACCORPATO" under "N"; "P" or "M"
//    "PROGETTO"; anything else (Null included) the empty text.
// A merged course under any other g_StrutturaProgetto shows "Tipo di
// struttura della direttiva non gestito..." (title "KL5500") and ends the
// program. An activity missing from Corsi is 3021 for the caller.
QString DescriviTipoAttivita(qint32 IdAttivita);

// The consuntivo amount (QuotaParteEuro) of the paid quote shares, net of
// paid credit notes, of the activities that g_TipologiaCorso designates;
// each half rounded to cents (half to even) before the subtraction. On
// g_cnVX7310 as the caller left it.
double SommaQuoteParteTipologia(qint32 IdAttivita);
// The same with the recognised amount (RiconosciutoQuotaParte), not
// rounded, by its own designation rules.
double SommaRiconosciutoQuoteParteTipologia(qint32 IdAttivita);
// Which activities each total counts:
//   label                 SommaQuoteParteTipologia        SommaRiconosciuto...
//   "PROGETTO"            0 under "S", else with group    the same
//   "PROGETTOtipo82"      with group                      0 under "S", else with group
//   "MODULOtipo82"        0 under "S", else with group    (no rule: error 5)
//   "CORSO PRINCIPALE"    alone under "S", else with group the same
//   "CORSO ACCORPATO"     0                               0
//   "CORSO DI PROGETTO"   alone                           alone
//   "INTERVENTO HANDICAP" alone                           alone
// ("S": g_StrutturaProgetto.) A label with no rule - "MODULO APPRENDISTATO",
// the empty label, anything else - is AppError 5 naming the label, never an
// amount that a check would compare. Database errors reach the caller.
