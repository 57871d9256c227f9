#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <variant>
#include <vector>

namespace kl {

// Page orientation with the printer object's codes.
enum class Orientation { Portrait = 1, Landscape = 2 };

// The three forms of the printer's line operation: a plain line, the box
// ("B") whose corners are the two points, and the box filled with the colour
// ("BF").
enum class LineForm { Line, Box, FilledBox };

// A font as the printer object knows it: the name the program asks for
// (mapped to an installed twin when drawn) and the size in points.
struct PrintFont {
    QString name = QStringLiteral("Arial");
    double size = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const PrintFont&) const = default;
};

// What a page holds, in twips from the corner of the printable area.
struct TextItem {
    QString text;
    QPointF position;  // top-left of the text cell
    PrintFont font;
};

struct ShapeItem {
    LineForm form = LineForm::Line;
    QPointF from;
    QPointF to;
    QColor color = Qt::black;
    int drawWidth = 1;  // pen width in device pixels
};

struct PictureItem {
    QImage image;
    QRectF rect;
};

using PageItem = std::variant<TextItem, ShapeItem, PictureItem>;

struct PrintPage {
    Orientation orientation = Orientation::Portrait;
    std::vector<PageItem> items;  // in drawing order

    std::vector<TextItem> texts() const;
    std::vector<ShapeItem> shapes() const;
    std::vector<PictureItem> pictures() const;
};

// One print job: what was drawn between the first drawing call and the end
// (or discarding) of the document.
struct PrintJob {
    std::vector<PrintPage> pages;
};

}  // namespace kl
