#pragma once

#include <QProxyStyle>

namespace kl {

// The look the windows were laid out for, over the platform's style: a
// command button, option or check box whose caption is wider than its room
// breaks it over several lines at word boundaries, as the original's
// buttons did (a tall button holds a long caption on two lines). A frame
// (a group box, or a panel holding controls) paints its background, as the
// original's frames and picture boxes did: one that a window shows in the
// place of another, or a wait panel shown over a grid, hides what lies
// under it instead of letting it show through.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    mutable bool drawingCaption_ = false;
};

// Makes ProgramStyle the style of the application's windows. Needs the
// QApplication.
void useProgramStyle();

}  // namespace kl
