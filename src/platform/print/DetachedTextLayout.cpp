#include "platform/print/DetachedTextLayout.h"

namespace kl {

DetachedTextLayout::DetachedTextLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {}

void DetachedTextLayout::draw(QPainter*, const PaintContext&) {}

int DetachedTextLayout::hitTest(const QPointF&, Qt::HitTestAccuracy) const { return -1; }

int DetachedTextLayout::pageCount() const { return 0; }

QSizeF DetachedTextLayout::documentSize() const { return {}; }

QRectF DetachedTextLayout::frameBoundingRect(QTextFrame*) const { return {}; }

QRectF DetachedTextLayout::blockBoundingRect(const QTextBlock&) const { return {}; }

void DetachedTextLayout::documentChanged(int, int, int) {}

}  // namespace kl
