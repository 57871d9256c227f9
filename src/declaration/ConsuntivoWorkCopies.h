#pragma once

#include <QString>
#include <QtGlobal>

// The work copies of an activity's client-company consuntivo:
// ConsuntiviAttivita_Provvi (one row per activity-level macro-item) and
// ConsuntiviAzienda_Provvi (one per company and company-level macro-item),
// which the client-company window edits and its confirmation copies into
// the final tables; and their riconosciuto twins RiconosciutiAttivita_Provvi
// and RiconosciutiAzienda_Provvi (from RiconosciutiAttivita and
// RiconosciutiAzienda, the companies of stage 60). They hold one activity at a time: each preparation
// empties them whole. Database errors reach the caller; each preparation is
// one transaction, so a failure leaves the copy as it was.

// A consuntivo by client company was saved for the activity (a row of
// ConsuntiviAttivita): the work copies are then prepared in mode
// "Modifica", otherwise in mode "Inserisci".
bool ConsuntivoCommittentiSalvato(qint32 IdAttivita);

// "Inserisci": one row per macro-item of QryMacrovociAttivita of the
// activity, IdCorsoPrincipale from Corsi, TotaleSpesa empty. "Modifica":
// the activity's rows of ConsuntiviAttivita.
void PreparaConsuntiviAttivitaProvvi(qint32 IdAttivita, const QString& modo);
// "Inserisci": every stage-40 company of the activity gets one row per
// macro-item of QryMacrovociAziende, TotaleSpesa empty. "Modifica": the
// activity's rows of ConsuntiviAzienda.
void PreparaConsuntiviAziendaProvvi(qint32 IdAttivita, const QString& modo);

// The same for the riconosciuto: saved when RiconosciutiAttivita holds the
// activity; the company rows of mode "Inserisci" from stage 60.
bool RiconosciutoCommittentiSalvato(qint32 IdAttivita);
void PreparaRiconosciutiAttivitaProvvi(qint32 IdAttivita, const QString& modo);
void PreparaRiconosciutiAziendaProvvi(qint32 IdAttivita, const QString& modo);

// The sum of TotaleSpesa over the activity's rows of a table or query whose
// Concorre_Calcolo is "S" (an empty amount counts 0; no rows give 0).
double SommaTotaleSpesa(qint32 IdAttivita, const QString& sorgente);

// Empties the window's work tables when it closes: ConsuntiviAttivita_Provvi,
// ConsuntiviAzienda_Provvi, TblMaturatiParzialiAttivita,
// TblMaturatiParzialiAziende (AziendeCorsi40_Provvi is kept until the next
// opening rebuilds it).
void SvuotaTabelleLavoroConsuntivoCommittenti();
