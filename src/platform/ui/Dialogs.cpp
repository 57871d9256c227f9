#include "platform/ui/Dialogs.h"

#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"

namespace kl {

namespace {

QString& titleStore() {
    static QString title = QStringLiteral("KL5500");
    return title;
}

Dialogs*& installed() {
    static Dialogs* current = nullptr;
    return current;
}

Buttons buttonsFromStyle(int style) {
    const int value = style & 0x7;
    return value <= static_cast<int>(Buttons::RetryCancel) ? static_cast<Buttons>(value) : Buttons::Ok;
}

Icon iconFromStyle(int style) {
    switch (style & 0x70) {
    case vbCritical: return Icon::Critical;
    case vbQuestion: return Icon::Question;
    case vbExclamation: return Icon::Exclamation;
    case vbInformation: return Icon::Information;
    default: return Icon::None;
    }
}

DefaultButton defaultFromStyle(int style) {
    switch (style & 0x300) {
    case vbDefaultButton2: return DefaultButton::Second;
    case vbDefaultButton3: return DefaultButton::Third;
    default: return DefaultButton::First;
    }
}

}  // namespace

QString applicationTitle() { return titleStore(); }

void setApplicationTitle(const QString& title) { titleStore() = title; }

QString MessageRequest::shownTitle() const { return title.value_or(applicationTitle()); }

MessageRequest MessageRequest::fromStyle(const QString& text, int style, std::optional<QString> title) {
    MessageRequest request;
    request.text = text;
    request.title = std::move(title);
    request.buttons = buttonsFromStyle(style);
    request.icon = iconFromStyle(style);
    request.defaultButton = defaultFromStyle(style);
    return request;
}

QList<Answer> answersOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    }
    return {Answer::Ok};
}

Answer defaultAnswer(const MessageRequest& request) {
    const QList<Answer> answers = answersOf(request.buttons);
    const qsizetype index = static_cast<int>(request.defaultButton) / vbDefaultButton2;
    return index < answers.size() ? answers[index] : answers.front();
}

QString InputRequest::shownTitle() const { return title.value_or(applicationTitle()); }

Dialogs& dialogs() {
    if (!installed())
        throw AppError(err::InvalidProcedureCall,
                       QStringLiteral("Nessuna implementazione delle finestre di dialogo installata"),
                       QStringLiteral("kl::dialogs"));
    return *installed();
}

Dialogs* setDialogs(Dialogs* implementation) {
    Dialogs* previous = installed();
    installed() = implementation;
    return previous;
}

Answer MsgBox(const QString& prompt, int style) { return dialogs().message(MessageRequest::fromStyle(prompt, style)); }

Answer MsgBox(const QString& prompt, int style, const QString& title) {
    return dialogs().message(MessageRequest::fromStyle(prompt, style, title));
}

QString InputBox(const QString& prompt, const std::optional<QString>& title, const QString& defaultText) {
    return dialogs().inputBox(InputRequest{prompt, title, defaultText});
}

void showTextFile(const QString& path, const QString& title) {
    dialogs().showText(TextRequest{title, textfile::readAll(path)});
}

}  // namespace kl
