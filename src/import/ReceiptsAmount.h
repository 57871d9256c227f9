#pragma once

#include "receipts/ConnectionScope.h"
#include "platform/base/Variant.h"
#include "receipts/QuoteShareSums.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>

// The receipts connection g_cnVX7310 held for a run of amounts (one pass of
// the checks), so that the receipts database is opened once rather than
// once per row: opened shared ("MULTIUTENZA") by the first amount that
// needs it, and closed when the holder ends, however it ends. An opening
// that fails raises and leaves it to be tried again by the next amount.
// While it lives, each activity's net paid shares are read once per scope
// and kept: nothing writes the receipts database during a pass.
// What the amount's rule reads of an activity in Corsi.
struct AttivitaDelleRicevute {
    QString tipo;
    kl::Variant progrAccorp;
    kl::Variant codDiret;
    kl::Variant annGest;
};

class RicevuteAperte {
public:
    void apri();
    // QuotePagateNette through the open connection, read at the first ask.
    double quotePagateNette(qint32 IdAttivita, AmbitoQuotePagate ambito);
    // The activity as the amount reads it, kept once read (the pass does
    // not write Corsi): an activity that is missing raises its error at
    // each ask.
    const AttivitaDelleRicevute& attivita(qint32 IdAttivita);

private:
    std::optional<ConnessioneVX7310Scope> connessione_;
    QHash<std::pair<qint32, int>, double> lette_;
    QHash<qint32, AttivitaDelleRicevute> attivita_;
};

// The amount in euro that the receipts database (TenutaDoc.mdb) justifies
// for an activity of KL5500.mdb: its paid quote shares net of the paid
// credit notes (QuotePagateNette), whatever their period. The activity's
// kind decides whose shares count:
//  - a handicap intervention ("I"), a merged course under a project
//    directive (StrutturaProgetto "S"), a principal course under "S", and an
//    activity of any other type ("P", "M"): its own shares;
//  - a principal course (ProgrAccorp 0) under "N" or any other structure:
//    its own shares and those of the courses merged into it;
//  - a merged course under "N": 0, without opening the receipts database
//    (its shares count in its principal course).
// The receipts database is opened shared ("MULTIUTENZA") and closed on every
// way out, or, with `ricevute`, opened through it and left open for the
// next amount. Not rounded. Errors reach the caller: an activity missing from
// Corsi or a directive missing from Direttiva (3021), a Null structure (94),
// a receipts database that cannot be opened. A merged course under a
// structure other than "S" and "N" shows "Tipo di struttura della
// direttiva non gestito..." (critical, title "KL5500") and raises 5 with
// that text, so that the import's checks stop and offer the restore.
double CalcolaImportoVX7310ADO(qint32 IdAttivita, RicevuteAperte* ricevute = nullptr);
