#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// The record of a run that changes both databases (KL5500.mdb and the
// receipts database) in more than one transaction: the two files cannot
// share a transaction, so a crash or a power cut in the middle of such a
// run leaves them half loaded. Each run copies both files first; the record
// names those copies and the live files, and is on the disk before the
// run's first change and gone once the run has ended (completed, or both
// files put back). A start that finds it puts both files back from the
// copies before anything opens them.
//
// The record is a small UTF-8 text file of the program folder, written
// under a temporary name, flushed to the disk and renamed into place (the
// folder is flushed too), so that it is either whole or absent.

// The runs that leave a record: their mark is part of their copies' names.
enum class CorsaDueBasiDati {
    ScaricoDPS99,      // the closing declaration's download ("acqDPS99")
    ScaricoR140,       // the transmitted consuntivo's re-download ("acqR140")
    CorrezioneCIF40,   // the start-up correction of the flat-rate CIF shares ("CIF_40_")
    RiallineamentoCIF  // the realignment of the flat-rate CIF shares: the receipts database alone, its copy
                       // "KL5500<date>_TenutaDoc.mdb"; no local copy
};

// How far the run has gone, as its record says.
enum class StatoCorsa {
    InCorso,               // changing the databases, or putting them back
    RicevuteRipristinate,  // the receipts database is back from its copy; the local one is still to be put back
    Terminata,             // ended with both databases consistent: only its last box was still to be shown
    RipristinoDellaCorsa,  // the run puts its copies back after its last commit was on its way: that commit,
                           // if it is in its file, is no end of the run
};

struct RegistroCorsa {
    CorsaDueBasiDati corsa = CorsaDueBasiDati::ScaricoDPS99;
    QString pratica;      // g_NumPratica, as it enters the copies' names through SostituisciBarre
    QString kl5500;       // the live local database
    QString copiaKL5500;  // its copy made by the run; empty for a run that changes the receipts database alone
    QString vx7310;       // the live receipts database
    QString copiaVX7310;  // its copy made by the run
    // The receipts database's file change counter as the run's last
    // recorded commit (or a restore of the copy) left it: other workstations may open the file once
    // the run's process is gone, and a start puts the copy back only over
    // the file as the run left it. Nothing in a record of the previous
    // version, which did not hold it.
    std::optional<quint32> contatoreVX7310 = std::nullopt;
    // Only a record that holds the counter says more than InCorso.
    StatoCorsa stato = StatoCorsa::InCorso;

    bool operator==(const RegistroCorsa&) const = default;
};

// Where the record lives: "KL5500-OperazioneInCorso.txt" of the program
// folder.
QString FileRegistroCorsa();

// The run's mark in the record ("acqDPS99", "acqR140", "CIF_40",
// "riallineamentoCIF").
QString SiglaCorsa(CorsaDueBasiDati corsa);

// What the user is told the run was, for "... per la pratica N non è
// terminato": "Lo scarico dei dati della DPS di chiusura", "Lo scarico dei
// dati di Consuntivo", "La correzione automatica del Consuntivo", "Il
// riallineamento delle quote parte CIF a forfait".
QString DescrizioneCorsa(CorsaDueBasiDati corsa);

// Who the run's commits to the receipts database are marked as
// (kl::db::markCommits): the name of its receipts copy, which names the
// dossier, the run and the second it began.
QString MarcaCorsa(const RegistroCorsa& registro);

// Who the run's last commit is marked as, in the database file it goes to:
// its mark with " ultimo" after it. That commit carrying it proves the run's
// last change made, and every change before it.
QString MarcaUltimoCommitCorsa(const RegistroCorsa& registro);

// The record's bytes (the previous version's nine lines when it holds no
// counter; a line "stato=" after the counter when the run is past InCorso).
QByteArray TestoRegistroCorsa(const RegistroCorsa& registro);

// The record read back, strictly: exactly the lines TestoRegistroCorsa
// writes, in its order, each once, with a known run, values without
// control characters, and absolute clean paths (the local copy empty for,
// and only for, the realignment); or exactly the nine lines
// of the previous version ("versione=1", no counter), which the previous
// build left. What is not so gives nothing and `errore` says why (in
// Italian, for the user).
std::optional<RegistroCorsa> LeggiRegistroCorsa(QByteArrayView testo, QString* errore);

// The longest record read: anything larger is not one.
inline constexpr qsizetype kMassimoRegistroCorsa = 16 * 1024;

// Whether the record may be acted on at a start whose program folder is
// `cartellaProgramma`, whose local database is `kl5500` and whose
// configured receipts database is `vx7310`: the live files are exactly
// those, and each copy is a file (not a link) named as the run names its
// copies for that dossier (NomeCopiaScarico, or the correction's "CIF_40_"
// names), in the folder where the run puts it (the local copy in the
// program folder; the receipts copy beside the receipts database for the
// downloads, in the program folder for the correction). A live file is the
// same when its path, written another way, reaches the same file (a linked
// folder, another mount of the share). Empty when it may; otherwise why
// not. With `copieMancanti`, a copy named and placed as the run makes it
// with nothing at its name (removed by hand, moved) is no refusal: it is
// listed there.
QString ControllaRegistroCorsa(const RegistroCorsa& registro, const QString& cartellaProgramma, const QString& kl5500,
                               const QString& vx7310, QStringList* copieMancanti = nullptr);

// Writes the record of a run that has made its copies and is about to
// change the databases, each path as the program reaches it, absolute, with
// the receipts database's change counter read now (`contatoreVX7310` and
// `stato` are not taken from `registro`). A record already on the disk is
// never replaced: it names the only copies of a run that did not end
// (AvvisoCorsaNonTerminata), so the call raises 58 and writes nothing. From then on every commit of this process to the
// receipts database carries the run's mark (MarcaCorsa), so that a start
// after a crash between a commit and the record's update knows the commit
// as the run's own; the local database's counter is followed, so that the
// run's last commit, if it goes there, carries its last mark
// (UltimoCommitCorsa). Errors (70, the file or the folder cannot be
// written; the layer's when the counter cannot be read) reach the caller,
// who has changed nothing yet. The record is the run in progress until
// ConcludiCorsa.
void RegistraCorsa(const RegistroCorsa& registro);

// After each commit of the run in progress to the receipts database: the
// record is written again when the file's change counter has moved and the
// run's commits are no longer marked (after FineModificheCorsa: a restore
// brought the counter back). While they are marked the last commit's mark
// proves the file as the run left it, and the record stays as it is.
// Nothing without a run in progress. Errors reach the caller, as
// RegistraCorsa's.
void AggiornaRegistroCorsa();

// The next commit of the run in progress to `baseDati` (its local or its
// receipts database) is its last change of either file: it carries
// MarcaUltimoCommitCorsa instead of the run's mark, in its own transaction,
// so that a start after a crash between that commit and TerminaCorsa finds
// the pair at the run's end, proven by the file itself, with no write of the
// record. The run calls it only where nothing after that commit may still
// undo the run. Nothing without a run in progress.
void UltimoCommitCorsa(const QString& baseDati);

// True when a record stands on the disk: a run that did not end, which the
// start left in place or whose own restore failed in this process. Then
// the user is told why (exclamation box, "Operazione sulle basi dati non
// terminata"), and no run that changes the databases may start: it would
// make new copies over a pair that is not as before the first run, and its
// record would take the place of the one naming the first copies.
bool CorsaNonTerminataPresente();
void AvvisoCorsaNonTerminata();
// Both: true (and told) when a run must not start.
bool CorsaNonTerminataImpedisce();

// The run in progress has made its last change and is putting the copies
// back: the commits to the receipts database are no longer its own, so they
// no longer carry its mark (a start after a crash then keeps the copies out
// of any of them). A run that had announced its last commit
// (UltimoCommitCorsa) has the record say RipristinoDellaCorsa first, so that
// a start never takes that commit for the run's end (a record that cannot be
// written is logged). The record stays until ConcludiCorsa; a restore that
// stops half way leaves the receipts database equal to its copy, which the
// next start carries on from.
void FineModificheCorsa();

// A start has put the receipts database of the record `registro` back from
// its copy: the record on the disk is written again with the counter of the
// file now there, which went back with it, and the state
// RicevuteRipristinate, so that commits of others from now on are never
// taken for the file as the run left it, and a later start puts back only
// what is still to be put back. No run is in progress and nothing is
// marked. Errors as RegistraCorsa's.
void RegistraRicevuteRipristinate(const RegistroCorsa& registro);

// The same for the run in progress, which has put its receipts copy back
// itself (nothing without a run in progress).
void RicevuteRipristinateDallaCorsa();

// The run in progress has ended with both databases consistent and is about
// to tell the user: the record says so (Terminata), so that a crash before
// the box has gone is told by the next start instead of being lost. Its
// commits are no longer marked. A record that cannot be written is logged:
// the run's end is then told by its box alone. ConcludiCorsa follows the box.
void TerminaCorsa();

// The run in progress ends with its databases not put back (its restore
// failed): its record stays on the disk, naming the copies the next start
// puts back; its commits are no longer marked and no run is in progress, so
// that no later run of this process takes the record for its own.
void LasciaRegistroCorsa();

// The run has ended with both databases consistent (completed, or put back
// from the copies): its record goes, its commits are no longer marked (the
// mark's one row stays in the receipts database, where only the next run's
// replaces it), and no run is in progress. When it cannot be removed the user is
// told (critical icon), since the next start would put the copies back.
// Nothing without a run of this process in progress: a record left by
// another run is never removed by a run that could not start. A record on
// the disk that names another run or other copies than the run in progress
// stays too (as LasciaRegistroCorsa).
void ConcludiCorsa();

// The start has resolved the record on the disk (both files put back, or
// the end told): it goes as ConcludiCorsa removes it.
void RimuoviRegistroCorsa();
