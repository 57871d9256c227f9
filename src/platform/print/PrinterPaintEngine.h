#pragma once

#include <QPaintEngine>

#include <optional>

namespace kl {

class Printer;

// The engine behind PrinterPaintDevice: turns painter calls into printer
// calls, in twips after the painter's transformation.
class PrinterPaintEngine : public QPaintEngine {
public:
    explicit PrinterPaintEngine(Printer& printer);

    // Only what falls inside this area (twips on the printer) is printed.
    void setVisibleArea(std::optional<QRectF> area) { visible_ = area; }

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& p, const QTextItem& textItem) override;
    void drawRects(const QRectF* rects, int rectCount) override;
    void drawRects(const QRect* rects, int rectCount) override;
    void drawLines(const QLineF* lines, int lineCount) override;
    void drawLines(const QLine* lines, int lineCount) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override;
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags flags) override;

private:
    // An outlined and/or filled area, by the current pen and brush.
    void drawArea(const QRectF& area);
    QColor penColor() const;
    // The part of a rectangle inside the visible area; none when outside.
    std::optional<QRectF> visiblePart(const QRectF& r) const;

    Printer& printer_;
    std::optional<QRectF> visible_;
};

}  // namespace kl
