#pragma once

#include <QString>
#include <QTextCursor>

#include <map>

class QTextDocument;

namespace kl {

// Bookmarks of a template: written <bookmark name="..."/> in the rich text,
// held as cursors on the loaded document (they follow the edits made
// elsewhere). In between they travel as private-use marker characters,
// which the rich-text reader keeps in place as ordinary text.
using Bookmarks = std::map<QString, QTextCursor>;

// <bookmark name="X"/> elements to markers, before the rich text is read.
QString bookmarkElementsToMarkers(const QString& html);

// Markers back to <bookmark name="X"/> elements, after the rich text is written.
QString markersToBookmarkElements(const QString& html);

// Removes the markers from a loaded document and returns the bookmarks.
Bookmarks takeBookmarkMarkers(QTextDocument& document);

// Puts markers for `bookmarks` (cursors on another document with the same
// text) into `copy`.
void insertBookmarkMarkers(QTextDocument& copy, const Bookmarks& bookmarks);

}  // namespace kl
