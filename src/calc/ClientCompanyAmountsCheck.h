#pragma once

// Before the R/1 of a self-certified dossier is printed: the recognised
// public and private amounts of the client companies (AziendeCorsi, stage
// 60) still agree, exactly, with a fresh calculation. For each reported
// activity of g_NumPratica and g_AnnGest (under a project-structured
// directive only the merged ones of the reported types) whose CodPercorso
// is present and not 3 (voucher): the consuntivo split into
// QuotePubblichePrivate40, the riconosciuto split from it into
// QuotePubblichePrivate60, then the comparison. The activities that differ
// are listed in "Per le seguenti attività l'importo ricalcolato
// differisce. ..." (critical, "Verifica Importi Pubblici e Privati
// Committenti") and the result is false; the share tables keep the last
// activity's calculation. Errors are not trapped: they reach the caller.
bool VerificaImportiPubbliciPrivatiCommittenti();
