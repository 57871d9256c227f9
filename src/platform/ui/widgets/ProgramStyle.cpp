#include "platform/ui/widgets/ProgramStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>

namespace kl {

void ProgramStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    const bool panel = qstrcmp(widget->metaObject()->className(), "QFrame") == 0 &&
                       !widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
    if (qobject_cast<QGroupBox*>(widget) || panel) widget->setAutoFillBackground(true);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    const bool caption = element == CE_PushButtonLabel || element == CE_RadioButtonLabel || element == CE_CheckBoxLabel;
    drawingCaption_ = caption;
    QProxyStyle::drawControl(element, option, painter, widget);
    if (caption) drawingCaption_ = false;
}

void ProgramStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                                const QString& text, QPalette::ColorRole textRole) const {
    if (drawingCaption_ && painter &&
        QFontMetrics(painter->font()).horizontalAdvance(QString(text).remove(QLatin1Char('&'))) > rect.width())
        flags |= Qt::TextWordWrap;
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

void useProgramStyle() { QApplication::setStyle(new ProgramStyle); }

}  // namespace kl
