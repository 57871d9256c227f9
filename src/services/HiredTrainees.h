#pragma once

#include "services/ServiceProtocol.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The region's hired-trainees service: for one activity, the number of its
// trainees hired after the course, which directive 3 counts as the
// expected value recognised. KL5500.ini, section "CONNESSIONE": key
// DATIASSUNZIONI (the service), posted through SERVIZIOPONTE with the body
// "<service URL>?v_IdAttivita=<id>" and the protocol's three header lines.
// With the command line exactly "DEBUG" the user picks the database first
// (P, A, B or C; an empty answer or Cancel stops the download): a test
// database takes the URL under the same key of section "scaricoTEST", its
// "KL5500test" becoming "KL5500" and the letter; the bridge stays that of
// "CONNESSIONE".
//
// The reply is one record line: field 1 the activity, field 2 the number;
// later fields are ignored.

// The reply's fields, in order: the columns of Corsi that they stand for
// (the riconosciuto's save stores the number as the activity's RiconVA).
inline constexpr std::array<const char16_t*, 2> kTracciatoAssunzioni{u"IdAttivita", u"RiconVA"};

enum class EsitoAssunzioni {
    // The activity's record with a number: the number is in `numero`, and
    // "Il numero di allievi assunti è stato aggiornato." was shown.
    Aggiornato,
    // A reply accepted but not usable (another activity's record, no
    // number, no record line, nothing): told, a refused field named on a
    // line of its own after the first; the number shown stays.
    NonUtilizzabile,
    // A server's HTML page: told, and the page opened (ErrServer.html in
    // the program folder); the number shown stays.
    PaginaServer,
    // A service refusal ("ERRORE:" in any case) or a transfer that did not
    // complete (after the transfer-error message of the window's state
    // handler): told; the number shown must be emptied.
    NonAcquisito,
    // Nothing asked: the database choice cancelled, or a URL missing from
    // KL5500.ini (told, naming the section and key).
    NonRichiesto,
};

struct ScaricoAssunzioni {
    EsitoAssunzioni esito = EsitoAssunzioni::NonRichiesto;
    QString numero;  // field 2's count in plain digits, for Aggiornato
};

// The number of an accepted reply: field 2, a count from 0 to 32767 (the
// range of RiconVA, an Integer: ConteggioDiRisposta) written back in plain
// digits, when the reply is the record line of the activity (field 1 the
// activity's number, InteroDiRisposta); otherwise no number, and for a
// record line the field refused (its name as the message gives it, its
// text, and why).
struct LetturaAssunzioni {
    QString numero;
    QString campo;
    QString testo;
    QString motivo;
};
LetturaAssunzioni LeggiAssunzioniDaRisposta(const QString& risposta, qint32 IdAttivita);

// Its number alone; empty when none was read.
QString NumeroAssunzioniDaRisposta(const QString& risposta, qint32 IdAttivita);

// One download through the window's transfer object (whose state handler
// is GestisciStatoTrasferimento), waiting, yielding, until it ends (at the
// latest at the transfer object's time limit). The hourglass shows
// meanwhile; the normal pointer comes back in every case. Errors of the
// settings or of the transfer object reach the caller.
ScaricoAssunzioni ScaricaNumeroAssunzioni(FinestraServizi& finestra, qint32 IdAttivita);
