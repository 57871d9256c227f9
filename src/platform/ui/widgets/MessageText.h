#pragma once

#include <QTextEdit>

namespace kl {

// The text of a message box: plain text that looks like a label (no frame,
// the window's background), broken at spaces and, for a word longer than
// a line (an address, a path), where the word meets the edge. It can be
// selected with the mouse and copied (Ctrl+C, or the context menu); it
// scrolls when the box cannot be as tall as the text.
//
// Its document is laid out once for each width it is given: at rest it
// paints nothing.
class MessageText : public QTextEdit {
public:
    // The object name the box gives it, for those who read a box.
    static constexpr const char* kName = "msgbox_text";

    explicit MessageText(QWidget* parent = nullptr);

    // The width of the widest line, unbroken.
    int widestLine() const;
    // The height the text needs at a width of its lines.
    int heightAt(int width) const;
};

}  // namespace kl
