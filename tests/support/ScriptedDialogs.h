#pragma once

#include "platform/ui/Dialogs.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The dialogs of a test: every box and dialog the code shows is answered
// from a script, in order, and recorded. A box that nobody scripted, one
// that differs from the script, and a scripted one never shown each fail
// the running test (the last at verify() or at the end of the object).
//
// A box that nobody scripted fails the test at once, and the code must not
// loop on it: it is never answered Retry (Cancel or Abort instead), and the
// same unscripted box shown again and again without a scripted step in
// between stops the test program with its text, as a loop on the fault.
//
//   ScriptedDialogs dlg;   // installed until it goes out of scope
//   dlg.expectMessage("Impossibile trovare il file KL5500.ini").answer(kl::Answer::Ok);
//   dlg.expectInputBox("Numero della pratica").answer("2004/123");
//   dlg.expectOpenFile().answer(folder.filePath("dati.txt"));
//   ... run the code ...
//   EXPECT_EQ(dlg.shown().front().title, "Errore di inizializzazione");
class ScriptedDialogs : public kl::Dialogs {
public:
    enum class Kind { Message, InputBox, OpenFile, SaveFile, Folder, Printer, Text };

    // What one scripted step expects and how it answers.
    class Step {
    public:
        // The answer of a message box; without one, its default button.
        Step& answer(kl::Answer answer);
        // The same answer where the box offers that button; its default
        // button otherwise (a step that meets one of several boxes).
        Step& answerIfOffered(kl::Answer answer);
        // The text typed or the path or printer chosen (for the printer
        // dialog a name ending ".pdf" is a PDF file to print into); without
        // one, empty (the user cancels). A printer dialog answered
        // kl::Answer::Ok without a text is accepted with no printer named.
        Step& answer(const QString& text);
        // Checks beyond the text: a mismatch fails the test.
        Step& withTitle(const QString& title);
        Step& withIcon(kl::Icon icon);
        Step& withButtons(kl::Buttons buttons);
        Step& withDefault(kl::DefaultButton defaultButton);
        // Runs while the dialog is up (the user's side of a modal dialog).
        Step& andDo(std::function<void()> action);

    private:
        friend class ScriptedDialogs;
        Kind kind_ = Kind::Message;
        QString text_;
        bool exact_ = true;
        std::optional<kl::Answer> answer_;
        bool onlyIfOffered_ = false;
        QString answerText_;
        std::optional<QString> title_;
        std::optional<kl::Icon> icon_;
        std::optional<kl::Buttons> buttons_;
        std::optional<kl::DefaultButton> default_;
        std::function<void()> action_;
    };

    // What was shown, in order.
    struct Record {
        Kind kind = Kind::Message;
        QString title;
        QString text;  // message text, input prompt, viewer text; file dialogs' filter
        kl::Buttons buttons = kl::Buttons::Ok;
        kl::Icon icon = kl::Icon::None;
        kl::DefaultButton defaultButton = kl::DefaultButton::First;
        QString folder;       // file and folder dialogs: the initial folder
        QString defaultText;  // input box default, file dialogs' file name
        kl::Answer answer = kl::Answer::Ok;
        QString answerText;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // A message box whose text equals / contains the given text.
    Step& expectMessage(const QString& text);
    Step& expectMessageContaining(const QString& part);
    // An input box whose prompt contains the given text (empty: any).
    Step& expectInputBox(const QString& promptPart = QString());
    // File, folder and printer dialogs; the text, when given, is contained
    // in the dialog's title.
    Step& expectOpenFile(const QString& titlePart = QString());
    Step& expectSaveFile(const QString& titlePart = QString());
    Step& expectFolder(const QString& titlePart = QString());
    Step& expectPrinter();
    // The text viewer, whose title contains the given text (empty: any).
    Step& expectText(const QString& titlePart = QString());

    // Fails the test for each scripted step not shown, then forgets them.
    void verify();

    const std::vector<Record>& shown() const { return shown_; }
    // The texts of the message boxes shown, in order.
    QStringList messages() const;

    kl::Answer message(const kl::MessageRequest& request) override;
    QString inputBox(const kl::InputRequest& request) override;
    QString openFile(const kl::FileRequest& request) override;
    QString saveFile(const kl::FileRequest& request) override;
    QString chooseFolder(const kl::FolderRequest& request) override;
    kl::PrinterChoice choosePrinter(const kl::PrinterRequest& request) override;
    void showText(const kl::TextRequest& request) override;

private:
    Step& add(Kind kind, const QString& text, bool exact);
    // The next step, when it is of this kind and matches; fails the test
    // otherwise. A mismatching step of the same kind is still used, so the
    // rest of the script stays in step.
    const Step* take(const Record& record, const QString& matchedText);
    // Records what was shown, consumes the step and runs its action.
    void complete(const Record& record, const Step* step);
    QString answerText(const Record& record, const QString& matchedText);

    // An unscripted box shown again: past a bound the test program stops.
    void unscripted(const Record& record);

    std::deque<std::unique_ptr<Step>> script_;
    std::vector<Record> shown_;
    QString lastUnscripted_;
    int unscriptedRepeats_ = 0;
    kl::Dialogs* previous_ = nullptr;
};

QString toString(ScriptedDialogs::Kind kind);
