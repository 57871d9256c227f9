#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

// The controls of a register card W as its tests reach them.
template <class W>
struct ControlliScheda {
    template <class T = QWidget>
    static T* c(const char* nome) {
        return W::instance().template control<T>(QString::fromUtf8(nome));
    }
    static void clic(const char* nome) { c<QAbstractButton>(nome)->click(); }
    // The text of a box or a label.
    static QString testo(const char* nome) {
        if (auto* e = qobject_cast<QLineEdit*>(c(nome))) return e->text();
        if (auto* e = qobject_cast<QPlainTextEdit*>(c(nome))) return e->toPlainText();
        return c<QLabel>(nome)->text();
    }
    // Which of first, previous, next, last, go-to are enabled.
    static QString navigazione() { return abilitati({"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdVai"}); }
    // Which of insert, delete, save, help, leave are enabled.
    static QString comandi() { return abilitati({"cmdInserisci", "cmdElimina", "cmdSalva", "cmdAiuto", "cmdEsci"}); }

private:
    static QString abilitati(std::initializer_list<const char*> nomi) {
        QString stato;
        for (const char* b : nomi) stato += c(b)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return stato;
    }
};
