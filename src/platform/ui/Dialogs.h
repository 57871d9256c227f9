#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace kl {

// Message boxes with the original platform's semantics. The numbers are the
// original's, so the combined style numbers that callers quote
// (vbYesNo + vbQuestion + vbDefaultButton2) keep working.
enum class Buttons {
    Ok = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
};

enum class Icon {
    None = 0,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
};

enum class DefaultButton {
    First = 0,
    Second = 256,
    Third = 512,
};

enum class Answer {
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
};

// The original's style constants, for callers that combine them.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;

// The program's title: the title of every box that is given none.
QString applicationTitle();
void setApplicationTitle(const QString& title);

struct MessageRequest {
    QString text;
    std::optional<QString> title;  // absent: the program's title
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    DefaultButton defaultButton = DefaultButton::First;

    // The title shown: the given one, or the program's title.
    QString shownTitle() const;

    // A request from the original's combined style number; bits the box
    // does not use (modality, help button) are ignored.
    static MessageRequest fromStyle(const QString& text, int style, std::optional<QString> title = std::nullopt);
};

// The answers a box offers, left to right.
QList<Answer> answersOf(Buttons buttons);
// The answer of the default button (the first when the box has fewer buttons).
Answer defaultAnswer(const MessageRequest& request);

struct InputRequest {
    QString prompt;
    std::optional<QString> title;  // absent: the program's title
    QString defaultText;

    QString shownTitle() const;
};

// A file dialog. `filter` is in the original's form: pairs of description
// and patterns separated by "|" ("File di testo|*.txt|Tutti i file|*.*").
struct FileRequest {
    QString title;
    QString filter;
    QString initialFolder;
    QString fileName;
};

struct FolderRequest {
    QString title;
    QString initialFolder;
};

// What the print dialog proposes: the document's name (the system's
// dialog offers it as the name of a file to print into) and, when the
// program's printer prints into a file or there is no printer, that file
// to print into.
struct PrinterRequest {
    QString documentName = QString();
    QString pdfFile = QString();
};

struct TextRequest {
    QString title;
    QString text;
};

// What the print dialog gave: a printer by name, or a PDF file to print
// into (then the name is empty; a file that exists, the dialog has asked
// whether to replace it). A dialog accepted on a system that names
// no printer gives neither, and is still accepted (the system's default
// destination is meant).
struct PrinterChoice {
    QString printerName;
    QString pdfFile;
    bool accepted = false;
    // Nothing to print to: the dialog rejected, or accepted with neither.
    bool cancelled() const { return printerName.isEmpty() && pdfFile.isEmpty(); }
};

// Every box and dialog the program shows goes through this interface: the
// program uses the Qt implementation, tests a scripted one.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer message(const MessageRequest& request) = 0;
    // The typed text; empty when the user cancels.
    virtual QString inputBox(const InputRequest& request) = 0;
    // The chosen path; empty when the user cancels.
    virtual QString openFile(const FileRequest& request) = 0;
    virtual QString saveFile(const FileRequest& request) = 0;
    virtual QString chooseFolder(const FolderRequest& request) = 0;
    // The printer chosen on the system's print dialog, or the PDF file
    // chosen there to print into; not accepted, both empty, when the user
    // cancels.
    virtual PrinterChoice choosePrinter(const PrinterRequest& request) = 0;
    // Shows a text in a modal viewer and returns when the user closes it.
    virtual void showText(const TextRequest& request) = 0;
};

// The implementation in use: the program installs the Qt one
// (platform/ui/widgets/QtDialogs.h) at its start, tests a scripted one; this
// layer links no widgets. Throws AppError 5 when none is installed.
Dialogs& dialogs();
// Installs an implementation (not owned); nullptr leaves none. Returns the
// one installed before.
Dialogs* setDialogs(Dialogs* implementation);

// The original's MsgBox and InputBox, through dialogs().
Answer MsgBox(const QString& prompt, int style = vbOKOnly);
Answer MsgBox(const QString& prompt, int style, const QString& title);
QString InputBox(const QString& prompt, const std::optional<QString>& title = std::nullopt,
                 const QString& defaultText = QString());

// Shows the content of a text file (Windows-1252) in the modal viewer; it
// stands in for opening the file in an editor and waiting for its end.
// Throws AppError 53 (or 76, 70) when the file cannot be read.
void showTextFile(const QString& path, const QString& title);

}  // namespace kl
