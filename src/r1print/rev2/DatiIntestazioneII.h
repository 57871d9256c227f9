#pragma once

#include "r1print/kit/R1HeaderData.h"

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

#include <vector>

struct StatoRendicontiII;

// This form's heading data: the activities counted are the principal rows
// (ProgrAccorp 0) under every directive, and the determination is compared
// as a whole number (0123 finds 123).
OpzioniDatiIntestazioneR1 OpzioniDatiIntestazioneII();

// Rebuilds DatiIntestazione from scratch (CaricaDatiIntestazioneR1 with this
// form's options): entries 0 to 47 from the working context, the dossier's
// first QryOperRend row (none: its entries stay empty but 17 "non
// specificato" and 26 "NO"), the activity counts 22 to 24 and the auditor of
// the final report. The run's client-company answer is emptied, to be asked
// again. Database errors reach the caller.
void CaricaDatiIntestazione(StatoRendicontiII& stato);

// The first entry of the window's activity list: the whole dossier.
inline const QString kTutteLeAttivita = QStringLiteral("Tutte le attività");

// One reported activity of the window's list: its text and its key, which
// the list carries with the entry, so that a key of any length selects its
// own activity.
struct VoceAttivitaII {
    QString testo;
    qint32 IdAttivita = 0;
};

// The reported activities (Rendicontato "S") of the working-context dossier
// (NumPratica alone, bound), merged courses and interventions included, by
// ProgrAttivita and then ProgrAccorp; each entry reads IdAttivita,
// ProgrAttivita, AnnoInizio, ProgrAccorp and DenCorso joined by " - " (a
// Null part empty). Database errors reach the caller.
std::vector<VoceAttivitaII> ElencoAttivitaRendicontate();

// The IdCorsoPrincipale of the Corsi row of an activity key (the key bound,
// never spliced into the query): Null when the row has none. Any error (no
// such row, a key that is no whole number, the database) is shown as
// "<number> - <description>" (title "Errore durante il recupero
// dell'IdCorsoPrincipale.", exclamation icon) and gives Empty.
kl::Variant RecuperaIdCorsoPrincipale(const QString& IdAttivita);
