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

// The reply's record, its line breaks removed first, each field by its
// kind's reader: field 1 and, with `conConvenzione`, field 7 whole numbers
// from 0 to the Long range; fields 2 and 3 texts of at most 10 and 255
// characters, the name never empty; field 4 "null" or an amount with "."
// for decimals, never negative, in the currency range; fields 5 and 6 empty
// or a real date dd/mm/yyyy (written so). A record that does not split
// raises its AppError; a field refused, ErroreCampoDiRisposta naming the
// service (SCARICOANAGOPERAZIONE with `conConvenzione`, COMPLETAOPERAZIONE
// without) and the field.
RecordOperazione LeggiRecordOperazione(const QString& risposta, bool conConvenzione);

// The operation's data from SCARICOANAGOPERAZIONE (query gruppo, codice,
// anno, idoperaz, pratica; production URL in every run mode), then its row
// of period "R" in OperazioneNumCheckList with check-list number 0, under
// the operation the service names (an empty axis stored as "-", a "null"
// amount as 0). The window is left alone during the call; its commands are
// enabled afterwards. A refused reply is reported by the protocol; a
// malformed record or a row already there gives False silently, and the
// window's number becomes 0. True when the row was added. A field refused
// writes nothing and raises its ErroreCampoDiRisposta once the retries are
// over, for the caller to tell it.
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
// error. True when the rows were refreshed. A field refused writes nothing:
// its box (the error's description) names the service and the field, and
// kl::ToldError follows, for the batch to stop without telling it again.
bool CompletaOperazione(FinestraCheckList& finestra, qint32 idOperazione);
