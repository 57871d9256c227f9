#include "platform/base/ProgramPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dirent.h>

#include <cstring>

namespace kl::programpath {

namespace {

// The entry of `dir` named `name` ignoring case, the first in the order of
// their names when several are; empty when none is. The folder's names are
// read as they stand, without the details of each entry that a listing of
// QDir would read too.
QString entryIgnoringCase(const QString& dir, const QString& name) {
    DIR* folder = opendir(QFile::encodeName(dir.isEmpty() ? QStringLiteral(".") : dir).constData());
    if (!folder) return QString();
    QString found;
    while (const dirent* e = readdir(folder)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        const QString entry = QFile::decodeName(e->d_name);
        if (entry.compare(name, Qt::CaseInsensitive) != 0) continue;
        if (found.isNull() || entry.compare(found) < 0) found = entry;
    }
    closedir(folder);
    return found;
}

// The entry of `dir` named `part` ignoring case; `part` itself when the
// exact name exists or nothing matches.
QString matchingEntry(const QString& dir, const QString& part) {
    if (part == u"." || part == u".." || QFileInfo::exists(dir + part)) return part;
    return entryIgnoringCase(dir, part);
}

}  // namespace

QString withSlashes(const QString& path) {
    QString p = path;
    p.replace(u'\\', u'/');
    return p;
}

QString join(const QString& folder, const QString& name) {
    const QString n = withSlashes(name);
    if (QDir::isAbsolutePath(n) || folder.isEmpty()) return n;
    QString f = withSlashes(folder);
    while (f.size() > 1 && f.endsWith(u'/')) f.chop(1);
    if (f == u"/") return f + n;
    return f + u'/' + n;
}

QString resolve(const QString& path) {
    const QString p = withSlashes(path);
    const QStringList parts = p.split(u'/');
    QString out = p.startsWith(u'/') ? QStringLiteral("/") : QString();
    // A path that exists as written matches itself at every part: no part
    // needs looking at.
    bool found = true;
    const bool exact = !p.isEmpty() && QFileInfo::exists(p);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty()) continue;
        QString entry = exact ? part : found ? matchingEntry(out, part) : QString();
        if (entry.isEmpty()) {
            found = false;
            entry = part;
        }
        out += entry;
        if (i + 1 < parts.size()) out += u'/';
    }
    return out;
}

QString inFolder(const QString& folder, const QString& name) { return resolve(join(folder, name)); }

}  // namespace kl::programpath
