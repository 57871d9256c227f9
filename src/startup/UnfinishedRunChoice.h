#pragma once

#include "maintenance/UnfinishedRunRecord.h"

namespace kl::db {
class FileHold;
}

// What a start does with a run's record that names whole copies: the one
// table of the receipts database's state against the record's.

// The receipts database as the start finds it, beside the run's record and
// its copy.
enum class StatoRicevute {
    Mancante,                // no file: nothing in it to lose
    UgualeAllaCopia,         // its copy byte for byte: untouched since the copy, or put back by a restore already begun
    ComeLasciata,            // the change counter the run recorded before its first commit or after a restore
    CommitDellaCorsa,        // commits past the record, the last carrying the run's mark with nothing after it:
                             // the run's own
    Illeggibile,             // SQLite cannot read it (a damaged header or schema, a file cut short): nobody has
                             // committed into it since
    SenzaCommitDellaCorsa,   // changed since, but its last commit mark is its copy's: no marked commit came
                             // after the copy, so none of the run's (every commit of the run is marked), and
                             // the file holds nothing of the run, only others' work
    UltimoCommitDellaCorsa,  // the run's last commit is in its file (MarcaUltimoCommitCorsa: the receipts
                             // database's last mark, or the local database's with nothing after it, the receipts
                             // database's last mark then the run's): the pair is at the run's end, with others'
                             // commits to the receipts database after it, if any
    Cambiata,                // anything else: somebody else has committed to it after the run's own commits
                             // (or the file cannot say whose they are)
};

// The record: this version's, with the counter, or the previous version's,
// without it; or this version's once the receipts database was put back
// from its copy (the counter then the copy's), the local one still to go.
enum class FormaRegistro { ConContatore, SenzaContatore, RicevuteGiaRipristinate };

enum class SceltaAvvio {
    RipristinaEntrambe,            // both copies put back
    AccantonaERipristinaEntrambe,  // the live receipts database kept in BAD, then both copies put back
    ChiediComeProcedere,           // the receipts database holds both the run's commits and others' after them:
                                   // the user is told what each way keeps and loses and chooses (as it is now;
                                   // both copies back, the live file kept in BAD; or nothing until next start)
    ChiediSenzaContatore,          // the previous version's record cannot tell whose the changes are: the
                                   // same choice, told why
    RipristinaSoloLocale,          // the receipts database holds nothing of the run, only others' work (back
                                   // already, or never committed to by the run): kept; the local copy put back
    TerminataNeiFile,              // the pair is at the run's end: told so, nothing put back, the record ends
};

SceltaAvvio SceltaDellAvvio(FormaRegistro registro, StatoRicevute ricevute);

// The receipts database's state for the record `r` (its copy `r.copiaVX7310`
// whole), read through `ricevute`, the hold of `r.vx7310` that keeps others
// out until the start has acted on it. A journal left beside it by a writer
// that was killed is played back first: the file is judged as its last
// commit left it. Errors of a file that is busy or cannot be opened (3356,
// 3045, 3051...) reach the caller.
StatoRicevute StatoDelleRicevute(const RegistroCorsa& r, const kl::db::FileHold& ricevute);
