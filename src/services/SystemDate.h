#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class FinestraServizi;

// The one DATASISTEMA request of the working context (bridge; the
// test-database choice when the command line is exactly "DEBUG", every
// route through the production bridge): query gruppo = g_GrupOpe, codice =
// g_Operatore, annoGestione, v_pratica1, in this order, the reply text
// emptied first. `primaDellInvio` runs once the destination is resolved
// (told whether it is production). Accettata: the reply, in the window's
// reply text, has no "ERRORE:" (any case), no "<H" or "<h" and the transfer
// completed. NonInviata: a value would have changed the request, already
// reported. g_ServizioCorrente is left as the previous call set it.
enum class EsitoDataSistema { NonInviata, Rifiutata, Accettata };
EsitoDataSistema RichiestaDataSistema(FinestraServizi& finestra, const QString& annoGestione, const QString& pratica,
                                      const std::function<void(bool produzione)>& primaDellInvio);

// The year of the central archives' current date, from the central service
// DATASISTEMA (bridge; test-database choice when the command line is
// exactly "DEBUG"): query gruppo = g_GrupOpe, codice = g_Operatore,
// annoGestione = the management year, v_pratica1 = the dossier. In
// production the notice "E' necessario procedere ad una verifica sugli
// archivi centrali. Procedere solo con la connessione ad internet attiva"
// (title "Data di sistema") comes first; the wait panel is shown during the
// call. The reply, once its CR LF are removed, is one record line: field 3
// ends with the central date "dd/mm/yyyy" (alone or after a blank, such as
// "lunedì 03/01/2011"), and the result is its year.
//
// The empty result is a failure, never a year, and always told: a reply not
// accepted (with "ERRORE:", a failed transfer, "<H" or "<h" anywhere) shows
// "Si è verificato un errore in fase di scarico dei dati." ...; a reply
// without "#" (the empty one included) and a reply that is not a record line
// of at most 51 fields show "Si è verificato un errore in fase di scarico
// della data di sistema." ...; a field 3 that is missing, empty or does not
// end with a whole real date (DataArchiviCentrali: a four-digit year)
// shows "Non è stato possibile leggere la data di sistema degli archivi
// centrali:" with what the reply holds in its place ... (all critical,
// title "Richiesta non effettuabile"). g_ServizioCorrente is not updated by
// this request.
QString ScaricaDataSistema(FinestraServizi& finestra, const QString& annoGestione, const QString& pratica);

// The dossier's state on the central server, read from field 5 of the same
// DATASISTEMA reply (the same request, without the production notice and
// the wait panel): 60 for 60 or more (final report acquired), 40 for 40 to
// 59 (consuntivo acquired), the number itself below 40. 0, "not
// determined", for a reply not accepted, without "#", not a record line,
// with an empty fifth field, or one that is not a whole number from 0 to
// 32767 (InteroDiRisposta). Shows no message of its own (a transfer error is told by the
// window's state handler).
quint8 LeggiStatoAvanzamentoPratica(FinestraServizi& finestra);

// The state read from an accepted reply, CR LF pairs removed, as above.
quint8 StatoDaRispostaDataSistema(QString risposta);

// A date of the central archives as their services write it: the reply
// fields' date (DataDiRisposta: a whole real date "dd/mm/yyyy", day and
// month of one or two digits, "4/3/2010" too; a four-digit year from 0100 to
// 9999), blanks around it aside; nothing for any other text ("31/12/09",
// "31/12/0009", "2010", "31-12-2010", "31/02/2010", a time).
std::optional<QDate> DataArchiviCentrali(const QString& testo);

// The central date that ends field 3 of a DATASISTEMA reply (blanks around
// it aside), alone or after a blank ("lunedì 03/01/2011"); nothing when the
// field does not end with such a date.
std::optional<QDate> DataCampoDataSistema(const QString& campo);

// The box of a field 3 that holds no central date: "Non è stato possibile
// leggere la data di sistema degli archivi centrali:", then "la risposta non
// contiene la data." for the empty field or "la risposta riporta \"<field>\"
// invece di una data nella forma gg/mm/aaaa." (a field past 40 characters
// cut, control characters as "?": CampoComeMostrato), and the two lines of
// what to do (critical, "Richiesta non effettuabile").
void AvvisaDataSistemaNonLeggibile(const QString& campo);

// The year read from an accepted reply, CR LF pairs removed: the year of
// the whole real date "dd/mm/yyyy" that ends field 3 (alone or after a
// blank); the empty text when field 3 is missing, empty or ends otherwise;
// nullopt when the reply has no "#" or is not a record line of at most 51
// fields closed by "#". Sets g_CampiRecord.
std::optional<QString> AnnoDaRispostaDataSistema(QString risposta);
