#pragma once

#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A downloaded file's record: each field closed in "#", joined by ",".
QString record(const QStringList& fields);

// A program folder on the upgraded structure holding a fixture dossier, with
// the downloaded files of a load beside it (CR LF after each record), its
// database kept aside and put back before each load.
struct KeptFolder {
    QTemporaryDir dir;
    kl::test::ProgramFolderBuilder program{dir.path()};
    QString kept;
    KeptFolder(const kl::test::FixtureDossier& dossier, const QList<QPair<QString, QStringList>>& files);
    // The kept database put back and opened as the program's own.
    void prepare() const;
};
