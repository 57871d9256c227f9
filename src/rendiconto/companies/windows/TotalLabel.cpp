#include "rendiconto/companies/windows/TotalLabel.h"

#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"

TotalLabel::TotalLabel(QWidget* parent) : QLabel(parent) {}

void TotalLabel::setFormato(const QString& formato) {
    formato_ = formato;
    setText(text());
}

void TotalLabel::setText(const QString& testo) {
    QLabel::setText(formato_.isEmpty() || testo.isEmpty() ? testo : kl::Format(kl::Variant(testo), formato_));
}

void TotalLabel::setValue(double valore) { setText(kl::CStr(kl::Variant(valore))); }

#include "moc_TotalLabel.cpp"
