#pragma once

#include "checklists/CheckListWindow.h"

#include <QString>
#include <QtGlobal>

class RifiutoTrattenuto;

// One line of IIDDoperazioni.tx1: an activity and the operation it belongs
// to, both whole numbers (further fields not read).
struct RigaIdOperazione {
    qint32 idAttivita = 0;
    qint32 idOperazione = 0;
};
// A malformed line (a record not closed, more than 51 fields) raises its
// AppError; a key that is not a whole number from 0 to the Long range
// (empty, negative, decimal, exponent, too long) raises
// ErroreCampoDiRisposta naming the service SCARICOIDOPERAZIONE and the
// field.
RigaIdOperazione LeggiRigaIdOperazione(const QString& riga);

// Writes the operations of the identifier file into Corsi.IdOperazione of
// the activities of the current dossier (g_NumPratica); a line naming an
// activity of another dossier, or one Corsi lacks, is ignored, and an
// activity the file does not name keeps its operation. One transaction: a
// malformed line or a row that cannot be saved leaves Corsi as it was. The
// wait panel shows "Aggiornamento check list..." while loading and is
// hidden at the end; an empty file gives False and leaves it shown. The
// failure goes to the program's log. True when the file had lines and all
// were processed.
// A field its reader refuses fails the load like any other error; it is
// also kept in `rifiuto`, when given, for the caller to tell it.
bool CaricaCorsiIdOperazione(FinestraCheckList& finestra, const QString& percorso,
                             RifiutoTrattenuto* rifiuto = nullptr);

// The operations of the current dossier's activities from
// SCARICOIDOPERAZIONE (query gruppo, codice, anno, pratica; the
// test-database choice in the "DEBUG" run mode), with the window's number
// set to 0, the wait panel shown and the commands disabled during the call.
// A reply holding "ERRORE" in any letter case is refused (reported by the
// protocol). The reply container's files are written into the program
// folder; IIDDoperazioni.tx1 is loaded and moved into the folder CAR as
// IIDDoperazioni.CAR, or .BAD when the load failed. True when the
// identifiers were loaded; every other outcome gives False without a
// message of its own (the caller reports it). A field of the file its
// reader refuses raises ErroreCampoDiRisposta, once the file is archived
// as .BAD, for the caller to name it in its box.
bool ScaricaIdOperazioni(FinestraCheckList& finestra);
