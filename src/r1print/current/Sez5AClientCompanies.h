#pragma once

#include <QtGlobal>

struct R1PageState;

// What a form chooses in the client-company annex; the default is the
// current M layout's.
struct OpzioniRiepilogoCommittenti {
    // A company line that would leave no room above the closing rule for
    // itself and the two lines of the hours total goes on a new page: the
    // page so far is closed as every annex page (signatures, foot, end of
    // the job) and the next one repeats the page header, the activity's
    // heading and the column heading. Without it the lines run on into the
    // closing rule.
    bool continuaSuNuovaPagina = false;
};

// The client companies of section 5-A: for each activity, the hours and
// costs of the trainees of each company at stage 60 (auditors left out).

// The annex "SEZ. 5-A (Allegato) RIEPILOGO COMMITTENTI": one page per
// reported activity of g_NumPratica (under structure "S" only the activities
// merged into a project), by ProgrAttivita and ProgrAccorp, listing each
// company's hours, trainees and cost and the activity's hours total. `x`
// (twips) moves every column but the foot's. Each page is its own job,
// asked "Stampare?" in the "FUNZIONARIO" and "DEBUG" run modes; NumPagina
// grows by one a page, a continued one included. Errors reach the caller.
void StampaSez5ARiepilogoCommittenti(R1PageState& stato, int x = 0, const OpzioniRiepilogoCommittenti& opzioni = {});

// For an activity that manages client companies (AttivitaGestisceCommittenti
// of g_CodDiret and g_AnnGest), from the printer's current line at
// OffsetX + 10 twips: an empty line, the title, an empty line and one line
// per company with its hours and cost. Nothing otherwise. Errors reach the
// caller.
void StSez5Committenti(const R1PageState& stato, qint32 idAttivita);
