#pragma once

#include "services/ServiceProtocol.h"

#include <QString>

#include <optional>

// The central record of the release-of-balance report's prints, kept by
// three bridge services called with the working context's dossier
// (gruppo, codice, anno, pratica, then brina_id, the identity asked just
// before): CTRLDATIVERBALE (the archive's data of the report, the date of
// an earlier print among them), SCRIVIDATAVERBALE (records a print of the
// report file), LEGGIDATAVERBALE (the recorded print date). With the
// command line exactly "DEBUG" the user picks the test database. An empty
// identity asks nothing ("Autenticazione non riuscita").
//
// A reply is accepted when the transfer completed and, in upper case, it
// holds neither "ERRORE" nor "<HTML>"; one with "<HTML>" is the server's
// error page, any other a refusal. After either the reply text is emptied.

// The nine report check data of the auditor-phase window, from the
// CTRLDATIVERBALE record line; amounts with "," as decimal separator.
struct DatiControlloVerbale {
    QString DataRiferimento;
    QString DataStampaPrecedente;  // empty when never printed
    QString AllieviCorsiPrev;
    QString ValAttPrevisto;
    QString TotPreventivo;
    QString TotaleAnticipi;
    QString Rata9euro;
    QString Rata9del;
    QString TotaleRecuperato;
};

enum class EsitoRegistroVerbale { NonInviata, Accettata, PaginaErrore, Rifiutata };

// CTRLDATIVERBALE. On success (true) `dati` holds the nine fields, the
// amounts' "." turned into ","; false ("Errore") for a reply not accepted
// (told by the protocol's messages), an empty one, one that is not a record
// line, or one whose field 1, 3 or 4 is empty (`dati` then untouched, no
// message of its own). The wait panel is hidden and the pointer given back.
bool ControllaDatiVerbale(FinestraServizi& finestra, DatiControlloVerbale& dati);

// SCRIVIDATAVERBALE: the outcome only; nothing is shown here but the
// identity's failure (NonInviata, as a value that would change the query).
EsitoRegistroVerbale ScriviDataVerbale(FinestraServizi& finestra);

// How LEGGIDATAVERBALE reports its failures.
enum class ModoLetturaVerbale {
    Pdf,  // silent but for the server's error page, saved and opened
    Rpt,  // every failure told
};

// LEGGIDATAVERBALE: the recorded print date (the reply without the blanks
// around it), nullopt ("Errore") when the reply is not accepted or not a
// date. Mode Rpt tells a reply that is no date with "Si è verificato un
// errore nello sarico dei dati." ... (critical, "Stampa verbale di svincolo
// saldo") and the others with the protocol's messages; mode Pdf only saves
// and opens the server's error page.
std::optional<QString> LeggiDataVerbale(FinestraServizi& finestra, ModoLetturaVerbale modo);
