#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

// The questions of a section-1 window's "Cancella", asked in their order
// (each Yes/No without an icon): the dependants that would become
// unreachable (merged courses, a linked handicap intervention), the
// certification at consuntivo, the automatic recognition at riconosciuto,
// else the plain confirmation. Read-only.

// Which dependants the activity's kind may have.
struct DomandeCancellazioneSez1 {
    // A principal course: its merged courses (ProgrAccorp > 0) decided.
    bool principale = false;
    // A course in which an intervention may take place (IdCorsoPadre).
    bool conIntervento = false;
    // The intervention's riconosciuto question says "i dati di riconosciuto
    // del corso" (the P layout's text) instead of "i dati di certificazione
    // del corso".
    bool interventoDatiRiconosciuto = false;
};

// The dependants of the kinds "CORSO PRINCIPALE" (merged courses and an
// intervention), "CORSO ACCORPATO" and "CORSO DI PROGETTO" (an
// intervention); any other kind has none.
DomandeCancellazioneSez1 DomandeCancellazioneTipologiaSez1(const QString& tipologia, bool interventoDatiRiconosciuto);

// At consuntivo: merged courses or an intervention reported or withdrawn,
// a certified activity when the directive is self-certified
// (g_Autocertificato "S"); "Confermi cancellazione ?" when none of them
// was asked. True when every question was answered Yes.
bool ConfermaCancellazioneConsuntivoSez1(qint32 IdAttivita, const DomandeCancellazioneSez1& domande);

// At riconosciuto: merged courses or an intervention certified; then, with
// `riconosciutoAutomatico` "N", the refusal when another activity of the
// operation was compiled automatically from this one (information, no
// question, false; an operation that cannot be read is told,
// "ConfermaCancellazioneRiconosciutoSez1 - operazione dell'attività <id> -
// number - description", and false); with "S" the automatic compilation's
// question; else the plain confirmation when nothing was asked.
bool ConfermaCancellazioneRiconosciutoSez1(qint32 IdAttivita, const kl::Variant& riconosciutoAutomatico,
                                           const DomandeCancellazioneSez1& domande);
