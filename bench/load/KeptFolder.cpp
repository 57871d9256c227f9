#include "KeptFolder.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>

QString record(const QStringList& fields) {
    QStringList closed;
    for (const QString& f : fields) closed << QLatin1Char('#') + f + QLatin1Char('#');
    return closed.join(QLatin1Char(','));
}

KeptFolder::KeptFolder(const kl::test::FixtureDossier& dossier, const QList<QPair<QString, QStringList>>& files) {
    program.upgradedStructure().build(dossier);
    kept = dir.filePath(QStringLiteral("kept.mdb"));
    QFile::copy(program.localDatabasePath(), kept);
    for (const auto& [name, records] : files) {
        QFile f(QDir(program.folder()).filePath(name));
        f.open(QIODevice::WriteOnly);
        if (!records.isEmpty()) f.write((records.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
}

void KeptFolder::prepare() const {
    g_dbKL5500.reset();
    QFile::remove(program.localDatabasePath());
    QFile::copy(kept, program.localDatabasePath());
    kl::setProgramFolder(program.folder());
    g_dbKL5500 = program.openLocal();
}
