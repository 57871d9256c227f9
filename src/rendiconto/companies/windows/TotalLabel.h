#pragma once

#include <QLabel>
#include <QString>

// A total label that keeps its caption in its own format ("formato", a
// Format pattern such as "###,###,##0.00"): whatever number text it is
// given (a plain "193627", "1234,5" or an already formatted "193.627",
// read the Italian way) it shows formatted; a text that is no number is
// shown as given. The callers write through this class (setText hides
// QLabel's), so the loaders may give it a plain number.
class TotalLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString formato READ formato WRITE setFormato)
public:
    explicit TotalLabel(QWidget* parent = nullptr);

    QString formato() const { return formato_; }
    void setFormato(const QString& formato);

    void setText(const QString& testo);
    // The value given as a number.
    void setValue(double valore);

private:
    QString formato_;
};
