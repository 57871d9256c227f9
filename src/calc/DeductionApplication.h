#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// Hour totals of the principal course last computed by CalcolaMonteOre:
// approved (sum over its macro-courses of TotOreIter x AllieviPrevisti) and
// recognised (sum over its courses not marked "N" nor Null in Rendicontato of RiconOre x (RiconAllM +
// RiconAllF)), rounded half to even.
extern qint32 Monte_Ore_18;
extern qint32 Monte_Ore_60;
// The trainee deduction found by the last per-course recalculation.
extern double g_RapportoMonteOre;

// Computes Monte_Ore_18 and Monte_Ore_60 for the principal course within
// the current dossier and answers "I valori sono stati salvati nelle
// variabili Monte_Ore_18 e Monte_Ore_60", or "NON DETERMINABILE" (with
// Monte_Ore_60 0) when a reported course lacks its recognised hours or
// trainees. A dossier without macro-courses shows the seven-line stop
// message (information, "Chiusura automatica di sicurezza.") and ends the
// program (kl::ProgramEnded). Errors reach the caller.
QString CalcolaMonteOre(qint32 IdCorsoPrincipale);

// The trainee deduction of a principal course as a fraction: always 0.
// With the directive's trainee deduction on, it refreshes the hour totals
// first (and so can end the program as CalcolaMonteOre does).
double DecurtazioneAllieviMacrocorso(qint32 IdCorsoPrincipale);

// The amount after the activity's characteristic deductions
// (CoefficienteDecurtazioneCaratteristiche) and the trainee deduction of
// its principal course; unrounded. Errors reach the caller.
double ApplicaDecurtazioniImporto(double Importo, qint32 IdAttivita, qint32 IdCorsoPrincipale);

// The deduction in euro of the current course (the argument), with and
// without the trainee deduction; -1 when it cannot be determined, and after
// an error, shown as "Errore in OkStampaDefinitiva - Ricalcolo decurtazioni
// :<number> - <description>" (critical, "ERRORE").
double RicalcolaDecurtazioniCorso(qint32 IdAttivita);
double RicalcolaDecurtazioniCorsoSenzaAllievi(qint32 IdAttivita);

// Every reported course ("C", Rendicontato "S") of the current dossier, in
// ascending IdAttivita, made current in turn, has a stored
// ImportoDecurtazioni (not Null) within a cent of `calcolo` of its IdAttivita;
// the reading stops at the first that has not. Errors reach the caller.
bool ImportiDecurtazioniAggiornati(const std::function<double(qint32)>& calcolo);

// ImportiDecurtazioniAggiornati with the recalculation of the directive
// (with or without the trainee deduction). An error shows "<number> -
// <description>" and gives false.
bool RicalcolaDecurtazioniPratica();
