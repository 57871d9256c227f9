#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace kl {

// A modal, read-only view of a text: where the program once opened a text
// file in an editor and waited, it shows the file here.
class TextViewer : public QDialog {
    Q_OBJECT
public:
    TextViewer(const QString& title, const QString& text, QWidget* parent = nullptr);

    QString text() const;

private:
    QPlainTextEdit* view_;
};

}  // namespace kl
