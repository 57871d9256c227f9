#pragma once

#include "platform/base/Variant.h"

#include <QtGlobal>

// The section-1 work copies of the activity on screen copied into the final
// tables when the window is confirmed. Each replacement deletes the
// activity's final rows, then inserts its work rows (all columns, by name),
// in one transaction (a savepoint inside the confirmation's). The spending
// rows are copied only for the kinds (g_TipologiaCorso) that state them:
// "CORSO PRINCIPALE", "CORSO DI PROGETTO", "PROGETTO", "PROGETTOtipo82",
// "CORSO ACCORPATO", "MODULOtipo82", "INTERVENTO HANDICAP"; any other kind
// keeps its final rows. Database errors reach the caller.

// The kinds whose spending rows are copied: all those above, or only the
// four kinds of the older M-layout window ("CORSO PRINCIPALE", "CORSO DI
// PROGETTO", "CORSO ACCORPATO", "INTERVENTO HANDICAP").
enum class TipologieConSpese { Tutte, Precedenti };

// Consuntivi from Consuntivi_Provvi. A withdrawn activity only loses its
// Consuntivi and TblMaturati rows, whatever its kind.
void SalvaConsuntivi(qint32 IdAttivita, bool ritirata);
// The same on Riconosciuti and Riconosciuti_Provvi. The inserted rows carry
// the work copy's original euro amounts of a flat-rate CIF recalculation,
// so that the recalculation can still be undone once the statement is
// reopened; their reduced euro amount is empty.
void SalvaRiconosciuti(qint32 IdAttivita, bool ritirata, TipologieConSpese quali = TipologieConSpese::Tutte);

// The rideterminato rows (AnnoSolare 0, Quadrimestre 60) of Val_Att_e_Ore
// replaced by the work copy's when the rideterminato is complete (the
// riconosciuto tab enabled) and the activity is not a course merged under
// directive 13, with Corsi.RideterPubbRicon = the public rideterminato
// total rounded to cents (Null when there is none). Otherwise the final
// rows are only deleted, the work rows lose Val_Att and Ore, and
// RideterPubbRicon becomes Null.
void SalvaRideterminatoValAttOre(qint32 IdAttivita, bool completo, const kl::Variant& totalePubblicoEuro);

// The period-60 rows of TabGrdMaturatoQR replaced by the whole work table
// TabGrdMaturatoQR_Provvi when it holds rows of the activity (it holds no
// other activity's); none inserted otherwise.
void SalvaGrdMaturatoQR60(qint32 IdAttivita);

// The client companies' trainees declared for the rideterminato: the
// activity's AziendeCorsiDichiarazioni rows of AnnoSolare '0' and
// Quadrimestre 60 replaced by its period-60 work rows.
void SalvaAziendeCorsiDichiarazioni60(qint32 IdAttivita);

// The client-company split of a withdrawn activity undone: no trainees at
// consuntivo and riconosciuto (AziendeCorsi.NumAllievi of stages 40 and 60
// Null), no company maturato nor statements (TblMaturatiAziende,
// ConsuntiviAttivita, ConsuntiviAzienda, RiconosciutiAttivita,
// RiconosciutiAzienda). Runs inside the caller's transaction.
void SvuotaCommittentiRitirata(qint32 IdAttivita);

// A consuntivo changed after its riconosciuto was compiled (Certificato
// neither empty nor Null): the user is told that the recognised data stay
// but must be confirmed again, and the certification is taken back. Runs
// inside the caller's transaction.
void AnnullaCertificazioneConsuntivoModificato(qint32 IdAttivita);
