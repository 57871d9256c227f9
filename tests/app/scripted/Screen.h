#pragma once

// What the scripted user and its walk share: telling the test a line, and
// clicking as a user does.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace scripted {

// One line on standard output, for the test to read.
inline void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Clicks from the event loop, after the step that decided it has returned
// (a modal window opened by the click waits in a loop of its own).
inline void clickLater(QAbstractButton* button) {
    QTimer::singleShot(0, button, [button] { button->click(); });
}

// The modal window on screen when it is the one named, else none.
inline QWidget* modalNamed(const char* name) {
    QWidget* w = QApplication::activeModalWidget();
    return w && w->objectName() == QLatin1String(name) && w->isVisible() ? w : nullptr;
}

// Types a text into a box of the window and leaves it, as a user does.
inline void type(QWidget& window, const char* box, const QString& text) {
    // A box of several lines takes the text as a user types it there.
    if (auto* lines = window.findChild<QPlainTextEdit*>(QLatin1String(box))) {
        if (!lines->isReadOnly() && lines->isEnabled()) lines->setPlainText(text);
        return;
    }
    auto* edit = window.findChild<QLineEdit*>(QLatin1String(box));
    if (!edit || edit->isReadOnly() || !edit->isEnabled()) return;
    edit->setText(text);
    emit edit->editingFinished();
}

// The services' login window confirmed with an address and a password.
inline void logIn(QWidget& login) {
    type(login, "txtEmail", QStringLiteral("ufficio@ente.example"));
    type(login, "TxtPwd", QStringLiteral("SEGRETA"));
    clickLater(login.findChild<QPushButton*>(QStringLiteral("cmdConferma")));
}

// "Print to File (PDF)" chosen in the print dialog, into `file`, as a user
// without a printer does.
inline void printToFile(QPrintDialog& dialog, const QString& file) {
    if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"))) {
        for (int i = 0; i < printers->count(); ++i)
            if (printers->itemText(i).contains(QLatin1String("PDF"))) printers->setCurrentIndex(i);
    }
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) name->setText(file);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
}

}  // namespace scripted
