#pragma once

#include "maintenance/RowsByKey.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace kl {
class Database;
class Recordset;
}  // namespace kl

// The shape shared by the reloads of the lists the central services deliver
// (approved expenses, partners of the activities, delegable items): a
// downloaded file is loaded into a work table that has the columns of the
// list's table, the dossier's current rows are compared with it, and the
// rows it no longer holds are written to a variation list file. One
// description per list says what differs.
namespace ricarica_scarico {

struct Catena {
    // The database that holds both tables.
    std::function<kl::Database&()> database;
    QString tabellaTemporanea;  // "TempSpeseNew"
    QString tabellaSorgente;    // its columns' source, "Corsi_Spese_Approvate"
    QString nomeFile;           // in the program folder, "kl_spese.txt"
    QString copiaControllo;     // in the program folder, "car\\kl_speseCTRL.txt"
    QString proceduraCarico;    // titles a failing step of its own
    QString titoloCaricatore;   // titles the file loader's failure
    bool ritentaInDebug = false;
    // Writes the fields of one line (entry k - 1 = field k) into the open
    // work table: adds a row, or updates the one it stands for. Errors
    // reach the loader. One writer serves one load (it may remember the
    // rows it met).
    using ScriviRiga = std::function<void(kl::Recordset&, const std::array<QString, 51>&)>;
    std::function<ScriviRiga()> nuovoScrittore;

    // The dossier's current rows (%1: the dossier number as a literal) and
    // the columns that match them with the work table's rows: one current
    // row matches the work rows whose columns equal its own, as the SQL
    // condition on that row says ("IdAttivita = 12 AND CodFiscale = 'X'";
    // a Null matches nothing). The columns are numbers, but for those in
    // colonneTesto, which are texts compared without regard to letter case
    // as the database compares them.
    QString selezioneCorrenti;
    QStringList colonneConfronto;
    QStringList colonneTesto;
    QString intestazione;
    std::function<QString(kl::Recordset&)> rigaVoce;
    QString fileVariazioni;
    QString proceduraConfronto;  // the error message's title is "routine " + this
    // With the command line "DEBUG" as typed, a failing comparison is run
    // again after its message (bounded).
    bool ritentaConfrontoInDebug = false;
};

// Loads the downloaded file into the work table: the table is created with
// no rows from the source's columns when missing, emptied, then filled
// line by line; the file is then copied to the control copy (its folder
// created when missing). The steps run in one transaction: a failure leaves
// the work table as it was. A failing step of its own shows "Si è
// verificato un errore durante la seguente operazione:", CR LF and the step
// ("test presenza tabella X", "creazione tabella X", "cancellazione tabella
// X", "caricamento tabella X"), titled proceduraCarico; a failing file load
// shows its error's number and description titled titoloCaricatore. For a
// list that retries, in the "DEBUG" run mode the failing load shows
// "RESUME" and runs again, and with the command line "DEBUG" as typed a
// failing step of its own shows "resume" and runs again (both bounded).
// False after a failure.
bool caricaTabellaTemporanea(const Catena& catena);

// The file loader alone (the program folder's file into the named table):
// errors reach the caller (the control copy made at the end).
void caricaFile(const Catena& catena, const QString& percorso, const QString& tabella);

// The variation list: for every current row of the dossier (in reading
// order) that no work row matches, its item line; with at least one, the
// header, CR LF and the lines each ended by CR LF, and the variation file
// rewritten (the current date, an empty line, the header, the lines, an
// empty line). Otherwise the empty text, the file left alone. An error
// shows its number and description titled "routine " + proceduraConfronto
// (then, for a list that retries, the comparison runs again with the
// command line "DEBUG") and gives "Anomalia durante il controllo", the file
// not written.
QString esisteNonPiuPrevisto(const Catena& catena, const QString& numPratica);

// The check before a transmission or an auditor request: the work table
// loaded; only after a load that succeeded, the comparison (a work table
// that failed to load would list every row as vanished); then the
// downloaded file deleted when present. True only when the load succeeded
// and nothing vanished. A file that cannot be deleted raises.
bool aggiornaDaScarico(const Catena& catena, const QString& numPratica);

// The current rows of the dossier that the work table no longer holds,
// each as the row's match condition. Errors reach the caller.
QStringList criteriNonPiuPrevisti(const Catena& catena, const QString& numPratica);

}  // namespace ricarica_scarico
