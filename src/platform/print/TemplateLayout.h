#pragma once

#include "platform/print/TemplateSource.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>

#include <memory>

class QPaintDevice;
class QTextDocument;

namespace kl {

// A paint device of 1440 pixels to the inch: rich text laid out on it
// measures in twips.
QPaintDevice& twipsLayoutDevice();

// Where the parts of a template page go, in twips from the paper corner.
struct TemplateFrame {
    QSizeF paper;
    QRectF body;
    double headerTop = 0;
    double footerBottom = 0;

    static TemplateFrame of(const TemplatePageSetup& page);
};

// The template's default font.
QFont templateDefaultFont(const TemplatePageSetup& page);

// Lays a rich-text document out in twips at the given width, in the
// template's default font; with a page height, it is paginated too.
void layOutInTwips(QTextDocument& document, const TemplatePageSetup& page, double width, double pageHeight = -1);

// A rich-text document from a template section, laid out in twips.
std::unique_ptr<QTextDocument> loadSection(const QString& html, const TemplatePageSetup& page, double width,
                                           double pageHeight = -1);

// The header or footer printed on one page: the section's text, followed by
// the page number when the numbering goes to that place.
std::unique_ptr<QTextDocument> marginSectionForPage(const QTextDocument& section, const TemplatePageSetup& page,
                                                    PageNumberPlace place,
                                                    const std::optional<PageNumbering>& numbering, int pageIndex);

// Height of the header or footer with its page number (0 when it prints
// nothing).
double marginSectionHeight(const QTextDocument& section, const TemplatePageSetup& page, PageNumberPlace place,
                           const std::optional<PageNumbering>& numbering);

}  // namespace kl
