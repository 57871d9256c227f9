#pragma once

#include <QProxyStyle>

namespace kl {

// The look the windows were laid out for, over the platform's style: a
// command button, option or check box whose caption is wider than its room
// breaks it over several lines at word boundaries, as the original's
// buttons did (a tall button holds a long caption on two lines). A frame
// (a group box, or a panel holding controls) that lies over other controls
// where it stands paints its background, as the original's frames and
// picture boxes did: a detail frame shown in the place of a summary, or a
// wait panel shown over a grid, hides what lies under it instead of letting
// it show through. Other frames keep the look of what they stand on (a tab
// page).
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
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
