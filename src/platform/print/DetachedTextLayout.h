#pragma once

#include <QAbstractTextDocumentLayout>

namespace kl {

// A text layout that lays nothing out. A document being filled carries it,
// so that each edit costs no relayout (a table of many rows would otherwise
// be laid out again at every typed cell); a copy is laid out for counting
// pages and printing.
class DetachedTextLayout : public QAbstractTextDocumentLayout {
public:
    explicit DetachedTextLayout(QTextDocument* document);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
};

}  // namespace kl
