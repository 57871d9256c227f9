#pragma once

#include "platform/ui/widgets/Window.h"

class QMdiArea;
class QMdiSubWindow;

namespace kl {

// The program's frame: a window whose whole client area is an MDI area
// with a background picture; the windows shown in it are its children.
// Activating a child runs the child's Activate. Unloading the frame unloads
// its children first (the last shown first, each told FormMdiForm; one that
// cancels keeps the frame loaded), then runs the frame's own Unload.
class FrameWindow : public Window {
    Q_OBJECT
public:
    // Shows a loaded window inside the frame, not modally.
    void showChild(Window& child);
    // The child windows, in the order they were shown.
    QList<Window*> children() const;
    QMdiArea* mdiArea() const { return area_; }
    void setBackground(const QPixmap& picture);

protected:
    explicit FrameWindow(QWidget* parent = nullptr);
    bool unloadChildren(UnloadMode mode) override;

private:
    QMdiArea* area_;
};

}  // namespace kl
