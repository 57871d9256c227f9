#pragma once

#include "checklists/CheckListWindow.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

// The one way the check-list services call the region's central services,
// on the common protocol, with each service's differences as options.

inline const QString kRichiestaInoltrata = QStringLiteral("Richiesta inoltrata. Attendere...");
inline const QString kAggiornamentoCheckList = QStringLiteral("Aggiornamento check list...");
// The period of the final report, the only one the services write.
inline const QString kPeriodoFinale = QStringLiteral("R");

struct ChiamataCheckList {
    ServizioCentrale servizio;
    // Before the request: the hourglass, the window's commands disabled and
    // the wait panel shown with "Richiesta inoltrata. Attendere...".
    // Without it the window is left as it is until the commands are enabled
    // after the wait.
    bool attesaMostrata = true;
    // A reply holding "ERRORE" in any letter case, with or without the
    // colon, is refused (the identifiers' service names any failure so).
    bool erroreInOgniForma = false;
};

// Resolves the service (the test-database choice when its switch says so),
// posts the query directly to its URL, waits, enables the window's commands
// again and judges the reply: accepted when the transfer completed and it
// holds no "ERRORE:" (see erroreInOgniForma) and no "<H"/"<h"; otherwise the
// protocol's report (the server page saved as ErrServer.html and opened,
// or the refused-reply message quoting it) and the reply text emptied. A
// value holding "&" or "=" is refused before posting. True when accepted:
// the reply is the window's reply text.
bool ChiamaServizioCheckList(FinestraCheckList& finestra, const ChiamataCheckList& chiamata,
                             const QList<CampoQuery>& query);

// The working context's identification of a request: gruppo, codice, anno.
QList<CampoQuery> QueryOperatore();

// --- Fields of the services' records and files (outside input) ----------

// The fields of one record line ("#a#,#b#"): entry k - 1 holds field k.
// A last field not closed by "#" raises 5, a field past the 51st raises 9.
using CampiRiga = std::array<QString, 51>;
CampiRiga CampiDellaRiga(const QString& riga);
