#pragma once

#include <QString>

#include <optional>

class FinestraCaricamento;

// The load of a dossier into a database that holds one already, or the
// first installation's into the empty one.
enum class CaricamentoPratica { Aggiornamento, PrimaInstallazione };

// Applies the downloaded files of one dossier (kl_oper.txt, kl_compo.txt,
// kl_corsi.txt, kl_spese.txt, kl_AziendeCorsi.txt, kl_CodiceCUP.txt of the
// program folder) to KL5500.mdb as one unit of work. g_dbKL5500 must be open
// on it; it is closed on return, whatever the result.
//
// The database is copied to Kl5500.old and reopened with the same options;
// then AggOperatore, AggComponenti, AggCorsi, CaricaTempSpeseNew, AggSpese,
// AggAziendeCorsi and AggCodiceCUP run, in this order, inside one
// transaction, the first failure (a false result or a thrown error) ending
// the run.
//
// Commit (the transaction is committed when the seventh step succeeds): the
// approved expenses the download no longer holds are reported (messages
// "Controllo variazioni spesa" and "Elenco spese da rimuovere.") and, when
// the dossier has neither an auditor request nor a transmitted declaration,
// their removal is offered ("Cancellazione spese non più presenti.": Yes
// runs CancellaSpeseNonPiuPreviste, No shows "Variazioni nelle spese
// approvate"); the files move to CAR as ".car"; the 13-2005 apprenticeship
// check runs on kl_ribaltAPP.txt, which then moves to CAR too; Kl5500.old
// is deleted; the course loader's findings are told ("Caricamento
// Pratica"). True.
//
// Rollback: the transaction is undone, the critical message "L'
// aggiornamento della base dati non è andato a buon fine, ..." with
// ErroreCaricamento is shown, the database is kept as BAD\kl5500.bad and
// Kl5500.old is put back in place of KL5500.mdb (a copy renamed into place:
// the folder never lacks KL5500.mdb), and the six files move to BAD as
// ".bad" (kl_ribaltAPP.txt stays). False.
//
// An error while closing, copying or reopening the database before the load
// reaches the caller, the database reopened when it can be. The end of the
// program passes through with the transaction undone and the files pending.
//
// A first installation's load (`tipo`) marks its commit as such and, once
// committed, keeps Kl5500.old until the installation has ended
// (ConcludiPrimaInstallazione), so that a start after a crash meanwhile
// carries the installation on.
bool CaricaPraticaScaricata(FinestraCaricamento& finestra, CaricamentoPratica tipo = CaricamentoPratica::Aggiornamento);

// A load that committed and was stopped (a crash, a power cut) before it
// ended leaves Kl5500.old beside the database, which holds the whole load:
// its commit carries a mark naming the copy's change counter. Found so, the
// load is carried on from its commit as it goes on (the check of the
// expenses no longer foreseen, when no file was filed yet; the files filed
// into CAR, the 13-2005 check, Kl5500.old deleted), never loaded a second
// time; which load it was is returned. A first installation's keeps
// Kl5500.old: the caller ends the installation, then calls
// ConcludiPrimaInstallazione. g_dbKL5500 is open and is reopened. Without
// Kl5500.old, or when the load did not commit, nothing is done: nothing is
// returned. Errors of the carrying on reach the caller.
std::optional<CaricamentoPratica> ProseguiCaricamentoInterrotto(FinestraCaricamento& finestra);

// The first installation has ended (its preselection committed): the load's
// copy Kl5500.old goes. Errors (70) reach the caller.
void ConcludiPrimaInstallazione();

// Opens KL5500.mdb of the program folder (g_PathMdb) into g_dbKL5500
// exclusively, with the password of the settings (section "BaseDati", key
// "Password"), as the start-up opens it. Errors reach the caller.
void RiapriBaseDatiKL5500();
