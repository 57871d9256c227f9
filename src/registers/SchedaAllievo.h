#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace kl {
class Recordset;
}

// What the trainee card shows, as texts and choices: the window copies its
// boxes here, the checks and the change test read it, the store writes it.
struct DatiSchedaAllievo {
    QString codFiscale;  // the typed-code box, untrimmed
    QString codFisCalc;  // the computed-code box
    QString cognome;
    QString nome;
    bool maschile = false;
    bool femminile = false;
    QString nazionalita;   // the whole list text: code, three blanks, description
    QString cittadinanza;  // the same
    QString giorno;
    QString mese;
    QString anno;
    QString comuneNasc;  // code captions
    QString comuneNascDes;
    QString esteroNasc;
    QString esteroNascDes;
    QString cittaEsteraNasc;
    QString comuneRes;
    QString comuneResDes;
    QString capRes;
    QString esteroRes;
    QString cittaEsteraRes;
    QString indirRes;
    QString prefRes;
    QString telRes;
    bool consensoSi = false;
    bool consensoNo = false;
};

// The code of the first field of the card that differs from the stored row
// (`riga`, a row of QryAllAnag), in the order the change test compares
// them; 0 when none does. Texts compare exactly, a Null field as empty.
int CampoModificatoAllievo(const kl::Recordset& riga, const DatiSchedaAllievo& scheda);

// A failed check: its message (error icon), its title, the name of the
// control that gets the focus and the tab page (0 "Parte 1", 1 "Parte 2");
// `obbligatorio` for a field left empty, whose check also puts the default
// pointer back. An empty message: the check has shown its own.
struct ErroreSchedaAllievo {
    QString campo;
    QString messaggio;
    int pagina = 0;
    bool obbligatorio = false;
    QString titolo = QStringLiteral("Verifica dati");
};

// The checks a register's card makes on the common personal data: the
// trainee card has them all, the teacher card has no nationality,
// citizenship, minimum year or consent.
struct RegoleSchedaPersona {
    bool nazionalita = true;  // nationality and citizenship required
    bool annoMinimo = true;   // no year before 1900
    bool consenso = true;     // the consent answered
};

// The checks of the card that need no database, in their order (all but
// the tax code's uniqueness and comparison): the first that fails.
// `dopoCodFiscale` runs between the tax-code format check and the surname
// (the duplicate check); it returns false when it refused.
std::optional<ErroreSchedaAllievo> VerificaCampiAllievo(const DatiSchedaAllievo& scheda,
                                                        const std::function<bool()>& dopoCodFiscale,
                                                        const RegoleSchedaPersona& regole = {});

// The code of the first differing field that every register card has, in
// the change test's order: tax code 1, surname 2, name 3, sex 4, (the
// trainee's nationality and citizenship 5 when `nazionalita`), birth date
// 6, birth place 7, residence municipality 8, postal code 9, foreign state
// of residence 8, street 10, foreign city of residence 8; 0 when none.
int CampoModificatoPersona(const kl::Recordset& riga, const DatiSchedaAllievo& scheda, bool nazionalita);

// Whether day-month-year is a real calendar date with a four-digit year.
bool DataNascitaValida(const QString& giorno, const QString& mese, const QString& anno);

// Writes the personal data every register card has into the row being
// edited or added (tax-code columns and telephone apart): names and cities
// trimmed, the sex, the birth date as typed, the place codes, the postal
// code as typed, the street trimmed.
void ScriviSchedaPersona(kl::Recordset& riga, const DatiSchedaAllievo& scheda);

// The trainee's row: the personal data, the first character of the
// nationality and the first three of the citizenship, the telephone and
// its prefix trimmed, the consent.
void ScriviSchedaAllievo(kl::Recordset& riga, const DatiSchedaAllievo& scheda);

// Whether a course on which the trainee is enrolled has had its end of
// course transmitted (QryAllCorsi's FineCorso).
bool AllievoConFineCorso(const QString& codFiscale);
