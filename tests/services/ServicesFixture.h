#pragma once

#include "../startup/StartupFixture.h"
#include "DossierDownloadFiles.h"
#include "RecordingLoaderWindow.h"

#include <QStringList>

// The loaders' tests: the fixture dossier on the upgraded structure, a
// recording window, and downloaded files written in the program folder.
class ServicesFixture : public StartupFixture {
protected:
    ServicesFixture();
    ~ServicesFixture() override;

    // Writes a downloaded file in the program folder: each line's fields
    // become one record line ("#a#,#b#"); returns its full path.
    QString download(const QString& name, const QList<QStringList>& records) const;
    // Writes the lines as they are.
    QString downloadRaw(const QString& name, const QStringList& lines) const;

    // The whole of KL5500.mdb, structure and rows.
    QString picture();

    FinestraRegistrata finestra;
};
