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

// The fields a failed check puts the focus on.
enum class CampoAllievo {
    CodFiscale,
    Cognome,
    Nome,
    Sesso,
    Nazionalita,
    Cittadinanza,
    Anno,
    Mese,
    Giorno,
    ComuneNasc,
    CapRes,
    Consenso,
};

// A failed check: its message (title "Verifica dati", error icon), the
// field and the tab page (0 "Parte 1", 1 "Parte 2"); `obbligatorio` for a
// field left empty, whose check also puts the default pointer back.
struct ErroreSchedaAllievo {
    CampoAllievo campo;
    QString messaggio;
    int pagina = 0;
    bool obbligatorio = false;
};

// The checks of the card that need no database, in their order (all but
// the tax code's uniqueness and comparison): the first that fails.
// `dopoCodFiscale` runs between the tax-code format check and the surname
// (the duplicate check); it returns false when it refused.
std::optional<ErroreSchedaAllievo> VerificaCampiAllievo(const DatiSchedaAllievo& scheda,
                                                        const std::function<bool()>& dopoCodFiscale);

// Whether day-month-year is a real calendar date with a four-digit year.
bool DataNascitaValida(const QString& giorno, const QString& mese, const QString& anno);

// Writes the card into the row being edited or added (tax-code columns
// apart): texts trimmed where the register keeps them so, the place codes,
// the first character of the nationality and the first three of the
// citizenship.
void ScriviSchedaAllievo(kl::Recordset& riga, const DatiSchedaAllievo& scheda);

// Whether a course on which the trainee is enrolled has had its end of
// course transmitted (QryAllCorsi's FineCorso).
bool AllievoConFineCorso(const QString& codFiscale);
