#pragma once

#include <QString>

class ContestoCaricamentoRend;

// The client companies of the final-report load: the file `percorso` (full
// path, the program folder's "aziendecorsi.txt"; 24 fields a line, each line
// without blanks at its ends) through the dossier loader's procedure
// (services/ClientCompanyLoader.h: the work copy AziendeCorsi_Provvi, the
// questions "Aggiornamento Aziende Committenti", the three stage rows), with
// the final report's differences: its progress and caption, an empty field
// 12 fails like 11 and 13, and a normal reload (g_ModoAggiornaRendiconti
// empty) empties the companies' CofRedditoAllievi and AltroCof on update
// while the keep reload leaves them. `tabella` is not used.
// True when applied, empty, refused (final report transmitted) or declined;
// on false nothing changed and ErroreCaricamento is "AggAziendeCorsi - " +
// number + " - " + description (an error of either variation check
// included). No retry.
bool AggAziendeCorsi(ContestoCaricamentoRend& contesto, const QString& percorso, const QString& tabella);

// The consuntivo-stage figures of a transmitted consuntivo's companies: the
// file `nomeFile` of the program folder ("R140_ATT_AZI.txt") into the
// stage-40 rows of `tabella` (AziendeCorsi) found by IdAttivita (field 2),
// AzIpAddress (12), AzCodice (13), AzCompSubCodice (17): Dimensioni (5),
// ContribPubblico, ContribPrivato, CostoTotale (6 to 8, a point for
// decimals), NumDipendenti (14, when not empty), NumAllievi (15),
// PercMinPrivato (19), CofRedditoAllievi and AltroCof (26, 27, when not
// empty). A company without its stage-40 row refuses the whole file: the
// message "Caricamento Dati Aziende-Corsi." and false, ErroreCaricamento
// untouched. So does a line of another dossier's activity, as the
// re-download refuses it (RegolaAttivitaRicarica). On an error false with "CaricaAttAziR140 - " + number + " - " +
// description; nothing changed. In the "DEBUG" run mode a failure shows that
// text and runs the load again (bounded).
bool CaricaAttAziR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella);
