#pragma once

#include "checklists/CheckListWindow.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// An operation's data as the services SCARICOANAGOPERAZIONE (seven fields)
// and COMPLETAOPERAZIONE (six) answer them, in one record line.
struct RecordOperazione {
    qint32 idOperazione = 0;
    QString assePor4;
    QString denominazione;
    std::optional<double> importoApprovato;  // none: "null"
    QString periodoAttuazIni;
    QString periodoAttuazFine;
    qint32 idConvenzione = 0;  // seven-field record only
};

// The reply's record, its line breaks removed first. Field 1 and, with
// `conConvenzione`, field 7 are whole numbers; field 4 an amount with "."
// or "null". A malformed record raises its AppError.
RecordOperazione LeggiRecordOperazione(const QString& risposta, bool conConvenzione);

// The operation's data from SCARICOANAGOPERAZIONE (query gruppo, codice,
// anno, idoperaz, pratica; production URL in every run mode), then its row
// of period "R" in OperazioneNumCheckList with check-list number 0, under
// the operation the service names (an empty axis stored as "-", a "null"
// amount as 0). The window is left alone during the call; its commands are
// enabled afterwards. A refused reply is reported by the protocol; a
// malformed record or a row already there gives False silently, and the
// window's number becomes 0. True when the row was added.
bool ScaricaAnagraficaOperazione(FinestraCheckList& finestra, qint32 idOperazione);

// The operation's data from COMPLETAOPERAZIONE (query gruppo, codice, anno,
// pratica, idoperaz; the test-database choice in the "DEBUG" run mode),
// with the wait panel and the commands disabled during the call, written
// into every OperazioneNumCheckList row of the operation (axis, name,
// amount and period; an empty axis as "-", a "null" amount as 0, as in a
// new row, since the table takes no empty value there), at once: a value a
// column cannot take leaves every row as it was and the window's number 0.
// An answer of 0 in field 1 writes nothing and gives False without a
// message (the batch reports it); a record that cannot be read shows its
// error. True when the rows were refreshed.
bool CompletaOperazione(FinestraCheckList& finestra, qint32 idOperazione);
