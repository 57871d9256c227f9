#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// The change tracking of one editable box of the declaration window: how
// often it got the focus since the window loaded, and the text remembered
// then (the empty text, or for the pupils and the amounts their text when
// it is a number). A change of the text counts as the user's edit only once
// the box has had the focus and when the text differs from the remembered
// one: what the loaders write before the user enters a box marks nothing.
class TrackedField : public QObject {
public:
    enum class Ricordo { Vuoto, TestoNumerico };

    TrackedField(QLineEdit* casella, Ricordo ricordo);

    void azzera() { contatore_ = 0; }
    int contatore() const { return contatore_; }
    bool modificato() const;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QLineEdit* casella_;
    Ricordo ricordo_;
    qint16 contatore_ = 0;
    QString ricordato_;
};
