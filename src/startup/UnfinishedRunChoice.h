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
    Mancante,          // no file: nothing in it to lose
    UgualeAllaCopia,   // its copy byte for byte: untouched since the copy, or put back by a restore already begun
    ComeLasciata,      // the change counter the run recorded before its first commit or after a restore
    CommitDellaCorsa,  // commits past the record, the last carrying the run's mark with nothing after it:
                       // the run's own
    Illeggibile,       // SQLite cannot read it (a damaged header or schema, a file cut short): nobody has
                       // committed into it since
    Cambiata,          // anything else: somebody else has committed to it since the crash
};

// The record: this version's, with the counter, or the previous version's,
// without it; or this version's once the receipts database was put back
// from its copy (the counter then the copy's), the local one still to go.
enum class FormaRegistro { ConContatore, SenzaContatore, RicevuteGiaRipristinate };

enum class SceltaAvvio {
    RipristinaEntrambe,            // both copies put back
    AccantonaERipristinaEntrambe,  // the live receipts database kept in BAD, then both copies put back
    LasciaComeSono,                // another workstation's work may be lost: nothing replaced, told why
    LasciaSenzaContatore,          // the previous version's record cannot tell: nothing replaced, told why
    RipristinaSoloLocale,          // the receipts database, back already, changed since by others: kept; the
                                   // local copy put back
};

SceltaAvvio SceltaDellAvvio(FormaRegistro registro, StatoRicevute ricevute);

// The receipts database's state for the record `r` (its copy `r.copiaVX7310`
// whole), read through `ricevute`, the hold of `r.vx7310` that keeps others
// out until the start has acted on it. A journal left beside it by a writer
// that was killed is played back first: the file is judged as its last
// commit left it. Errors of a file that is busy or cannot be opened (3356,
// 3045, 3051...) reach the caller.
StatoRicevute StatoDelleRicevute(const RegistroCorsa& r, const kl::db::FileHold& ricevute);
