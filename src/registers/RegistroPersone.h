#pragma once

#include <QString>

#include <functional>

namespace kl {
class Database;
class Recordset;
}  // namespace kl
class SceltaCodiceFiscale;

// Rules shared by the register cards (trainees, teachers): the tax-code
// bookkeeping columns by the outcome of the comparison, the duplicate
// check, the comparison that runs before a store, and the small texts the
// cards show.

// The progressive number of the card: `numero` left-padded with "0" to five
// characters; a longer number unchanged.
QString ProgressivoCinqueCifre(qint64 numero);

// The progressive number of a person being entered: the register's row
// count plus one ("00001" on an empty register).
QString CalcolaProgressivoNuovo(kl::Database& db, const QString& tabella);

// A text of exactly one character gets a leading "0"; any other unchanged.
QString CompletaDueCifre(const QString& testo);

// Whether no row of `tabellaIscrizioni` (AllieviIscrizioni, DocentiCorsi)
// carries the tax code (letter case ignored).
bool PersonaNonIscritta(kl::Database& db, const QString& tabellaIscrizioni, const QString& codFiscale);

// Carries the rows of `tabellaIscrizioni` (AllieviIscrizioni, DocentiCorsi)
// keyed by a person's stored tax code over to the code the person was just
// stored with, so that a changed code leaves no enrolment or assignment
// naming nobody. The caller holds the transaction of the register row.
void RiportaCodFiscaleIscrizioni(kl::Database& db, const QString& tabellaIscrizioni, const QString& codicePrima,
                                 const QString& codiceNuovo);

// Whether the typed tax code may be stored in `tabella`: true when no
// insert is under way and it equals the stored one, or when no row of the
// register carries it.
bool CodFiscaleLibero(kl::Database& db, const QString& tabella, bool inserimento, const QString& codiceMemorizzato,
                      const QString& digitato);

// What the card knows for the comparison of its typed code with the
// computed one before a store.
struct ConfrontoCodFiscale {
    bool inserimento = false;
    QString digitato;                 // the typed-code box
    QString calcolato;                // the computed-code box
    bool forzatoMemorizzato = false;  // the stored CodFiscaleForz
    QString codiceMemorizzato;        // the stored CodFiscale
    QString calcolatoMemorizzato;     // the stored CodFiscaleCalc, Null as empty
};

// The outcome of the comparison.
enum class EsitoConfronto {
    Valido,        // the store may go on with g_EsitoCodiceFiscale as set
    Duplicato,     // the code chosen is another person's: the duplicate message is due
    SceltaChiusa,  // the choice was closed without an answer: nothing is stored
};

// Sets g_EsitoCodiceFiscale for the store: "impossibile" without a
// computed code; otherwise the comparison (and the user's choice through
// `scelta`, which may replace the card's typed code) followed by a second
// duplicate check on the code as it then stands (`codiceAttuale`). A
// stored person whose code was forced is compared again only when its
// typed or computed code changed; otherwise the outcome is left as it is.
EsitoConfronto ConfrontaCodFiscale(kl::Database& db, const QString& tabella, const ConfrontoCodFiscale& dati,
                                   SceltaCodiceFiscale& scelta, const std::function<QString()>& codiceAttuale);

// Writes CodFiscale, CodFiscaleCalc, CodFiscaleForz and CodFiscaleErr of
// the row being edited by the outcome in g_EsitoCodiceFiscale; an empty or
// unknown outcome writes the typed code only.
void ScriviColonneCodFiscale(kl::Recordset& riga, const QString& digitato, const QString& calcolato);
