#include "platform/print/TemplateDocument.h"

#include "platform/base/AppError.h"
#include "platform/print/DetachedTextLayout.h"
#include "platform/print/TemplateLayout.h"
#include "platform/print/TemplatePrinting.h"

#include <QDir>
#include <QTextDocument>
#include <QTextTable>

namespace kl {

namespace {

constexpr int kNoSuchBookmark = 5941;
constexpr int kCommandNotAvailable = 4605;

}  // namespace

struct TemplateDocument::Parts {
    QString path;  // of the template, named by the errors
    TemplatePageSetup page;
    std::unique_ptr<QTextDocument> header;
    std::unique_ptr<QTextDocument> body;
    std::unique_ptr<QTextDocument> footer;
    Bookmarks bookmarks;
    QTextCursor cursor;
    std::optional<PageNumbering> numbering;
    // The body laid out in pages; made when needed, dropped by every change.
    std::unique_ptr<QTextDocument> paged;
};

namespace {

// The main text, kept without layout while it is filled.
std::unique_ptr<QTextDocument> loadEditableBody(const QString& html, const TemplatePageSetup& page) {
    auto body = std::make_unique<QTextDocument>();
    body->setDocumentLayout(new DetachedTextLayout(body.get()));
    body->setDefaultFont(templateDefaultFont(page));
    body->setHtml(html);
    return body;
}

}  // namespace

TemplateDocument::TemplateDocument(std::unique_ptr<Parts> parts) : d_(std::move(parts)) {}
TemplateDocument::TemplateDocument(TemplateDocument&&) noexcept = default;
TemplateDocument& TemplateDocument::operator=(TemplateDocument&&) noexcept = default;
TemplateDocument::~TemplateDocument() = default;

TemplateDocument TemplateDocument::open(const QString& path) {
    const TemplateSource source = readTemplateSource(path);
    auto d = std::make_unique<Parts>();
    d->path = path;
    d->page = source.page;
    d->numbering = source.numbering;
    const TemplateFrame frame = TemplateFrame::of(d->page);
    const double width = frame.body.width();
    d->header = loadSection(bookmarkElementsToMarkers(source.headerHtml), d->page, width);
    d->footer = loadSection(bookmarkElementsToMarkers(source.footerHtml), d->page, width);
    d->body = loadEditableBody(bookmarkElementsToMarkers(source.bodyHtml), d->page);
    takeBookmarkMarkers(*d->header);
    takeBookmarkMarkers(*d->footer);
    d->bookmarks = takeBookmarkMarkers(*d->body);
    d->cursor = QTextCursor(d->body.get());
    return TemplateDocument(std::move(d));
}

bool TemplateDocument::replace(const QString& find, const QString& replacement, const ReplacementFormat& format) {
    QTextDocument& body = *d_->body;
    QTextCursor found = body.find(find, d_->cursor.selectionStart(), QTextDocument::FindCaseSensitively);
    if (found.isNull()) found = body.find(find, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull()) return false;
    QTextCharFormat f = found.charFormat();
    if (!format.fontName.isEmpty()) f.setFontFamilies(QStringList{format.fontName});
    if (format.fontSize > 0) f.setFontPointSize(format.fontSize);
    if (format.bold) f.setFontWeight(*format.bold ? QFont::Bold : QFont::Normal);
    found.insertText(replacement, f);
    d_->cursor = found;
    d_->paged.reset();
    return true;
}

void TemplateDocument::goToBookmark(const QString& name) {
    const auto it = d_->bookmarks.find(name);
    if (it == d_->bookmarks.end())
        throw AppError(kNoSuchBookmark, QStringLiteral("Il modello di stampa %1 non contiene il segnalibro \"%2\": il "
                                                       "file del modello è danneggiato o non è quello della versione "
                                                       "installata.")
                                            .arg(QDir::toNativeSeparators(d_->path), name));
    d_->cursor = QTextCursor(d_->body.get());
    d_->cursor.setPosition(it->second.position());
}

void TemplateDocument::typeText(const QString& text) {
    d_->cursor.insertText(text);
    d_->paged.reset();
}

void TemplateDocument::moveToNextCell() {
    QTextCursor& c = d_->cursor;
    QTextTable* table = c.currentTable();
    if (!table)
        throw AppError(kCommandNotAvailable,
                       QStringLiteral("Il modello di stampa %1 non ha una tabella nel punto in cui vanno scritte le "
                                      "righe: il file del modello è danneggiato o non è quello della versione "
                                      "installata.")
                           .arg(QDir::toNativeSeparators(d_->path)));
    const QTextTableCell cell = table->cellAt(c);
    int row = cell.row();
    int column = cell.column() + cell.columnSpan();
    if (column >= table->columns()) {
        column = 0;
        row += cell.rowSpan();
    }
    if (row >= table->rows()) {
        table->appendRows(1);
        row = table->rows() - 1;
        d_->paged.reset();
    }
    const QTextTableCell next = table->cellAt(row, column);
    c.setPosition(next.firstPosition());
    c.setPosition(next.lastPosition(), QTextCursor::KeepAnchor);
}

void TemplateDocument::numberPages(PageNumberPlace place, int start, Qt::Alignment alignment, const QString& text) {
    d_->numbering = PageNumbering{place, start, alignment, text};
    d_->paged.reset();  // the header or footer may grow into the main text's area
}

int TemplateDocument::pageCount() const { return pagedBody().pageCount(); }

QTextDocument& TemplateDocument::pagedBody() const {
    if (!d_->paged) {
        const QRectF area = bodyArea();
        d_->paged.reset(d_->body->clone());
        layOutInTwips(*d_->paged, d_->page, area.width(), area.height());
    }
    return *d_->paged;
}

QRectF TemplateDocument::bodyArea() const {
    const TemplateFrame frame = TemplateFrame::of(d_->page);
    QRectF area = frame.body;
    if (const double h = marginSectionHeight(*d_->header, d_->page, PageNumberPlace::Header, d_->numbering))
        area.setTop(std::max(area.top(), frame.headerTop + h));
    if (const double h = marginSectionHeight(*d_->footer, d_->page, PageNumberPlace::Footer, d_->numbering))
        area.setBottom(std::min(area.bottom(), frame.footerBottom - h));
    return area;
}

void TemplateDocument::saveAs(const QString& path) const {
    std::unique_ptr<QTextDocument> marked(d_->body->clone());
    insertBookmarkMarkers(*marked, d_->bookmarks);
    TemplateSource source;
    source.page = d_->page;
    source.numbering = d_->numbering;
    if (!d_->header->isEmpty()) source.headerHtml = d_->header->toHtml();
    source.bodyHtml = markersToBookmarkElements(marked->toHtml());
    if (!d_->footer->isEmpty()) source.footerHtml = d_->footer->toHtml();
    writeTemplateSource(path, source);
}

void TemplateDocument::print(Printer& printer) const { printTemplatePages(*this, printer); }

const TemplatePageSetup& TemplateDocument::pageSetup() const { return d_->page; }
const std::optional<PageNumbering>& TemplateDocument::numbering() const { return d_->numbering; }
const QTextDocument& TemplateDocument::body() const { return *d_->body; }
const QTextDocument& TemplateDocument::header() const { return *d_->header; }
const QTextDocument& TemplateDocument::footer() const { return *d_->footer; }
const QTextCursor& TemplateDocument::insertionPoint() const { return d_->cursor; }

}  // namespace kl
