#include "platform/ui/widgets/FrameWindow.h"

#include "platform/base/EndProgram.h"

#include <QBrush>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace kl {

FrameWindow::FrameWindow(QWidget* parent) : Window(parent), area_(new QMdiArea(this)) {
    area_->setObjectName(QStringLiteral("mdiArea"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area_);
    setWindowFlags(Qt::Window);
    connect(area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        if (auto* child = sub ? qobject_cast<Window*>(sub->widget()) : nullptr) child->activate();
    });
}

void FrameWindow::showChild(Window& child) {
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(child.parentWidget());
    const bool nuova = !sub;
    if (nuova) sub = area_->addSubWindow(&child);
    child.show();
    sub->show();
    // A child comes up in the middle of the frame, as a window centred on
    // the screen, not in its corner; shown again, it stays where it was.
    if (nuova) {
        QRect posto = sub->frameGeometry();
        posto.moveCenter(area_->viewport()->rect().center());
        sub->move(std::max(0, posto.x()), std::max(0, posto.y()));
    }
    area_->setActiveSubWindow(sub);
    child.activate();
    stopIfProgramEnded();  // the child's Activate ended the program
}

QList<Window*> FrameWindow::children() const {
    QList<Window*> list;
    for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder))
        if (auto* child = qobject_cast<Window*>(sub->widget()); child && !child->isUnloaded()) list.append(child);
    return list;
}

void FrameWindow::setBackground(const QPixmap& picture) { area_->setBackground(QBrush(picture)); }

bool FrameWindow::unloadChildren(UnloadMode mode) {
    (void)mode;
    const QList<Window*> list = children();
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        QPointer<Window> child = *it;
        if (child && !child->isUnloaded() && !child->unload(UnloadMode::FormMdiForm)) return false;
    }
    return true;
}

}  // namespace kl

#include "moc_FrameWindow.cpp"
