#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace kl {
class Database;
}

// What the client-company window at consuntivo writes: the saving of its
// work tables, the completeness flag, the automatic compilation, the
// companies' shares and the deletion of the activity's client-company data.
// Database errors reach the caller; what runs in one transaction leaves
// nothing half-done.

// The confirmation's save, in one transaction: the activity's rows of
// ConsuntiviAttivita and ConsuntiviAzienda replaced by those of their work
// copies; each stage-40 company row of AziendeCorsi gets NumAllievi,
// ContribPubblico and ContribPrivato of its work row (AziendeCorsi40_Provvi)
// and, when one share at least is set, CostoTotale = their sum (Null when
// one is missing; kept when both are); then `completezza` runs (the checks
// made on the saved data) and its answer is written into
// Corsi.CommittentiGestiti ("S" or "N"). Returns that answer. On an error
// nothing stays written.
bool SalvaConsuntivoCommittenti(qint32 IdAttivita, const std::function<bool()>& completezza);

// The activity's rows of a final table replaced by those of its work copy
// (<table>_Provvi). Errors reach the caller, which holds the transaction.
void SostituisciDaCopia(kl::Database& db, const QString& tabella, qint32 IdAttivita);

// Corsi.CommittentiGestiti of the activity.
void AggQueryFlag(qint32 IdAttivita, const QString& flag);

// In one transaction: CommittentiGestiti and CommittentiGestitiRicon "N",
// Certificato empty; NumAllievi Null on the activity's stage-40 and
// stage-60 companies; the activity's rows of ConsuntiviAttivita,
// ConsuntiviAzienda, TblMaturatiAttivita, TblMaturatiAziende and of the
// four riconosciuto tables deleted. The companies' amounts stay.
void CancellaDatiCommittentiAttivita(qint32 IdAttivita);

// Every activity-level work row takes the approved amount of its
// macro-item (TblMaturatiAttivita); a macro-item without one is left empty.
void CompilaConsuntivoDaPreventivo(qint32 IdAttivita);

// Why the companies' shares cannot be recalculated, or nothing.
enum class OstacoloRicalcolo { Nessuno, ChiusuraMancante, AllieviMancanti };
OstacoloRicalcolo VerificaRicalcolabile(qint32 IdAttivita);
// The shares of the activity's companies calculated afresh from the work
// copies (QuotePubblichePrivate40) and copied into AziendeCorsi40_Provvi:
// ContribPubblico, ContribPrivato and CostoTotale their sum; companies
// without a share row keep theirs.
void RicalcolaQuoteAziende40(qint32 IdAttivita);
