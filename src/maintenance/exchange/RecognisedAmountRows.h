#pragma once

#include <QList>
#include <QString>

namespace kl {
class Database;
class Workbook;
}  // namespace kl

// The two work tables of the recognised-amount import, in the receipts
// database, and the workbook rows read into the second.

// Drops and makes again QQPPestrazione (the dossier's quote shares of paid
// receipts, the export's selection, with the activity IdAttivita first) and
// QQPPimportazione (the same columns, empty, taken from a selection that
// matches no dossier, IdAttivita last). In both, ProgrAttivita is the text
// "progressive-merge progressive" of the workbook's column M; the columns
// that the original engine named after their table keep that name
// ("QryTipoGiustificativi.Descrizione", "VociSpesa.Descrizione",
// "SottoVociSpesa.Descrizione"). Errors reach the caller.
void CreaTabelleImportazione(kl::Database& vx7310, const QString& numPratica);

// A cell that the import cannot take, with its row and column.
struct CellaNonValida {
    int riga = 0;
    QString colonna;
    QString valore;  // the cell's content as text
    QString motivo;  // "non è un importo", or the error of its field
};

// Adds to QQPPimportazione one row per workbook row, from row 2 down to the
// first row whose column A is empty: A split into GrupOpe (its first
// character) and Operatore (the rest), B to Z into the columns of the same
// names, W split into ProgrGiustificativo (the text before the first "-"),
// CodVoceSpesa (the 8th character) and CodSottoVoceSpesa (from the 9th on).
// An empty cell gives Null. An amount column (H to K, P, V) holding anything
// but a number, and any cell its column refuses (a text where a date or a
// number goes, a text too long), is listed and its row left out; the other
// rows are still read, so that every faulty cell is listed at once.
// Workbook and database errors reach the caller.
QList<CellaNonValida> LeggiRigheCartella(kl::Workbook& cartella, kl::Database& vx7310);
