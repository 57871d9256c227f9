#pragma once

#include <QString>
#include <QtGlobal>

// The work tables of the client-company window at riconosciuto, beside the
// consuntivo and riconosciuto copies of declaration/ConsuntivoWorkCopies.h
// and the company copies of declaration/ClientCompanyWorkTable.h (taken
// here in the order of the company key). Database errors reach the caller.

// The activity's section-1 riconosciuto was recorded: table Riconosciuti
// holds a row of it. Only then are the riconosciuto copies and the stage-60
// company copy built.
bool EsisteRiconosciutoAttivita(qint32 IdAttivita);

// One transaction: the trainees of the activity's stage-60 AziendeCorsi
// rows brought up to date from their period-60 declaration rows
// (AziendeCorsiDichiarazioni, Quadrimestre 60; the final table is written
// at every opening, saved or not), then AziendeCorsi60_Provvi made again
// from stage 60 in the order of the company key.
void CreaAziendeCorsi60ProvviRiconosciuto(qint32 IdAttivita);

// AziendeCorsi40_Provvi holds more than one company of the activity.
bool EsistonoPiuAziende(qint32 IdAttivita);

// The closing of the window, in one transaction: every row of the
// riconosciuto copies RiconosciutiAttivita_Provvi, RiconosciutiAzienda_Provvi
// and of the partial maturato tables TblMaturatiParzialiAttivita,
// TblMaturatiParzialiAziende deleted; the consuntivo copies and the
// company copies stay until the next opening rebuilds them.
void SvuotaCopieRiconosciuto();

// The companies' rideterminato: the sum of Tot_SpesaPieno of the
// activity's period-60 rows of TabGrdMaturatoQR whose item is mapped in
// Cdc_Ms_Azienda under the working-context directive and year (0 without
// any).
double TotaleRideterminatoAziende(qint32 IdAttivita);
