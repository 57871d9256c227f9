#include "platform/base/ProgramPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace kl::programpath {

namespace {

// The entry of `dir` named `part` ignoring case; `part` itself when the
// exact name exists or nothing matches.
QString matchingEntry(const QString& dir, const QString& part) {
    if (part == u"." || part == u".." || QFileInfo::exists(dir + part)) return part;
    const QStringList entries =
        QDir(dir.isEmpty() ? QStringLiteral(".") : dir)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries) {
        if (e.compare(part, Qt::CaseInsensitive) == 0) return e;
    }
    return QString();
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
    bool found = true;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty()) continue;
        QString entry = found ? matchingEntry(out, part) : QString();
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
