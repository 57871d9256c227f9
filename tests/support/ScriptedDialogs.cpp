#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The unscripted box shown this often in a row is a loop that no answer
// ends.
constexpr int kUnscriptedRepeatsBound = 20;

// The answer to a box that nobody scripted: whatever gives up, never Retry,
// so that a loop that offers the step again ends at once.
kl::Answer unscriptedAnswer(const kl::MessageRequest& request) {
    const QList<kl::Answer> answers = kl::answersOf(request.buttons);
    if (!answers.contains(kl::Answer::Retry)) return kl::defaultAnswer(request);
    return answers.contains(kl::Answer::Cancel) ? kl::Answer::Cancel : kl::Answer::Abort;
}

std::string quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

std::string describe(const ScriptedDialogs::Record& record) {
    return toString(record.kind).toStdString() + " titled " + quoted(record.title) + ": " + quoted(record.text);
}

}  // namespace

QString toString(ScriptedDialogs::Kind kind) {
    switch (kind) {
    case ScriptedDialogs::Kind::Message: return QStringLiteral("message box");
    case ScriptedDialogs::Kind::InputBox: return QStringLiteral("input box");
    case ScriptedDialogs::Kind::OpenFile: return QStringLiteral("open-file dialog");
    case ScriptedDialogs::Kind::SaveFile: return QStringLiteral("save-file dialog");
    case ScriptedDialogs::Kind::Folder: return QStringLiteral("folder dialog");
    case ScriptedDialogs::Kind::Printer: return QStringLiteral("printer dialog");
    case ScriptedDialogs::Kind::Text: return QStringLiteral("text viewer");
    }
    return {};
}

// --- Step ------------------------------------------------------------------

ScriptedDialogs::Step& ScriptedDialogs::Step::answer(kl::Answer answer) {
    answer_ = answer;
    return *this;
}

ScriptedDialogs::Step& ScriptedDialogs::Step::answerIfOffered(kl::Answer answer) {
    answer_ = answer;
    onlyIfOffered_ = true;
    return *this;
}

ScriptedDialogs::Step& ScriptedDialogs::Step::answer(const QString& text) {
    answerText_ = text;
    return *this;
}

ScriptedDialogs::Step& ScriptedDialogs::Step::withTitle(const QString& title) {
    title_ = title;
    return *this;
}

ScriptedDialogs::Step& ScriptedDialogs::Step::withIcon(kl::Icon icon) {
    icon_ = icon;
    return *this;
}

ScriptedDialogs::Step& ScriptedDialogs::Step::withButtons(kl::Buttons buttons) {
    buttons_ = buttons;
    return *this;
}

ScriptedDialogs::Step& ScriptedDialogs::Step::withDefault(kl::DefaultButton defaultButton) {
    default_ = defaultButton;
    return *this;
}

ScriptedDialogs::Step& ScriptedDialogs::Step::andDo(std::function<void()> action) {
    action_ = std::move(action);
    return *this;
}

// --- script ------------------------------------------------------------------

ScriptedDialogs::ScriptedDialogs() : previous_(kl::setDialogs(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
    verify();
    kl::setDialogs(previous_);
}

ScriptedDialogs::Step& ScriptedDialogs::add(Kind kind, const QString& text, bool exact) {
    auto step = std::make_unique<Step>();
    step->kind_ = kind;
    step->text_ = text;
    step->exact_ = exact;
    script_.push_back(std::move(step));
    return *script_.back();
}

ScriptedDialogs::Step& ScriptedDialogs::expectMessage(const QString& text) { return add(Kind::Message, text, true); }

ScriptedDialogs::Step& ScriptedDialogs::expectMessageContaining(const QString& part) {
    return add(Kind::Message, part, false);
}

ScriptedDialogs::Step& ScriptedDialogs::expectInputBox(const QString& promptPart) {
    return add(Kind::InputBox, promptPart, false);
}

ScriptedDialogs::Step& ScriptedDialogs::expectOpenFile(const QString& titlePart) {
    return add(Kind::OpenFile, titlePart, false);
}

ScriptedDialogs::Step& ScriptedDialogs::expectSaveFile(const QString& titlePart) {
    return add(Kind::SaveFile, titlePart, false);
}

ScriptedDialogs::Step& ScriptedDialogs::expectFolder(const QString& titlePart) {
    return add(Kind::Folder, titlePart, false);
}

ScriptedDialogs::Step& ScriptedDialogs::expectPrinter() { return add(Kind::Printer, QString(), false); }

ScriptedDialogs::Step& ScriptedDialogs::expectText(const QString& titlePart) {
    return add(Kind::Text, titlePart, false);
}

void ScriptedDialogs::verify() {
    for (const auto& step : script_)
        ADD_FAILURE() << "Scripted " << toString(step->kind_).toStdString() << " " << quoted(step->text_)
                      << " was never shown";
    script_.clear();
}

QStringList ScriptedDialogs::messages() const {
    QStringList texts;
    for (const Record& record : shown_)
        if (record.kind == Kind::Message) texts << record.text;
    return texts;
}

// --- matching ----------------------------------------------------------------

const ScriptedDialogs::Step* ScriptedDialogs::take(const Record& record, const QString& matchedText) {
    if (script_.empty()) {
        ADD_FAILURE() << "Unexpected " << describe(record);
        return nullptr;
    }
    Step& step = *script_.front();
    if (step.kind_ != record.kind) {
        ADD_FAILURE() << "Expected " << toString(step.kind_).toStdString() << " " << quoted(step.text_) << ", shown "
                      << describe(record);
        return nullptr;
    }
    const bool textMatches = step.exact_ ? matchedText == step.text_ : matchedText.contains(step.text_);
    if (!textMatches)
        ADD_FAILURE() << "Expected " << toString(step.kind_).toStdString() << (step.exact_ ? " " : " containing ")
                      << quoted(step.text_) << ", shown " << describe(record);
    if (step.title_ && *step.title_ != record.title)
        ADD_FAILURE() << "Expected title " << quoted(*step.title_) << ", shown " << describe(record);
    if (step.icon_ && *step.icon_ != record.icon)
        ADD_FAILURE() << "Expected icon " << static_cast<int>(*step.icon_) << ", shown "
                      << static_cast<int>(record.icon) << " on " << describe(record);
    if (step.buttons_ && *step.buttons_ != record.buttons)
        ADD_FAILURE() << "Expected buttons " << static_cast<int>(*step.buttons_) << ", shown "
                      << static_cast<int>(record.buttons) << " on " << describe(record);
    if (step.default_ && *step.default_ != record.defaultButton)
        ADD_FAILURE() << "Expected default button " << static_cast<int>(*step.default_) << ", shown "
                      << static_cast<int>(record.defaultButton) << " on " << describe(record);
    return &step;
}

void ScriptedDialogs::unscripted(const Record& record) {
    const QString box = toString(record.kind) + QChar(0) + record.title + QChar(0) + record.text;
    unscriptedRepeats_ = box == lastUnscripted_ ? unscriptedRepeats_ + 1 : 1;
    lastUnscripted_ = box;
    if (unscriptedRepeats_ < kUnscriptedRepeatsBound) return;
    std::fflush(stdout);
    std::fprintf(stderr, "Unexpected %s shown %d times in a row: the code loops on it; stopped.\n",
                 describe(record).c_str(), unscriptedRepeats_);
    std::fflush(stderr);
    std::_Exit(1);
}

void ScriptedDialogs::complete(const Record& record, const Step* step) {
    std::function<void()> action = step ? step->action_ : nullptr;
    if (step) {
        script_.pop_front();
        lastUnscripted_.clear();
        unscriptedRepeats_ = 0;
    } else {
        unscripted(record);
    }
    shown_.push_back(record);
    if (action) action();
}

QString ScriptedDialogs::answerText(const Record& record, const QString& matchedText) {
    Record done = record;
    const Step* step = take(record, matchedText);
    done.answerText = step ? step->answerText_ : QString();
    complete(done, step);
    return done.answerText;
}

// --- the dialogs ---------------------------------------------------------------

kl::Answer ScriptedDialogs::message(const kl::MessageRequest& request) {
    Record record;
    record.kind = Kind::Message;
    record.title = request.shownTitle();
    record.text = request.text;
    record.buttons = request.buttons;
    record.icon = request.icon;
    record.defaultButton = request.defaultButton;

    const Step* step = take(record, request.text);
    record.answer = !step ? unscriptedAnswer(request) : step->answer_ ? *step->answer_ : kl::defaultAnswer(request);
    if (step && step->onlyIfOffered_ && !kl::answersOf(request.buttons).contains(record.answer))
        record.answer = kl::defaultAnswer(request);
    if (!kl::answersOf(request.buttons).contains(record.answer)) {
        ADD_FAILURE() << "Scripted answer " << static_cast<int>(record.answer) << " is not a button of "
                      << describe(record);
    }
    const kl::Answer answer = record.answer;
    complete(record, step);
    return answer;
}

QString ScriptedDialogs::inputBox(const kl::InputRequest& request) {
    Record record;
    record.kind = Kind::InputBox;
    record.title = request.shownTitle();
    record.text = request.prompt;
    record.defaultText = request.defaultText;
    return answerText(record, request.prompt);
}

QString ScriptedDialogs::openFile(const kl::FileRequest& request) {
    Record record;
    record.kind = Kind::OpenFile;
    record.title = request.title;
    record.text = request.filter;
    record.folder = request.initialFolder;
    record.defaultText = request.fileName;
    return answerText(record, request.title);
}

QString ScriptedDialogs::saveFile(const kl::FileRequest& request) {
    Record record;
    record.kind = Kind::SaveFile;
    record.title = request.title;
    record.text = request.filter;
    record.folder = request.initialFolder;
    record.defaultText = request.fileName;
    return answerText(record, request.title);
}

QString ScriptedDialogs::chooseFolder(const kl::FolderRequest& request) {
    Record record;
    record.kind = Kind::Folder;
    record.title = request.title;
    record.folder = request.initialFolder;
    return answerText(record, request.title);
}

kl::PrinterChoice ScriptedDialogs::choosePrinter(const kl::PrinterRequest& request) {
    Record record;
    record.kind = Kind::Printer;
    record.text = request.documentName;
    record.defaultText = request.pdfFile;
    const Step* step = take(record, QString());
    record.answerText = step ? step->answerText_ : QString();
    const QString scelta = record.answerText;
    const bool accettato = !scelta.isEmpty() || (step && step->answer_ == kl::Answer::Ok);
    complete(record, step);
    if (scelta.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return {QString(), scelta, true};
    return {scelta, QString(), accettato};
}

void ScriptedDialogs::showText(const kl::TextRequest& request) {
    Record record;
    record.kind = Kind::Text;
    record.title = request.title;
    record.text = request.text;
    answerText(record, request.title);
}
