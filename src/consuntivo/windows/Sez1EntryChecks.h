#pragma once

#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace kl {
class Variant;
}

// The checks of typed dates the section-1 windows share. Each gives the
// first thing wrong, with the control that takes the focus; the window
// tells it its own way.
struct DatoRifiutato {
    QString testo;
    QWidget* fuoco = nullptr;
};

// A withdrawal's suppression: a cause chosen and a valid day/month/year.
std::optional<DatoRifiutato> ControllaCausaleSoppressione(QComboBox* causale, QLineEdit* gg, QLineEdit* mm,
                                                          QLineEdit* aa);

struct OpzioniDataFine {
    // An end-of-course notice flag with no value counts as a notice sent
    // (the date is not asked).
    bool flagNulloComunicato = false;
};

// The activity's end date, unless the end-of-course notice (Corsi.FineCorso)
// fixed it: given, a valid date, its year in four digits.
std::optional<DatoRifiutato> ControllaDataFine(const kl::Variant& fineCorso, QLineEdit* gg, QLineEdit* mm,
                                               QLineEdit* aa, const OpzioniDataFine& opzioni = {});
