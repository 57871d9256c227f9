#include "platform/sys/Zip.h"

#include "platform/sys/LocalPath.h"
#include "platform/sys/ZipHandle.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace kl {

bool clsZip::fail(const QString& why) {
    lastError_ = why;
    return false;
}

bool clsZip::Zip() {
    lastError_.clear();
    if (ElencoDeiFile.isEmpty()) return fail("Nessun file da archiviare");

    QString error;
    ZipHandle archive(joinPath(PercorsoDiDestinazione, NomeDelloZIP), ZIP_CREATE | ZIP_TRUNCATE, error);
    if (!archive) return fail(error);

    QSet<QString> names;
    for (const QString& listed : ElencoDeiFile) {
        const QFileInfo file(localPath(listed));
        if (!file.isFile()) return fail("File non trovato: " + listed);
        const QString name = file.fileName();
        if (names.contains(name)) return fail("Due file con lo stesso nome: " + name);
        names.insert(name);

        zip_source_t* source = zip_source_file(archive.get(), QFile::encodeName(file.filePath()).constData(), 0, 0);
        if (!source) return fail(archive.lastError());
        if (zip_file_add(archive.get(), name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            return fail(archive.lastError());
        }
    }
    if (!archive.close(error)) return fail(error);
    return true;
}

}  // namespace kl
