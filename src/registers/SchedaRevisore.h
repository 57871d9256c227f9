#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace kl {
class Recordset;
}

// What the auditor card shows, as the texts of its boxes and labels: the
// window copies them here, the change test and the checks read them, the
// store writes them.
struct DatiSchedaRevisore {
    QString idRevisore;  // lblCodRev
    QString codFiscale;
    QString cognome;
    QString nome;
    QString societa;
    QString indirizzo;
    QString codComune;  // lblCodComuneRes
    QString cap;
    QString prefTel;
    QString numTel;
    QString prefFax;
    QString numFax;
    QString email;
    QString numDM;
    QString iscrGG;
    QString iscrMM;
    QString iscrAA;
    QString numPubbl;
    QString pubblGG;
    QString pubblMM;
    QString pubblAA;
};

// The number (1 to 16) of the first item of the card that differs from the
// stored row (`riga`, a row of QryRevAnag), in the order of the change test;
// 0 when none does. Texts compare exactly (case and blanks count), a Null
// column as the empty text, each date as "ddmmyyyy" against its three boxes
// joined.
int CampoModificatoRevisore(const kl::Recordset& riga, const DatiSchedaRevisore& scheda);

// The form of a tax code (16 characters: letters in positions 1 to 6, 9, 12
// and 16, a letter or a digit in 7, 8, 10, 11, 13, 14, 15) or of a VAT
// number (11 digits). Letters are "A" to "Z" only; no check character is
// computed.
bool FormatoCodiceFiscaleValido(const QString& codice);

// The boxes a failed check puts the focus on.
enum class CampoRevisore {
    CodFiscale,
    Cognome,
    Nome,
    Indirizzo,
    Comune,
    PrefTel,
    NumTel,
    NumDM,
    IscrGG,
    IscrMM,
    IscrAA,
    NumPubbl,
    PubblGG,
    PubblMM,
    PubblAA,
    PrefFax,
};

// A failed check: its message (critical icon) with its title, the box and
// the tab page (0 "Parte 1", 1 "Parte 2"); `obbligatorio` for a box left
// empty, whose check also puts the default pointer back. An empty message
// means that the check has already spoken (the duplicate question declined).
struct ErroreSchedaRevisore {
    CampoRevisore campo;
    QString messaggio;
    QString titolo;
    int pagina = 0;
    bool obbligatorio = false;
};

// The checks of the card before a store, in their order, up to the fax
// (all but the e-mail, which the window checks on its box): the first that
// fails. `duplicato` asks about a tax code already in the register and runs
// after the format check; false when the user declined. A box of blanks is
// as empty as an empty one.
std::optional<ErroreSchedaRevisore> VerificaCampiRevisore(const DatiSchedaRevisore& scheda,
                                                          const std::function<bool()>& duplicato);

// Writes the card into the row of QryRevAnag being edited or added: the
// identifier, the texts without their outer blanks (the postal code as
// typed) and the two dates from their boxes, which the checks have passed.
// Empty optional boxes are stored as empty texts.
void ScriviRevisore(kl::Recordset& riga, const DatiSchedaRevisore& scheda);
