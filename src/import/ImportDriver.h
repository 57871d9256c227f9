#pragma once

#include "import/ImportSession.h"

#include <QString>

#include <functional>

// The import of an external declaration file as the import window runs it.

// The driver (ImportaDichiarazioneSpesa): the whole-file checks (a refused
// file is told and nothing is written), the whole copy of KL5500.mdb, the
// staging of the file's rows, the checks and transfer of the staged rows,
// the staging tables emptied (an error there is shown as
// "ImportaDichiarazioneSpesa - number - description" and logged, and the
// import counts as failed). The staging, checks, transfer and emptying run
// in one transaction, committed before the outcome is told whatever it is
// (what the steps wrote stays, as the steps' own rules say). When anything was refused or failed, the log
// is offered for reading and the copy for putting back (restored, or
// deleted when declined); imp.DBRipristinato tells a restore after an import
// completed only in part. True only when every row was accepted and
// transferred: "Operazione completata con successo." is shown and the copy
// deleted.
bool ImportaDichiarazioneSpesa(Importazione& imp, const QString& percorso);

// How the import command ended, for the window.
enum class EsitoComandoImporta {
    Annullato,   // a warning was not answered Yes
    NessunFile,  // no file chosen: the user was told to choose one
    Importato,   // every row imported: the window closes
    NonImportato,
};

// The import command: the two warnings (any answer but Yes ends it), the
// chosen file ("nessuno" when none), the wait indication on (`attesa(true)`)
// while the driver runs and off after it, then the outcome's messages: the
// incomplete-import message unless the database was restored after an
// import completed in part, and the closing-data notice when a closing
// declaration was transferred.
EsitoComandoImporta ComandoImporta(Importazione& imp, const QString& fileScelto,
                                   const std::function<void(bool)>& attesa);
