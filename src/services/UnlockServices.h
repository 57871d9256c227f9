#pragma once

#include "core/ReplyFields.h"

#include <QString>

class FinestraServizi;

// The unlock requests of a dossier on the central archive: the read service
// SBLOCCOR1LEGGI gives the latest request as one record line, the write
// service SBLOCCOR1SCRIVI registers a new request or changes the state of
// one. Both are bridge services bound to the identity (Brina2; an empty one
// shows "Autenticazione non riuscita" and nothing is posted), with the
// test-database choice when the command line is exactly "DEBUG": the read's
// test twin is "SBLOCCOR1LEGGItest", the write's "SBLOCCOR1SCRIVI" (section
// "scaricoTEST", the production name).
//
// Each value of the query, the identity included, goes as it is but for
// "&", "=", "%" and "#", percent-encoded (the services decode them), so
// that no value can add or change a key.
//
// A call shows the window's wait panel and the busy pointer, and takes them
// away on every way out. A reply is accepted when the transfer completed,
// the upper-cased reply holds no "ERRORE:" and the reply holds neither
// "ERRORE nel collegamento." nor "<H"/"<h"; one not accepted gets the
// protocol's failure report (RapportoFallimento) and the call fails. An
// unexpected error (a read reply of more than 51 fields among them) shows
// "Errore in 'LeggiRecordCentrale': " description " - " number (title
// "Viduv KORAL55", critical icon; both calls show this text) and the call
// fails; in the "DEBUG" run mode "Resume" offers the call again, a bounded
// number of times.

// The dossier's latest request as the read service gives it (fields 2 to 7
// of its record; field 1 is not read). All empty when the dossier has no
// request.
struct RecordSbloccoCentrale {
    QString DataRichiesta;  // "dd/mm/yyyy"
    QString Tipologia;      // "CO", "RE" or "RC"
    QString Stato;          // "1" to "5"
    QString DataOdierna;    // the central side's current date, "dd/mm/yyyy"
    QString DataSblocco;    // empty while not unlocked
    QString Motivazione;
};

// The state of a read record as the unlock gate and the unlock window both
// read it: one of the five ("1" to "5"), blanks around dropped. An empty
// state is refused with the reader's own reason, any other with "non è uno
// stato della richiesta".
CampoLetto<QString> StatoSbloccoLetto(const QString& testo);
// The line naming a field of a read record that cannot be taken as received
// (RigaCampoRifiutato, service SBLOCCOR1LEGGI).
QString RigaCampoSblocco(const QString& campo, const QString& testo, const QString& motivo);

// How a caller's calls differ: the definitive print's gate asks no test
// database and writes no motivation key.
struct OpzioniServiziSblocco {
    // The test-database choice of the command line "DEBUG"; without it the
    // production services in every run.
    bool sceltaDatabase = true;
    // The write's query carries "motivo" (before brina_id).
    bool conMotivo = true;
};

// Reads the request of g_NumPratica (query gruppo, codice, pratica,
// brina_id). True when a reply was accepted: the record is then replaced
// whole by the reply's fields; a failed read leaves it as it was.
bool LeggiRecordCentrale(FinestraServizi& finestra, RecordSbloccoCentrale& record,
                         const OpzioniServiziSblocco& opzioni = {});

// Writes a request (query gruppo, codice, pratica, data, operazione, tipo,
// stato, motivo, brina_id): operazione "INSERT" for a new request, "UPDATE"
// for a change of state; data empty or "dd/mm/yyyy", sent in the server's
// form (FormattaDataPerServer); the other values as given. True when an
// accepted reply holds "Scrittura effettuata"; an accepted reply without it
// fails with no message, its caller reports.
bool ScriviRecordCentrale(FinestraServizi& finestra, const QString& operazione, const QString& data,
                          const QString& tipo, const QString& stato, const QString& motivo,
                          const OpzioniServiziSblocco& opzioni = {});
