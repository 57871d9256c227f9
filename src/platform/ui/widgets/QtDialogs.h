#pragma once

#include "platform/ui/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace kl {

// The program's dialogs, on Qt's widgets, with Italian button texts.
class QtDialogs : public Dialogs {
public:
    Answer message(const MessageRequest& request) override;
    QString inputBox(const InputRequest& request) override;
    QString openFile(const FileRequest& request) override;
    QString saveFile(const FileRequest& request) override;
    QString chooseFolder(const FolderRequest& request) override;
    PrinterChoice choosePrinter(const PrinterRequest& request) override;
    void showText(const TextRequest& request) override;

    // The box for a request, ready to run: its buttons in the original's
    // order, the default and escape buttons set. Split from message() so
    // that the mapping can be looked at without running the box.
    static std::unique_ptr<QMessageBox> buildMessageBox(const MessageRequest& request, QWidget* parent = nullptr);
    // The file dialog of the open, save and folder choices, ready to run:
    // Qt's own dialog with its file list shown the Italian way
    // (ItalianFileList).
    static std::unique_ptr<QFileDialog> buildFileDialog(const QString& title, const QString& start,
                                                        const QString& filter, QWidget* parent = nullptr);
    // The answer a button of such a box stands for.
    static Answer answerOf(const QAbstractButton* button);
    // The answer when the box was closed without a button (only possible
    // when it has an escape button).
    static Answer escapeAnswer(Buttons buttons);
    // Italian text of the button of an answer ("Annulla", "Sì"...).
    static QString buttonText(Answer answer);
};

}  // namespace kl
