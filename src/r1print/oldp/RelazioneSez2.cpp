#include "r1print/oldp/RelazioneSez2.h"

#include "r1print/oldp/StatoRendicontiP.h"

#include "r1print/current/Sez2ReportPages.h"

#include "platform/db/Recordset.h"

// The current M layout's pages are this form's to the twip: the same frame,
// lines, grid, signatures, foot and questions.

void StampaSez2(StatoRendicontiP& stato) {
    // A whole-model run of a dossier without its QryOperRend row has no row
    // to read the text from.
    if (!stato.RsStampa || stato.RsStampa->eof() || stato.RsStampa->bof()) return;
    StampaSez2(static_cast<R1PageState&>(stato));
}

void StampaPaginaSez2(StatoRendicontiP& stato, const QString& testoPagina) {
    StampaPaginaTestoSez2(stato, testoPagina);
}

void StampaUltimaPaginaSez2(StatoRendicontiP& stato, const QString& testoPagina) {
    StampaUltimaPaginaSez2(static_cast<R1PageState&>(stato), testoPagina);
}
