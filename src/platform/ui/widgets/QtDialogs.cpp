#include "platform/ui/widgets/QtDialogs.h"

#include "platform/base/EndProgram.h"
#include "platform/ui/FileFilter.h"
#include "platform/ui/widgets/TextViewer.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace kl {

namespace {

const char* const kAnswerProperty = "klAnswer";

QWidget* activeParent() { return QApplication::activeWindow(); }

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Only boxes with a Cancel button, and the single-OK box, can be closed
// without choosing (Esc or the window's close button), as in the original.
bool hasEscape(Buttons buttons) { return buttons == Buttons::Ok || answersOf(buttons).contains(Answer::Cancel); }

QString startPath(const FileRequest& request) {
    if (request.fileName.isEmpty()) return request.initialFolder;
    if (request.initialFolder.isEmpty()) return request.fileName;
    return QDir(request.initialFolder).filePath(request.fileName);
}

}  // namespace

QString QtDialogs::buttonText(Answer answer) {
    switch (answer) {
    case Answer::Ok: return QStringLiteral("OK");
    case Answer::Cancel: return QStringLiteral("Annulla");
    case Answer::Abort: return QStringLiteral("Interrompi");
    case Answer::Retry: return QStringLiteral("Riprova");
    case Answer::Ignore: return QStringLiteral("Ignora");
    case Answer::Yes: return QStringLiteral("Sì");
    case Answer::No: return QStringLiteral("No");
    }
    return {};
}

std::unique_ptr<QMessageBox> QtDialogs::buildMessageBox(const MessageRequest& request, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(request.shownTitle());
    box->setText(request.text);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(qtIcon(request.icon));

    const Answer preferred = defaultAnswer(request);
    // One role for every button keeps them in the original's order.
    for (Answer answer : answersOf(request.buttons)) {
        QPushButton* button = box->addButton(buttonText(answer), QMessageBox::ActionRole);
        button->setProperty(kAnswerProperty, static_cast<int>(answer));
        if (answer == preferred) box->setDefaultButton(button);
        if (hasEscape(request.buttons) && answer == escapeAnswer(request.buttons)) box->setEscapeButton(button);
    }
    return box;
}

Answer QtDialogs::answerOf(const QAbstractButton* button) {
    return static_cast<Answer>(button->property(kAnswerProperty).toInt());
}

Answer QtDialogs::escapeAnswer(Buttons buttons) { return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel; }

Answer QtDialogs::message(const MessageRequest& request) {
    auto box = buildMessageBox(request, activeParent());
    box->exec();
    stopIfProgramEnded();
    const QAbstractButton* clicked = box->clickedButton();
    return clicked ? answerOf(clicked) : escapeAnswer(request.buttons);
}

QString QtDialogs::inputBox(const InputRequest& request) {
    QInputDialog dialog(activeParent());
    dialog.setWindowTitle(request.shownTitle());
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.defaultText);
    dialog.setOkButtonText(buttonText(Answer::Ok));
    dialog.setCancelButtonText(buttonText(Answer::Cancel));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    stopIfProgramEnded();
    return accepted ? dialog.textValue() : QString();
}

QString QtDialogs::openFile(const FileRequest& request) {
    const QString chosen =
        QFileDialog::getOpenFileName(activeParent(), request.title, startPath(request), qtFileFilter(request.filter));
    stopIfProgramEnded();
    return chosen;
}

QString QtDialogs::saveFile(const FileRequest& request) {
    const QString chosen =
        QFileDialog::getSaveFileName(activeParent(), request.title, startPath(request), qtFileFilter(request.filter));
    stopIfProgramEnded();
    return chosen;
}

QString QtDialogs::chooseFolder(const FolderRequest& request) {
    const QString chosen = QFileDialog::getExistingDirectory(activeParent(), request.title, request.initialFolder);
    stopIfProgramEnded();
    return chosen;
}

QString QtDialogs::choosePrinter() {
    QPrinter printer;
    QPrintDialog dialog(&printer, activeParent());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    stopIfProgramEnded();
    return accepted ? printer.printerName() : QString();
}

void QtDialogs::showText(const TextRequest& request) {
    TextViewer viewer(request.title, request.text, activeParent());
    viewer.exec();
    stopIfProgramEnded();
}

}  // namespace kl
