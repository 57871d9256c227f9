#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

struct R1PageState;

// The approved macro-item totals (TblMaturati, as QryMacrovoci shows them)
// that an R/1 page prints, rebuilt from the approved budget
// (RicostruisciPreventiviMacrovoci) before the page reads them, so that the
// page prints the dossier's own figures whatever ran before it. An activity
// is rebuilt once per print run (R1PageState::PreventiviRicostruiti), so a
// missing macro-item mapping is told once; the page then goes on with what
// the tables hold. Database errors reach the caller.

// The activities given, in their order; g_IdAttivita gets back its value.
void RicostruisciPreventiviAttivita(R1PageState& stato, const std::vector<qint32>& attivita);

// Every activity that `selezioneIdAttivita` lists (a SELECT whose first
// column is an IdAttivita), as above.
void RicostruisciPreventiviAttivita(R1PageState& stato, const QString& selezioneIdAttivita);

// The course and, for a page that sums its project (`conProgetto`), the "C"
// and "P" activities whose IdCorsoPrincipale is the course. The course's own
// totals are rebuilt last and g_IdAttivita is left on it.
void RicostruisciPreventiviCorso(R1PageState& stato, qint32 idAttivita, bool conProgetto);

// The reported activities (Rendicontato "S") of the working context's
// dossier (GrupOpe, Operatore, AnnGest, NumPratica), whose sums the
// overall-data pages print.
void RicostruisciPreventiviPratica(R1PageState& stato);
