#pragma once

#include <QString>
#include <QtGlobal>

// The declared amount of an activity from the receipts database: its paid
// quote shares net of the paid credit notes (the terms of
// receipts/QuoteShareSums.h), whenever they were paid, read on g_cnVX7310 as
// the caller opened it. Errors reach the caller.
namespace dichiarazione {

// Whose shares the amount of a kind counts (g_StrutturaProgetto for a
// principal course):
//  - NonCalcolabile: "MODULOtipo82" and any kind the window does not know;
//  - Accorpato: "CORSO ACCORPATO", declared on its principal course;
//  - ConGruppo: the activity and every activity whose IdCorsoPrincipale it
//    is ("PROGETTOtipo82"; "CORSO PRINCIPALE" under a structure other than
//    "S");
//  - PrincipaleStrutturato: "CORSO PRINCIPALE" under "S": its own normal
//    shares, and its credit notes only when the receipts database's Corsi
//    holds the activity;
//  - Sola: the activity's own shares ("CORSO DI PROGETTO", "INTERVENTO
//    HANDICAP").
enum class AmbitoImporto { NonCalcolabile, Accorpato, ConGruppo, PrincipaleStrutturato, Sola };
AmbitoImporto AmbitoImportoVX7310(const QString& tipologia, const QString& strutturaProgetto);

// The net paid sum of the scope in euro, all decimals kept: 0 when no
// normal share is paid (credit notes alone are not read), possibly negative
// when paid credit notes exceed the paid shares. 0 for the two scopes that
// sum nothing.
double SommaImportoVX7310(qint32 IdAttivita, AmbitoImporto ambito);

// The receipts database's Corsi holds an activity of the dossier.
bool PraticaPresenteVX7310(const QString& NumPratica);

}  // namespace dichiarazione
