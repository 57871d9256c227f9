#include "platform/ui/widgets/ProgramStyle.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>

namespace kl {

// Whether the frame lies over one of the siblings drawn before it (under it).
static bool overOthers(const QWidget& frame) {
    const QWidget* parent = frame.parentWidget();
    if (!parent) return false;
    for (const QObject* o : parent->children()) {
        if (o == &frame) return false;
        const auto* sibling = qobject_cast<const QWidget*>(o);
        // A sibling hidden on purpose shows nothing to cover (one not shown
        // yet with its window does).
        if (!sibling || sibling->isWindow() ||
            (sibling->testAttribute(Qt::WA_WState_ExplicitShowHide) && sibling->isHidden()))
            continue;
        const QRect meet = frame.geometry() & sibling->geometry();
        if (meet.width() > 1 && meet.height() > 1) return true;
    }
    return false;
}

// A group box, or a plain panel holding controls.
static bool isFrame(const QWidget& widget) {
    return qobject_cast<const QGroupBox*>(&widget) ||
           (qstrcmp(widget.metaObject()->className(), "QFrame") == 0 &&
            !widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
}

// The property keeping whether the design itself fills the frame.
const char* const kFilledByDesign = "klFilledByDesign";

// A frame filled by its design stays so; another is filled while it lies
// over others.
static void judgeFrame(QWidget& frame) {
    frame.setAutoFillBackground(frame.property(kFilledByDesign).toBool() || overOthers(frame));
}

void ProgramStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (!isFrame(*widget)) return;
    if (!widget->property(kFilledByDesign).isValid())
        widget->setProperty(kFilledByDesign, widget->autoFillBackground());
    judgeFrame(*widget);
    // Windows move their frames into place and show them at times: the
    // frame is judged again wherever it comes up.
    widget->installEventFilter(this);
}

void ProgramStyle::unpolish(QWidget* widget) {
    widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool ProgramStyle::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)
        if (auto* frame = qobject_cast<QWidget*>(watched)) judgeFrame(*frame);
    return QProxyStyle::eventFilter(watched, event);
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
