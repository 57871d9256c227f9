#pragma once

#include "r1print/kit/R1PageEnd.h"

#include <QtGlobal>

#include <optional>

struct R1PageState;

// What another form prints differently on the same annex; the defaults are
// the current M layout's.
struct OpzioniRiepilogoCommittenti {
    // Who is asked "Stampare?" as each page ends.
    DomandaStampa domanda = DomandaStampa::FunzionarioODebug;
    // The activities of the whole dossier key (group, operator, year,
    // directive, dossier and determination) instead of the dossier number.
    bool chiavePratica = false;
    // A company line (the last with the dashes and the total) that would not
    // end above the signature rule closes the page and goes on on a new one,
    // under the annex heading of the same activity.
    bool paginaDiSeguito = false;
    // Only this activity (IdAttivita, still a reported one and, under
    // structure "S", a merged one) instead of those of the dossier.
    std::optional<qint32> attivita;
};

// The client companies of section 5-A: for each activity, the hours and
// costs of the trainees of each company at stage 60 (auditors left out).

// The annex "SEZ. 5-A (Allegato) RIEPILOGO COMMITTENTI": one page per
// reported activity of g_NumPratica (under structure "S" only the activities
// merged into a project), by ProgrAttivita and ProgrAccorp, listing each
// company's hours, trainees and cost and the activity's hours total. `x`
// (twips) moves every column but the foot's. Each page is its own job,
// asked "Stampare?" in the "FUNZIONARIO" and "DEBUG" run modes; NumPagina
// grows by one a page. Errors reach the caller.
void StampaSez5ARiepilogoCommittenti(R1PageState& stato, int x = 0, const OpzioniRiepilogoCommittenti& opzioni = {});

// For an activity that manages client companies (AttivitaGestisceCommittenti
// of g_CodDiret and g_AnnGest), from the printer's current line at
// OffsetX + 10 twips: an empty line, the title, an empty line and one line
// per company with its hours and cost. Nothing otherwise. Errors reach the
// caller.
void StSez5Committenti(const R1PageState& stato, qint32 idAttivita);
