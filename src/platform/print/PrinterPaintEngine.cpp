#include "platform/print/PrinterPaintEngine.h"

#include "platform/print/PrintFonts.h"
#include "platform/print/Printer.h"

#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

#include <algorithm>
#include <cmath>

namespace kl {

namespace {

PrintFont printFontOf(const QFont& font, double scale) {
    PrintFont printed;
    printed.name = font.family();
    // The device has 1440 pixels to the inch: twenty to the point.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() / 20.0;
    printed.size = points * scale;
    printed.bold = font.weight() > QFont::Medium;
    printed.italic = font.italic();
    printed.underline = font.underline();
    return printed;
}

}  // namespace

PrinterPaintEngine::PrinterPaintEngine(Printer& printer) : QPaintEngine(QPaintEngine::AllFeatures), printer_(printer) {}

bool PrinterPaintEngine::begin(QPaintDevice*) { return true; }

bool PrinterPaintEngine::end() { return true; }

void PrinterPaintEngine::updateState(const QPaintEngineState&) {
    // The state is read when something is drawn.
}

QColor PrinterPaintEngine::penColor() const { return state->pen().color(); }

std::optional<QRectF> PrinterPaintEngine::visiblePart(const QRectF& r) const {
    if (!visible_) return r;
    const QRectF& v = *visible_;
    // Inclusive edges: a rule of no thickness on the border is still inside.
    const double left = std::max(r.left(), v.left());
    const double right = std::min(r.right(), v.right());
    const double top = std::max(r.top(), v.top());
    const double bottom = std::min(r.bottom(), v.bottom());
    if (left > right || top > bottom) return std::nullopt;
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void PrinterPaintEngine::drawTextItem(const QPointF& p, const QTextItem& textItem) {
    const QString text = textItem.text();
    if (text.trimmed().isEmpty()) return;
    const QTransform& t = state->transform();
    const double scale = std::sqrt(std::abs(t.determinant()));
    PrintFont font = printFontOf(textItem.font(), scale);
    font.underline = font.underline || (textItem.renderFlags() & QTextItem::Underline);
    const QPointF baseline = t.map(p);
    const double middle = baseline.y() - ascentTwips(font) + lineHeightTwips(font) / 2;
    if (visible_ && (middle < visible_->top() || middle > visible_->bottom())) return;
    const PrintFont saved = printer_.font();
    printer_.setFont(font);
    printer_.setCurrentX(baseline.x());
    printer_.setCurrentY(baseline.y() - ascentTwips(font));
    printer_.printInLine(text);
    printer_.setFont(saved);
}

void PrinterPaintEngine::drawArea(const QRectF& area) {
    const auto part = visiblePart(state->transform().mapRect(area).normalized());
    if (!part) return;
    const QRectF& r = *part;
    const QBrush& brush = state->brush();
    if (brush.style() != Qt::NoBrush && brush.color().alpha() > 0)
        printer_.line(r.left(), r.top(), r.right(), r.bottom(), brush.color(), LineForm::FilledBox);
    if (state->pen().style() != Qt::NoPen && penColor().alpha() > 0)
        printer_.line(r.left(), r.top(), r.right(), r.bottom(), penColor(), LineForm::Box);
}

void PrinterPaintEngine::drawRects(const QRectF* rects, int rectCount) {
    for (int i = 0; i < rectCount; ++i) drawArea(rects[i]);
}

void PrinterPaintEngine::drawRects(const QRect* rects, int rectCount) {
    for (int i = 0; i < rectCount; ++i) drawArea(QRectF(rects[i]));
}

void PrinterPaintEngine::drawLines(const QLineF* lines, int lineCount) {
    if (state->pen().style() == Qt::NoPen) return;
    for (int i = 0; i < lineCount; ++i) {
        QLineF l = state->transform().map(lines[i]);
        const auto part = visiblePart(QRectF(l.p1(), l.p2()).normalized());
        if (!part) continue;
        // Cut to the area; exact for the level and upright rules rich text draws.
        const auto clamp = [&](QPointF q) {
            return QPointF(std::clamp(q.x(), part->left(), part->right()),
                           std::clamp(q.y(), part->top(), part->bottom()));
        };
        l = QLineF(clamp(l.p1()), clamp(l.p2()));
        printer_.line(l.x1(), l.y1(), l.x2(), l.y2(), penColor(), LineForm::Line);
    }
}

void PrinterPaintEngine::drawLines(const QLine* lines, int lineCount) {
    for (int i = 0; i < lineCount; ++i) {
        const QLineF l(lines[i]);
        drawLines(&l, 1);
    }
}

// The printer knows no curves: other shapes print as the box around them.
void PrinterPaintEngine::drawPath(const QPainterPath& path) { drawArea(path.boundingRect()); }

void PrinterPaintEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode) {
    drawArea(QPolygonF(QList<QPointF>(points, points + pointCount)).boundingRect());
}

void PrinterPaintEngine::drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) {
    drawImage(r, pm.toImage(), sr, Qt::AutoColor);
}

void PrinterPaintEngine::drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) {
    const QRectF target = state->transform().mapRect(r);
    if (!visiblePart(target)) return;
    printer_.paintPicture(image.copy(sr.toAlignedRect()), target.left(), target.top(), target.width(), target.height());
}

}  // namespace kl
