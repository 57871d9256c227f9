#pragma once

// The looks at the printed (Stampati) and transmitted (Trasmessi)
// declarations of the working-context dossier (group, operator, directive,
// management year, dossier) that the declaration window asks. Both tables
// keep the year and the period as texts, the closing as "C", so periods
// compare as texts: "C" after every digit, a closing of the same year
// counting as a later period than any periodic one. They only read.

// A later period of the dossier (a greater year, or the same year and a
// greater period) was transmitted; False for the closing (g_Quadrimestre
// "C") without looking. Errors reach the caller.
bool EsistePeriodoSuccessivoTrasmessoLoad();

// The working-context period (g_AnnoSolare, g_Quadrimestre: the closing
// included) of the dossier was transmitted. Errors reach the caller.
bool PeriodoTrasmesso();

// Whether the declared amount must not be recomputed: False for the
// closing at once; otherwise the first look that finds a row decides: a
// later transmission refuses ("... per un periodo successivo." /
// "Impossibile procedere.", title "Calcolo non effettuabile.", critical
// icon: True); a transmission of this period, a print of a later period
// and a print of this period each ask to go on (OK and Cancel: True on
// Cancel). A database error shows "Errore durante la verifica dei periodi
// stampati e trasmessi" (title "EsistePeriodoSuccessivoTrasmessoCalcolo")
// and gives True: periods that could not be read never let the amount be
// recomputed.
bool EsistePeriodoSuccessivoTrasmessoCalcolo();

// The notice of a later period already transmitted: "E' già stata tarsmessa
// una dichiarazione successiva al periodo selezionato." and that nothing
// can be changed (title "Controlli cronologici.", information icon).
void AvvisoPeriodoSuccessivoTrasmesso();
