#pragma once

#include <QDate>
#include <QString>

class FinestraRichiestaRevisore;

// The dossier's state on the central archives and the auditor phase's three
// permissions (g_ConsentiStampaDefinitiva, g_ConsentiInvioDati,
// g_ConsentiInvioConsuntivo, core/Globals.h) that it decides.

// The central record StatoCentraleRichiesta, one record line whose fields
// are read from g_CampiRecord once the reply has been split.
struct StatoCentraleRichiesta {
    QString dataRichiesta;    // field 2: the request date recorded centrally, "" when none
    QString dataSistema;      // field 3: the server's date, dd/mm/yyyy
    QString attoAdesione;     // field 4: the adhesion act's mark, "" when not transmitted
    qint16 statoAvanzamento;  // field 5: the highest progress state of the dossier
};

// The record from g_CampiRecord, as `servizio` gave it. Field 5, the
// dossier's state, is a whole number from 0 to 32767 (InteroDiRisposta):
// any other is AppError 13 naming the field and the service (a negative
// state would let the request or the report be sent again).
StatoCentraleRichiesta LeggiStatoCentraleRichiesta(const QString& servizio);

// A date text as the central services and the request-date box write it
// (day first); AppError 13 when it is no date.
QDate DataDaTesto(const QString& testo);

// A date field of a central reply: a whole real date "dd/mm/yyyy"
// (DataArchiviCentrali); AppError 13 for any other text, so that a record whose
// date cannot be read ends the read before a date is shown or stored.
QDate DataDaRisposta(const QString& campo);

// What ScaricaData does with a record, before the date check.
struct DecisioneStatoCentrale {
    enum class Avviso {
        Nessuno,
        AttoMancante,  // "non risulta essere stato trasmesso l'atto di adesione"
        GiaAcquisito,  // request and consuntivo already sent and acquired
        Anomalia,      // no request recorded but the riconosciuto acquired
    };
    bool stampa = false;      // g_ConsentiStampaDefinitiva
    bool dati = false;        // g_ConsentiInvioDati
    bool consuntivo = false;  // g_ConsentiInvioConsuntivo
    Avviso avviso = Avviso::Nessuno;
    // The request is recorded centrally: its date goes into the box and
    // into both databases.
    bool registraData = false;
    // No request recorded centrally: the server's date becomes the request
    // date, after the check against a date saved locally.
    bool controlloDate = false;
};

// The decision table of the central state:
//   adhesion act missing            S F  D F  C F  (cmdSend disabled)
//   request recorded, state <= 39   S T  D F  C T  date recorded
//   request recorded, state >= 40   S T  D F  C F  date recorded, message
//   no request, state <= 39         S T  D T  C T  date check
//   no request, state 40..59        S T  D T  C F  date check
//   no request, state >= 60         S T  D F  C F  anomaly message, date check
DecisioneStatoCentrale DecidiStatoCentrale(const StatoCentraleRichiesta& stato);

// Reads the dossier's central record (the fixed page ESTRAIDATAREVISORE in
// production) and sets the three permissions, the request-date box and
// cmdSend, with the messages of every outcome; a request date recorded
// centrally is copied into Rendiconti and the receipts database, the latter
// held from its check to the lock of the quote shares (RequestSharesLock.h:
// while somebody else uses it, its message, nothing recorded and the three
// permissions cleared), a date saved locally but unknown centrally is
// confirmed by the user. In the run
// mode "DEBUG" the reply may be edited before use. A refused reply, one
// without "#", and any error (a field 5 that is no whole number, a field 3
// that is no date, more than 51 fields, a database error) clear the three
// permissions with their message; after an error cmdSend is disabled too,
// and with the command line "DEBUG" the failing step is first offered again.
// Traps its own errors.
void ScaricaData(FinestraRichiestaRevisore& finestra);

// Reads the dossier's central record again through DATASISTEMA (bridge) and
// sets g_ConsentiInvioConsuntivo True exactly when the progress state is
// below 40; a refused reply or one without "#" changes no permission, after
// its message ("Verifica Stato Avanzamento Pratica."). Traps nothing: a
// malformed record raises its error to the caller.
void AggiornaConsentiInvio40(FinestraRichiestaRevisore& finestra);
