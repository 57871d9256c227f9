#pragma once

#include "core/ReplyFields.h"
#include "services/ServiceProtocol.h"

#include <QString>

// Where the check is asked from, and how it differs there.
struct OpzioniFineCorso {
    // The main menu's developer aids of the "DEBUG" run mode.
    bool aiutiDebug = true;
    // Whether the command line "DEBUG" offers the test databases
    // (NO_FINE_CORSOtest).
    InterruttoreTest test = InterruttoreTest::Nessuno;
    // An activity named by the reply that is not an activity of the dossier
    // is an anomaly (the check does not pass) rather than passed over.
    bool attivitaSconosciuteAnomalia = false;
    // The list message: its title and the line before the list.
    QString titoloElenco = QStringLiteral("Controllo Fine corso (sugli archivi centrali)");
    QString introduzioneElenco =
        QStringLiteral("L'elenco è il seguente (a video potrebbe risultare troncato):") + QStringLiteral("\r\n");
};

// The closing certification's print: no developer aids, the test databases
// offered, unknown activities blocking, its own list message.
OpzioniFineCorso OpzioniFineCorsoCertificazione();

// The end-of-course check on the central archives: which activities of the
// dossier still lack their end-of-course notice, asked of the central
// service NO_FINE_CORSO (bridge, production keys in every run mode; query
// gruppo = g_GrupOpe, codice = g_Operatore, annoGestione = g_AnnGest,
// v_pratica = the dossier). Returns True when the operation may go on.
//
// In the "DEBUG" run mode (g_ModoEsecuzione) it first offers its developer
// aids (title "DEBUG", Yes/No): for a directive of structure "L2" with
// operations "P", no question and True when no activity of the dossier is
// below state 35, else the offer to force them to 35 with a placeholder
// trainee and teacher (DebugAidsFineCorso.h); for other directives the
// offer to bypass the check.
//
// False, after telling the user: an empty reply ("A causa di un errore
// nella risposta del server ...", title "KL5500 - Controllo Fine Corso"); a
// reply not accepted (with "ERRORE:", a failed transfer, or a server's page
// with "<H"/"<h" anywhere: "Si è verificato un
// errore. Non sarà possibile proseguire" ..., title "Controllo Fine
// Corso", then the standard failure report); a list of activities without
// the notice, or the list builder's anomaly, shown in the list message
// (title "Controllo Fine corso (sugli archivi centrali)").
//
// An accepted reply is a reply container: written to tmpFiles.tx1 and split
// into the program folder, after SenzaFineCorso.txt has been deleted so
// that a list left by an earlier check never answers for this one; the
// container is deleted afterwards. Database and file errors are not
// trapped.
//
// With other options (OpzioniFineCorso) the developer aids, the test
// databases and the list message change as they say.
bool ControllaFineCorso(FinestraServizi& finestra, const QString& NumPratica, const OpzioniFineCorso& opzioni = {});

// ControllaFineCorso for the current dossier g_NumPratica.
bool ControllaFineCorsoPratica(FinestraServizi& finestra);

// The list of the local activities named by SenzaFineCorso.txt (one record
// per line, the activity key between "#"): each activity of Corsi with that
// key whose type is in g_TipoAttRendiconto and that is neither a system
// action nor an excluded action gives the line IdAttivita, ProgrAttivita,
// AnnoInizio, ProgrAccorp, AnnGest, DenCorso joined by " - "; activities
// not found locally are passed over. A non-empty list gets the header
// "IdAttivita, Progressivo,  Anno Inizio, Accorpamento, Anno Gestione,
// Denominazione" in front, every line ends with CR LF, and it replaces
// Attivita_senza_FC.txt (left as it was for an empty list).
//
// A missing SenzaFineCorso.txt, a line whose key its reader refuses, and
// with `attivitaSconosciuteAnomalia` a key that is no activity of the
// dossier g_NumPratica, is an anomaly: its message is shown ("Si è
// verificata una anomalia in fase di verifica delle comunicazioni di fine
// corso." ..., title "Controllo Fine Corso", critical icon; for a refused
// key followed by the line naming the field and the service NO_FINE_CORSO)
// and its text returned, so that the caller blocks with it.
QString LeggiAttivitaSenzaFineCorso(bool attivitaSconosciuteAnomalia = false);

// The activity key of a line of SenzaFineCorso.txt: the line without its
// "#", a whole number of the Long range never negative (blanks around it
// allowed), by ConteggioDiRisposta; refused with the reason otherwise.
CampoLetto<qint64> ChiaveAttivitaSenzaFineCorso(QString riga);
