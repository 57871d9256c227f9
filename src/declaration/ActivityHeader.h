#pragma once

#include <QString>
#include <QtGlobal>

// What the expense-declaration window shows of its activity and the kind
// it files the activity under. The kind decides what the window loads and
// shows; this classification is the declaration window's own (the
// quote-share totals by kind and the section-1 loader classify apart).
namespace dichiarazione {

// The captions of the activity frame, as the texts of the Corsi columns
// (Null: empty). For a handicap intervention the iteration data and the
// identifier are its parent course's and the stage hours read "---".
struct IntestazioneAttivita {
    QString tipologia;  // the kind, see TipologiaDichiarazione
    QString TipoAttivita;
    QString lblAttivita;
    QString ProgrAttivita, ProgrAccorp, AnnoInizio, AnnGest, CodAsse, CodMisura, CodAzione, AllieviPrevisti;
    QString StatoIter, TotIter, OreStageIter, DurataAnnOre, IdAttivita;
};

// The kind of an activity of the working-context directive:
//  - an L2 directive with project operations (DirettivaL2OperazioniP):
//    "PROGETTOtipo82" for TipoAttivita "P", else "MODULOtipo82" for a merged
//    one (ProgrAccorp > 0), else the message "L'attività selezionata (" id
//    " ) presenta una struttura non prevista. ..." (title "Struttura dati
//    non gestita.", information icon) and the program ends;
//  - otherwise "INTERVENTO HANDICAP" for "I"; for "C" "CORSO PRINCIPALE"
//    when ProgrAccorp is 0 or the directive is 33 of "2007", else "CORSO DI
//    PROGETTO" (g_StrutturaProgetto "S") or "CORSO ACCORPATO" ("N"); any
//    other structure ends the program after its message;
//  - any other TipoAttivita keeps `attuale`.
QString TipologiaDichiarazione(qint32 IdAttivita, const QString& TipoAttivita, int ProgrAccorp, const QString& attuale);

// CaricaIntestazioneAttivita's reading: the Corsi row of the activity (and
// of its parent course for an intervention) and its kind (attuale as
// above). AppError 3021 when the activity has no row.
IntestazioneAttivita LeggiIntestazioneAttivita(qint32 IdAttivita, const QString& attuale);

}  // namespace dichiarazione
