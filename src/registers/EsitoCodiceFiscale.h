#pragma once

#include <QChar>
#include <QString>

// The outcome of the comparison of a typed tax code with the computed one,
// as text: read by the register cards' save, which stores the tax-code
// fields by it and empties it afterwards; empty at program start.
extern QString g_EsitoCodiceFiscale;

namespace esito_cf {
inline const QString kCorretto = QStringLiteral("corretto");        // typed equals computed
inline const QString kOmonimia = QStringLiteral("omonimia");        // typed is an omocodia variant
inline const QString kUtente = QStringLiteral("utente");            // the user kept the typed code
inline const QString kCalcolato = QStringLiteral("calcolato");      // replaced by the computed code
inline const QString kImpossibile = QStringLiteral("impossibile");  // no computed code available
}  // namespace esito_cf

// Whether a text has the shape of a tax code: 16 characters, upper-case
// letters in positions 1-6, 9, 12 and 16, a digit or an upper-case letter
// (an omocodia substitute) in 7-8, 10-11 and 13-15. The check character is
// not recomputed.
bool VerificaFormatoCodFiscale(const QString& codice);

// The digit an omocodia letter stands for (L 0, M 1, N 2, P 3, Q 4, R 5,
// S 6, T 7, U 8, V 9); "X" for every other character, digits included.
QChar DecodificaOmocodia(QChar carattere);

// Whether `codice` is an omocodia variant of `calcolato`: for some k from
// 1 to 7 the first k digit positions counted from the right (15, 14, 13,
// 11, 10, 8, 7) hold letters that decode to the computed digits and every
// other position up to 15 is equal. The check character is not compared.
bool VerificaOmocodia(const QString& codice, const QString& calcolato);

// The answer of the choice between the typed and the computed code.
enum class RispostaSceltaCF {
    Conferma,     // keep the typed code ("utente")
    Sostituisci,  // take the computed code ("calcolato")
    Nessuna,      // the choice was closed without an answer
};

// Asks the user to choose between the typed and the computed code (the
// dialog SceltaCF of the card that is being saved). The dialog sets the
// outcome and, on replacement, the card's typed code.
class SceltaCodiceFiscale {
public:
    virtual ~SceltaCodiceFiscale() = default;
    virtual RispostaSceltaCF chiedi() = 0;
};

// Compares a card's typed code with its computed code (case-sensitive):
// "corretto" when equal, "omonimia" for an omocodia variant, otherwise the
// user's choice. False when the choice was closed without an answer: the
// outcome is then empty and the save that asked must stop, so that no save
// ever runs on the outcome of an earlier one.
bool VerificaCodFiscale(const QString& digitato, const QString& calcolato, SceltaCodiceFiscale& scelta);
