#pragma once

#include "platform/print/TemplateBookmarks.h"
#include "platform/print/TemplateSource.h"

#include <QRectF>
#include <QString>
#include <QTextCursor>

#include <memory>
#include <optional>

class QTextDocument;

namespace kl {

class Printer;

// Font given to a replacement text, as the find-and-replace of a word
// processor sets it: an empty name, a size of 0 or no bold setting keeps
// the found text's.
struct ReplacementFormat {
    QString fontName;
    double fontSize = 0;
    std::optional<bool> bold;
};

// A document opened from a template, filled in memory and printed or saved;
// the template file itself never changes. The operations are those of a
// word processor driven from code: an insertion point in the main text that
// starts at its beginning, find and replace, go to a bookmark, type text,
// move to the next table cell, page numbers, page count, save, print.
class TemplateDocument {
public:
    // 53 when the file does not exist, 5 when it is not a template.
    static TemplateDocument open(const QString& path);

    TemplateDocument(TemplateDocument&&) noexcept;
    TemplateDocument& operator=(TemplateDocument&&) noexcept;
    ~TemplateDocument();

    // Replaces the next occurrence of `find` (matching case, from the
    // insertion point on, going on from the start of the text at its end)
    // with `replacement` in the given font; the insertion point follows the
    // replaced text. False when the text does not occur.
    bool replace(const QString& find, const QString& replacement, const ReplacementFormat& format = {});

    // Moves the insertion point to a bookmark (5941 when there is none).
    void goToBookmark(const QString& name);

    // Types at the insertion point, replacing the selected text if any.
    void typeText(const QString& text);

    // Moves to the next cell of the table the insertion point is in and
    // selects its content; from the last cell of the table a new row is added
    // first (4605 outside a table).
    void moveToNextCell();

    // Numbers the pages in the header or the footer from `start`, aligned as
    // given, `text` typed before each number.
    void numberPages(PageNumberPlace place, int start, Qt::Alignment alignment, const QString& text = QString());

    int pageCount() const;

    // Where the main text goes on every page, in twips from the paper corner:
    // inside the margins, moved clear of a header or footer that reaches into
    // them.
    QRectF bodyArea() const;

    // A copy of the main text laid out in pages of the body area (kept until
    // the next change), for counting and printing pages.
    QTextDocument& pagedBody() const;

    // Writes the filled document in the template format (75 on failure).
    void saveAs(const QString& path) const;

    // Prints the document as one job of the printer object, in the
    // document's own orientation; the printer's orientation is put back.
    void print(Printer& printer) const;

    const TemplatePageSetup& pageSetup() const;
    const std::optional<PageNumbering>& numbering() const;
    // The main text being filled (not laid out).
    const QTextDocument& body() const;
    const QTextDocument& header() const;
    const QTextDocument& footer() const;
    const QTextCursor& insertionPoint() const;

private:
    struct Parts;
    explicit TemplateDocument(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> d_;
};

}  // namespace kl
