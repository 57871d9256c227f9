#pragma once

#include <QString>

class FinestraServizi;
struct SceltaContesto;

// The period checks of the working-context window's confirmation, for a
// dossier whose final report is not transmitted and whose auditor was not
// requested: the chosen calendar year and period must fit the presentation
// rules of the declarations (PeriodoSuccessivoAmmesso). In order:
//  1. a closing declaration not started yet must be on the calendar year of
//     the central archives' date (ScaricaDataSistema on `finestra`):
//     "L'anno solare della dichiarazione di chiusura deve corrispondere
//     all'annualità corrente (<year>)." (title "Verifica anno corrente"),
//     stop; without a central date (its failure told) it stops at once;
//  2. an admissible period goes on;
//  3. a period not admissible and without values is refused ("Controllo
//     coerenza periodo"), stop;
//  4. one that holds a declaration is told as transmitted or printed (go
//     on) or neither, when the automatic move of the declaration to the
//     year the rules require (the management year; the year before for
//     period 3; the central date's year for the closing one) is offered:
//     refused when that period is transmitted (later periods transmitted,
//     or the central archives - VerificaPeriodoNonTrasmesso - do not say
//     "not transmitted"), stop; else SpostaAnnoSolareDPS99, and on success
//     "Operazione di aggiornamento completata." and `scelta.annoSolare`
//     becomes the new year. A closing declaration whose target year could
//     not be read (the failure has been told) is not offered the move and
//     goes on.
// True: the confirmation goes on; False: it stops.
bool ControlliPeriodoSelezion(SceltaContesto& scelta, FinestraServizi& finestra);

// The later periods of a dossier already transmitted (Trasmessi of the
// operator g_GrupOpe/g_Operatore, the directive, year and dossier): for each,
// by calendar year then period, a line break, the year, " - " and the
// period ("CHIUSURA" for "C"); later means a greater calendar year, or the
// same year and a greater period, both compared as text. "C" gives the
// empty text without reading anything. When nothing is transmitted but a
// later period is printed (Stampati), "Si fa notare che risulta essere
// stata stampata ma non ancora trasmessa la dichiarazione di un periodo
// successivo." ... (title "Avviso.") and the empty text. A database error
// shows "Errore durante la verifica dei periodi stampati e trasmessi"
// (title "EsistePeriodoSuccessivoSelez") and gives the empty text.
QString EsistePeriodoSuccessivoSelez(int CodDiret, const QString& AnnGest, const QString& NumPratica,
                                     const QString& AnnoSolare, const QString& Quadrimestre);
