#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace kl {

// Labels that stand beside a window's commands as their captions: a left
// click on such a label runs its action, and moving the mouse over a
// command or over a label underlines that one label while every other
// label of the window loses its underline; over the window's background no
// label stays underlined. A label whose condition is false (a disabled
// command's) is neither underlined nor clickable.
class ClickableLabels : public QObject {
    Q_OBJECT
public:
    // Watches the window's background (mouse tracking turned on).
    explicit ClickableLabels(QWidget* window);

    // The label runs `action` when clicked; `enabled`, when given, must be
    // true for the click and the underline. Mouse tracking turned on.
    void addLabel(QLabel* label, std::function<void()> action, std::function<bool()> enabled = {});
    // The mouse over `command` underlines `label` (as the label's own
    // condition allows it).
    void addCommand(QWidget* command, QLabel* label);
    // The mouse over `area` (a frame or control that is no command) takes
    // every underline away, as the window's background does.
    void addBackground(QWidget* area);

    // Underlines the label of that object name alone among the window's
    // labels; a name that matches none takes every underline away.
    void underlineOnly(const QString& labelName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        std::function<void()> action;
        std::function<bool()> enabled;
    };
    bool enabled(QLabel* label) const;

    QWidget* window_;
    QHash<QObject*, Entry> labels_;
    QHash<QObject*, QLabel*> commands_;
    QList<QObject*> backgrounds_;
};

}  // namespace kl
