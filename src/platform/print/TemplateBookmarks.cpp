#include "platform/print/TemplateBookmarks.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace kl {

namespace {

const QChar kOpen(0xE000);
const QChar kClose(0xE001);

QString marker(const QString& name) { return kOpen + name + kClose; }

}  // namespace

QString bookmarkElementsToMarkers(const QString& html) {
    static const QRegularExpression element(QStringLiteral(R"(<bookmark\s+name\s*=\s*["']([^"'<>]+)["']\s*/>)"));
    QString out = html;
    out.replace(element, marker(QStringLiteral("\\1")));
    return out;
}

QString markersToBookmarkElements(const QString& html) {
    static const QRegularExpression markers(QStringLiteral("\\x{E000}([^\\x{E001}]*)\\x{E001}"));
    QString out = html;
    out.replace(markers, QStringLiteral("<bookmark name=\"\\1\"/>"));
    return out;
}

Bookmarks takeBookmarkMarkers(QTextDocument& document) {
    static const QRegularExpression markers(QStringLiteral("\\x{E000}([^\\x{E001}]*)\\x{E001}"));
    Bookmarks bookmarks;
    QTextCursor found = document.find(markers);
    while (!found.isNull()) {
        const QString name = found.selectedText().mid(1).chopped(1);
        found.removeSelectedText();
        QTextCursor mark(&document);
        mark.setPosition(found.position());
        // Text typed at a bookmark goes after it: the bookmark keeps its place.
        mark.setKeepPositionOnInsert(true);
        bookmarks[name] = mark;
        found = document.find(markers, found);
    }
    return bookmarks;
}

void insertBookmarkMarkers(QTextDocument& copy, const Bookmarks& bookmarks) {
    std::vector<std::pair<int, QString>> places;
    for (const auto& [name, cursor] : bookmarks) places.emplace_back(cursor.position(), name);
    // From the end, so that earlier positions stay valid.
    std::sort(places.rbegin(), places.rend());
    for (const auto& [position, name] : places) {
        QTextCursor c(&copy);
        c.setPosition(position);
        c.insertText(marker(name));
    }
}

}  // namespace kl
