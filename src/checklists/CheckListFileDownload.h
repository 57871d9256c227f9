#pragma once

#include "checklists/CheckListCall.h"

#include <QList>
#include <QString>
#include <functional>

namespace kl {
class DebugRetry;
}

// A check-list service whose reply brings one file to load.
struct ScaricoFileCheckList {
    QString nomeFile;  // the file of the program folder the reply must bring
    QString titolo;    // title of the boxes about the reply's files
    // Where the file goes after the load, in the program folder, without
    // the extension: ".CAR" is added when it was loaded, ".BAD" otherwise.
    QString archivio;
    // Loads the file (its full path); True when loaded.
    std::function<bool(const QString&)> carica;
};

enum class EsitoScaricoFile {
    RispostaRifiutata,  // the service's reply was not accepted
    FileAssente,        // accepted, but its files did not bring the file
    Caricato,           // the file was loaded and archived as ".CAR"
    NonCaricato,        // the load refused the file, archived as ".BAD"
    Errore,             // an error the retry did not overcome
};

// Calls the service; an accepted reply's files are written into the program
// folder with the shared container save (the same rules as every download:
// a broken reply writes nothing, files the download does not expect are
// named to the user and not saved), the expected file removed first so that
// only this reply's can be loaded; then the file is loaded and archived. The
// calls and the load run under `ripresa` (with "DEBUG", "Resume" runs the
// failing step again); the archiving has a retry of its own, since asking the
// service again would load the file a second time.
EsitoScaricoFile ScaricaFileCheckList(FinestraCheckList& finestra, const ChiamataCheckList& chiamata,
                                      const QList<CampoQuery>& query, kl::DebugRetry& ripresa,
                                      const ScaricoFileCheckList& scarico);
