#include "platform/ui/widgets/QtDialogs.h"

#include "platform/base/EndProgram.h"
#include "platform/ui/FileFilter.h"
#include "platform/ui/widgets/ItalianFileList.h"
#include "platform/ui/widgets/ModalExec.h"
#include "platform/ui/widgets/TextViewer.h"
#include "platform/ui/widgets/WholeTextMessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace kl {

namespace {

const char* const kAnswerProperty = "klAnswer";

QWidget* activeParent() { return QApplication::activeWindow(); }

// A dialog shown over the active window is that window's child: when the
// window goes while the dialog is up (a window closed by a timer, a splash
// that finishes), Qt deletes the dialog with it. The dialog is therefore
// held weakly and deleted here only when it is still there.
template <class Dialog>
class HeldDialog {
public:
    explicit HeldDialog(Dialog* dialog) : dialog_(dialog) {}
    ~HeldDialog() { delete dialog_.data(); }
    HeldDialog(const HeldDialog&) = delete;
    HeldDialog& operator=(const HeldDialog&) = delete;
    Dialog* operator->() const { return dialog_.data(); }
    explicit operator bool() const { return !dialog_.isNull(); }
    // Shown modally; false when the dialog went with its parent meanwhile.
    bool runModal() { return execModal(*dialog_) == QDialog::Accepted && dialog_; }

private:
    QPointer<Dialog> dialog_;
};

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
    // Sized to show its whole text (WholeTextMessageBox.h).
    auto box = std::make_unique<WholeTextMessageBox>(parent);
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
    HeldDialog<QMessageBox> box(buildMessageBox(request, activeParent()).release());
    box.runModal();
    stopIfProgramEnded();
    const QAbstractButton* clicked = box ? box->clickedButton() : nullptr;
    return clicked ? answerOf(clicked) : escapeAnswer(request.buttons);
}

QString QtDialogs::inputBox(const InputRequest& request) {
    HeldDialog<QInputDialog> dialog(new QInputDialog(activeParent()));
    dialog->setWindowTitle(request.shownTitle());
    dialog->setLabelText(request.prompt);
    dialog->setTextValue(request.defaultText);
    dialog->setOkButtonText(buttonText(Answer::Ok));
    dialog->setCancelButtonText(buttonText(Answer::Cancel));
    const bool accepted = dialog.runModal();
    stopIfProgramEnded();
    return accepted ? dialog->textValue() : QString();
}

std::unique_ptr<QFileDialog> QtDialogs::buildFileDialog(const QString& title, const QString& start,
                                                        const QString& filter, QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, title, start, filter);
    // Qt's own dialog, whose file list can be shown the Italian way.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setProxyModel(new ItalianFileList(dialog.get()));
    // The size column as wide as its heading, the date column as a whole
    // date and time.
    if (auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        header->resizeSection(1, std::max(header->sectionSize(1), header->sectionSizeHint(1)));
        header->resizeSection(3, list->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00.00")) +
                                     2 * list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8);
    }
    // The side panel at least as wide as its widest place ("Computer", the
    // user's folder): Qt gives it a share of its own that cuts the names.
    if (auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar")); places && places->model()) {
        int widest = 0;
        for (int row = 0; row < places->model()->rowCount(); ++row)
            widest = std::max(widest, places->sizeHintForIndex(places->model()->index(row, 0)).width());
        places->setMinimumWidth(widest + 2 * (places->spacing() + places->frameWidth()));
    }
    return dialog;
}

// The dialog run modally: the file or folder chosen, empty when cancelled.
static QString chosenIn(QFileDialog* built) {
    HeldDialog<QFileDialog> dialog(built);
    const bool accepted = dialog.runModal();
    stopIfProgramEnded();
    return accepted ? dialog->selectedFiles().value(0) : QString();
}

QString QtDialogs::openFile(const FileRequest& request) {
    auto dialog = buildFileDialog(request.title, startPath(request), qtFileFilter(request.filter), activeParent());
    dialog->setFileMode(QFileDialog::ExistingFile);
    return chosenIn(dialog.release());
}

QString QtDialogs::saveFile(const FileRequest& request) {
    auto dialog = buildFileDialog(request.title, startPath(request), qtFileFilter(request.filter), activeParent());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    return chosenIn(dialog.release());
}

QString QtDialogs::chooseFolder(const FolderRequest& request) {
    auto dialog = buildFileDialog(request.title, request.initialFolder, QString(), activeParent());
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    return chosenIn(dialog.release());
}

// The print dialog's "..." of the file to print into opens the program's
// own file dialog: Qt's opens its plain one, whose list shows the
// machine's English words and dates in columns that cut them.
static void chooseFileWithOwnDialog(QPrintDialog* dialog) {
    auto* browse = dialog->findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    if (!browse || !fileName || !printers) return;
    QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QAbstractButton::clicked, dialog, [dialog, fileName, printers] {
        auto files = QtDialogs::buildFileDialog(QStringLiteral("Stampa su file"), fileName->text(), QString(), dialog);
        files->setAcceptMode(QFileDialog::AcceptSave);
        // The print dialog asks itself about a file that exists.
        files->setOption(QFileDialog::DontConfirmOverwrite);
        const QString chosen = chosenIn(files.release());
        if (chosen.isEmpty()) return;
        fileName->setText(chosen);
        // The file's entry is the last of the list, as Qt's own choice sets it.
        printers->setCurrentIndex(printers->count() - 1);
    });
}

PrinterChoice QtDialogs::choosePrinter(const PrinterRequest& request) {
    QPrinter printer;
    printer.setDocName(request.documentName);
    // A file named here is the entry the dialog shows chosen.
    if (!request.pdfFile.isEmpty()) printer.setOutputFileName(request.pdfFile);
    HeldDialog<QPrintDialog> dialog(new QPrintDialog(&printer, activeParent()));
    chooseFileWithOwnDialog(dialog.operator->());
    const bool accepted = dialog.runModal();
    stopIfProgramEnded();
    if (!accepted) return {};
    // "Print to file": the dialog names the file and no printer.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return {QString(), printer.outputFileName(), true};
    return {printer.printerName(), QString(), true};
}

void QtDialogs::showText(const TextRequest& request) {
    HeldDialog<TextViewer> viewer(new TextViewer(request.title, request.text, activeParent()));
    viewer.runModal();
    stopIfProgramEnded();
}

}  // namespace kl
