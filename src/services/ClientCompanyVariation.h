#pragma once

#include <QString>

namespace kl {
class Recordset;
}

// The checks the client-company loader asks when the local database holds
// as many approved companies of the dossier as the download: a company is
// matched by IdAttivita, AzIpAddress, AzCodice and AzCompSubCodice.

// The match condition of the company of the current row of `rs`
// ("IdAttivita = 1 AND AzIpAddress = 'x' AND AzCodice = 2 AND
// AzCompSubCodice = 3"); the text value passed as a literal.
QString CriterioChiaveAzienda(kl::Recordset& rs);

// True when a row of AziendeCorsi_Provvi has no row of AziendeCorsi with its
// company key, whatever the stage and dossier. Errors reach the caller.
bool EsistonoAziendeNuove();

// True when a row of AziendeCorsi of stage 18 and of the dossier (all its
// activities) has no row of AziendeCorsi_Provvi with its company key. Works
// on the snapshot table TempAziendeCorsi, dropped (and a leftover dropped
// first) by the check itself. An error shows its number, " - " and
// description and is raised again: a check that could not answer must not
// read as "nothing changed".
bool EsistonoAziendeNonPiuPresenti(const QString& AnnGest, const QString& NumPratica);

// Creates TempAziendeCorsi afresh (a leftover dropped first) as a copy of
// the dossier's stage-18 rows of AziendeCorsi, and drops it.
void CreaInstantaneaAziende(const QString& AnnGest, const QString& NumPratica);
void EliminaInstantaneaAziende();
