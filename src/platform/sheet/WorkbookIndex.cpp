#include "platform/sheet/WorkbookIndex.h"

#include "platform/sheet/CellText.h"
#include "platform/sheet/SheetErrors.h"

#include <QDir>
#include <QXmlStreamReader>

#include <map>

namespace kl::sheet {

namespace {

struct Relationship {
    QString type;
    QString target;  // the part's path in the package
};

// The part a relationship of `source` points to; empty for an external
// target or one that would leave the package.
QString resolveTarget(const QString& source, const QString& target) {
    if (target.startsWith(u'/')) return QDir::cleanPath(target.mid(1));
    const qsizetype slash = source.lastIndexOf(u'/');
    const QString joined = QDir::cleanPath(slash < 0 ? target : source.left(slash + 1) + target);
    return joined.startsWith(QStringLiteral("..")) || joined.startsWith(u'/') ? QString() : joined;
}

// The relationships of a part, by id; none when it has no relationships part.
std::map<QString, Relationship> relationshipsOf(const XlsxPackage& package, const QString& source) {
    const qsizetype slash = source.lastIndexOf(u'/');
    const QString relsPart =
        source.left(slash + 1) + QStringLiteral("_rels/") + source.mid(slash + 1) + QStringLiteral(".rels");
    std::map<QString, Relationship> found;
    if (!package.has(relsPart)) return found;
    const QString document = QString::fromUtf8(package.read(relsPart));
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship") continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (a.value(QStringLiteral("TargetMode")) == u"External") continue;
        const QString target = resolveTarget(source, a.value(QStringLiteral("Target")).toString());
        if (!target.isEmpty())
            found[a.value(QStringLiteral("Id")).toString()] = {a.value(QStringLiteral("Type")).toString(), target};
    }
    if (xml.hasError()) raiseUnreadable(package.path(), relsPart + QStringLiteral(": ") + xml.errorString());
    return found;
}

QString targetOfType(const std::map<QString, Relationship>& relationships, QStringView typeEnd) {
    for (const auto& [id, r] : relationships)
        if (r.type.endsWith(typeEnd)) return r.target;
    return {};
}

}  // namespace

WorkbookIndex indexWorkbook(const XlsxPackage& package) {
    const QString path = package.path();
    QString workbookPart = targetOfType(relationshipsOf(package, QString()), u"/officeDocument");
    if (workbookPart.isEmpty()) workbookPart = QStringLiteral("xl/workbook.xml");
    if (!package.has(workbookPart)) raiseUnreadable(path, QStringLiteral("no workbook part"));
    const std::map<QString, Relationship> relationships = relationshipsOf(package, workbookPart);

    WorkbookIndex index;
    struct Sheet {
        QString name;
        QString id;
    };
    std::vector<Sheet> sheets;
    int activeTab = 0;
    const QString document = QString::fromUtf8(package.read(workbookPart));
    QXmlStreamReader xml(document);
    bool firstView = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"workbookPr") {
            const QStringView d = a.value(QStringLiteral("date1904"));
            index.date1904 = d == u"1" || d == u"true";
        } else if (xml.name() == u"workbookView" && firstView) {
            activeTab = a.value(QStringLiteral("activeTab")).toInt();
            firstView = false;
        } else if (xml.name() == u"sheet") {
            QString id;
            for (const QXmlStreamAttribute& attribute : a)
                if (attribute.name() == u"id" && attribute.namespaceUri().endsWith(u"relationships"))
                    id = attribute.value().toString();
            sheets.push_back({a.value(QStringLiteral("name")).toString(), id});
        }
    }
    if (xml.hasError()) raiseUnreadable(path, workbookPart + QStringLiteral(": ") + xml.errorString());
    if (sheets.empty()) raiseUnreadable(path, QStringLiteral("no sheet"));
    if (activeTab < 0 || activeTab >= int(sheets.size())) activeTab = 0;

    const Sheet& active = sheets[size_t(activeTab)];
    const auto sheet = relationships.find(active.id);
    if (sheet == relationships.end() || !package.has(sheet->second.target))
        raiseUnreadable(path, QStringLiteral("sheet %1 missing").arg(active.name));
    index.sheetPart = sheet->second.target;
    index.sheetName = active.name;
    index.sharedStringsPart = targetOfType(relationships, u"/sharedStrings");
    index.stylesPart = targetOfType(relationships, u"/styles");
    if (!index.sharedStringsPart.isEmpty() && !package.has(index.sharedStringsPart)) index.sharedStringsPart.clear();
    if (!index.stylesPart.isEmpty() && !package.has(index.stylesPart)) index.stylesPart.clear();
    return index;
}

QStringList readSharedStrings(const QByteArray& part, const QString& path) {
    QStringList texts;
    const QString document = QString::fromUtf8(part);
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"si") continue;
        texts.append(readStringItem(xml));
    }
    if (xml.hasError()) raiseUnreadable(path, QStringLiteral("shared strings: ") + xml.errorString());
    return texts;
}

}  // namespace kl::sheet
