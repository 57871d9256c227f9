#include "platform/ui/widgets/ClickableLabels.h"

#include "platform/ui/Guarded.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace kl {

ClickableLabels::ClickableLabels(QWidget* window) : QObject(window), window_(window) {
    window_->setMouseTracking(true);
    window_->installEventFilter(this);
}

void ClickableLabels::addLabel(QLabel* label, std::function<void()> action, std::function<bool()> enabled) {
    labels_.insert(label, {std::move(action), std::move(enabled)});
    label->setMouseTracking(true);
    label->installEventFilter(this);
}

void ClickableLabels::addCommand(QWidget* command, QLabel* label) {
    commands_.insert(command, label);
    command->setMouseTracking(true);
    command->installEventFilter(this);
}

void ClickableLabels::addBackground(QWidget* area) {
    backgrounds_.append(area);
    area->setMouseTracking(true);
    area->installEventFilter(this);
}

bool ClickableLabels::enabled(QLabel* label) const {
    const auto entry = labels_.constFind(label);
    return entry == labels_.constEnd() || !entry->enabled || entry->enabled();
}

void ClickableLabels::underlineOnly(const QString& labelName) {
    for (QLabel* label : window_->findChildren<QLabel*>()) {
        QFont font = label->font();
        const bool underline = label->objectName() == labelName;
        if (font.underline() == underline) continue;
        font.setUnderline(underline);
        label->setFont(font);
    }
}

bool ClickableLabels::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        QLabel* label = nullptr;
        if (labels_.contains(watched))
            label = static_cast<QLabel*>(watched);
        else if (commands_.contains(watched))
            label = commands_.value(watched);
        if (label) {
            // A disabled command's label changes nothing.
            if (enabled(label)) underlineOnly(label->objectName());
            // A move that the control leaves unhandled would reach the
            // window behind it, which takes every underline away.
            if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
                return true;
        } else if (watched == window_ || backgrounds_.contains(watched)) {
            // The background: "XX" matches no label.
            underlineOnly(QStringLiteral("XX"));
        }
    } else if (event->type() == QEvent::MouseButtonRelease && labels_.contains(watched)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = static_cast<QLabel*>(watched);
        if (mouse->button() == Qt::LeftButton && enabled(label)) {
            const auto action = labels_.value(watched).action;
            guarded(action);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kl

#include "moc_ClickableLabels.cpp"
