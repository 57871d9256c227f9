#pragma once

#include <QString>

#include <functional>

namespace kl {
class Database;
}

// The place code (CodiceConversione) of the row keyed `codice` in `tabella`
// ("Comuni" or "StatiEsteri"); empty when the row is not there or holds
// none.
using CercaLuogo = std::function<QString(const QString& tabella, const QString& codice)>;

// The Italian tax code of a person, built from surname, name, birth date,
// sex and place of birth by the published rules:
//   1-3 surname letters, 4-6 name letters, 7-8 year, 9 month letter,
//   10-11 day (plus 40 for a woman), 12-15 place code, 16 check character.
//
// A window that computes codes keeps one CostruzioneCodFiscale: the code
// under construction stays as the last computation left it until the next
// one starts, and is the computed code its comparison uses.
class CostruzioneCodFiscale {
public:
    // The whole code; with complete data and a place that is found it has
    // 16 characters, otherwise it is shorter or lacks its check character
    // (callers that need a code test the length).
    QString CalcolaCodFiscale(kl::Database& db, const QString& cognome, const QString& nome, const QString& codComune,
                              const QString& codStato, const QString& giorno, const QString& mese, const QString& anno,
                              const QString& sesso);
    // The same with the place codes taken from `cerca` (an import that
    // looks each place up once).
    QString CalcolaCodFiscale(const CercaLuogo& cerca, const QString& cognome, const QString& nome,
                              const QString& codComune, const QString& codStato, const QString& giorno,
                              const QString& mese, const QString& anno, const QString& sesso);

    // The steps, each on the code under construction.
    void SeparaConsonantiVocali(const QString& normalizzato);
    // Starts a new code with three letters of the surname separated last.
    void CalcolaParteCognome();
    // Appends three letters of the name separated last (the first, third
    // and fourth consonant when it has more than three).
    void CalcolaParteNome();
    // Year (its third and fourth characters), month letter ("01" to "12";
    // any other month text as it is) and day (for sex "F" the day plus 40).
    // A day that is not a number raises error 13 for a woman.
    void CalcolaParteData(const QString& giorno, const QString& mese, const QString& anno, const QString& sesso);
    // The CodiceConversione of the municipality (the key of Comuni) or,
    // without a municipality code, of the foreign state (the key of
    // StatiEsteri); nothing when the row is not there. Errors of the
    // database reach the caller.
    void CalcolaParteLuogo(const CercaLuogo& cerca, const QString& codComune, const QString& codStato);
    // The check character, only when the code has 15 characters.
    void CalcolaCarattereControllo();

    const QString& codice() const { return codice_; }
    const QString& consonanti() const { return consonanti_; }
    const QString& vocali() const { return vocali_; }

private:
    void completa(QString consonanti, int lunghezza);

    QString codice_;
    QString consonanti_;
    QString vocali_;
};

// The personal data of a register card from which its computed code box is
// filled: the texts of its boxes and which sex option is selected.
struct DatiCodFiscale {
    QString cognome;
    QString nome;
    bool maschile = false;
    bool femminile = false;
    QString giorno;
    QString mese;
    QString anno;
    QString codComune;
    QString codStato;
};

// The text of a card's computed-code box for its data: the computed code
// when it has exactly 16 characters, otherwise empty. Nothing is computed
// (and the code under construction stays as it was) unless surname and name
// are filled, a sex is chosen, day and month have two characters and the
// year four, and a place of birth is given.
QString AggiornaCodFiscaleCalcolato(CostruzioneCodFiscale& costruzione, kl::Database& db, const DatiCodFiscale& dati);

// The key filter of the surname and name boxes after the descriptive one:
// digits are dropped without a message, every other key passes.
int EscludiCifre(int codice);
// Both filters of the surname and name boxes in their order: upper case, no
// "#", no Enter, no digits.
int FiltraCarattereNominativo(int codice);
