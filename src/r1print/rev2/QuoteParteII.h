#pragma once

#include <QtGlobal>

#include <optional>

class AttesaStampa;
struct StatoRendicontiII;

namespace kl {
class ReportControl;
}

// The quote-share statements of section 5-C after every run of the form:
// after the print sums of the paid receipts (CalcolaSommeVociCorsi), one
// "StampaSez5CII" to the printer for each activity with paid quote shares
// (QryRiepilogo of the receipts database g_dbVX7310), by IdAttivita, each
// selected by "{QryRiepilogo.IdAttivita} = <key> AND NOT
// IsNull({QryRiepilogo.DataQuietanza})". The activities are those of the
// dossier's seven key values (DataDetermina compared as text) or, with an
// activity chosen, that one alone. The first failed run (the report routine
// has shown its message) stops the runs after it. Ends with "Stampa
// effettuata." (information) or "La stampa non è avvenuta correttamente,
// riprovare." (critical), title "Stampa Quote Parte"; with no activity paid
// no report runs and "Stampa effettuata." closes this print. A failed
// rebuild of the sums (its message shown) prints nothing more. The pointer
// is the window's. Database errors of the selection reach the caller.
void StampaQuoteParteSez5C(const StatoRendicontiII& stato, kl::ReportControl& crStampa, AttesaStampa& attesa);

// The same statements for the activity a second-revision window chose
// (none: the whole dossier's), whichever layout's state holds it.
void StampaQuoteParteSez5C(const std::optional<qint32>& attivitaScelta, kl::ReportControl& crStampa,
                           AttesaStampa& attesa);
