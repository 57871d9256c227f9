#pragma once

#include <QString>

#include <optional>

namespace kl {
class Database;
class Recordset;
}  // namespace kl

// The front page of the dossier's final report: the registered seat and
// the seat where the receipts are kept, in nineteen columns of the
// dossier's Rendiconti row (matched on GrupOpe, Operatore, AnnGest and
// NumPratica of the working context), the proposals made for a seat never
// saved, the checks before a save and the rule that freezes the page.

// One seat as the window shows it; the municipality's name and province
// are looked up by its code, never stored.
struct SedeFrontespizio {
    QString codComune;
    QString cap;
    QString indirizzo;
    QString telefono;  // prefix included
    QString fax;
    QString persona;
    QString email;
};

struct DatiFrontespizio {
    SedeFrontespizio legale;          // index 0
    SedeFrontespizio amministrativa;  // index 1
    bool coincidono = false;
};

// The statement of the dossier's Rendiconti row (every column), by the four
// values of the working context (not the directive).
QString SqlRendicontoPratica();

// The registered seat: as stored, or, while CodComRend is Null, proposed
// from the operator's own data (Operatore of g_GrupOpe and g_Operatore;
// none there: an empty proposal). Fax and e-mail are proposed empty.
SedeFrontespizio SedeLegale(kl::Database& db, const kl::Recordset& riga);

// The administrative seat: as stored, or, while CodComAmmRend is Null, for
// the "M" layout the receipts office of the first closing-declaration row
// (Qry_Spese_Sostenute_SEDEGIUST, Quadrimestre 99) of the dossier's
// activities whose municipality is known, with contact person, fax and
// e-mail empty; for the "P" layout, or without such a row, empty.
SedeFrontespizio SedeAmministrativa(kl::Database& db, const kl::Recordset& riga);

// The municipality's name and province; both empty for an empty or unknown
// code.
struct ComuneSede {
    QString denominazione;
    QString prov;
};
ComuneSede ComuneDellaSede(kl::Database& db, const QString& codComune);

// Whether the seats coincide as stored (Null as not).
bool SediCoincidenti(const kl::Recordset& riga);

// Writes the front page into the row put in editing: the texts as they
// stand (untrimmed, an empty box as empty text), the four prefix columns as
// empty text, and with the seats coinciding the nine administrative columns
// Null.
void ScriviFrontespizio(kl::Recordset& riga, const DatiFrontespizio& dati);

// Why the page may not be changed, decided once at loading in this order.
enum class BloccoFrontespizio {
    Nessuno,
    Trasmesso,           // the final report was transmitted: the notice, no message
    RevisoreRichiesto,   // the auditor requested and the page complete
    ConsuntivoStampato,  // the consuntivo printed in definitive form
};
// From g_RendicontoTrasmesso, LeggiDataRichiestaRevisore and
// VerificaDatiSedeRendiconto (both of g_NumPratica, the first row of that
// number), g_ConsuntivoStampato. Errors of the auditor-request read reach
// the caller.
BloccoFrontespizio RegolaBloccoFrontespizio();
// The message of a lock shown at loading (title "Modifica dati non
// consentita."); empty for none and for the transmitted report.
QString MessaggioBloccoFrontespizio(BloccoFrontespizio blocco);

// A failed check of the page: the seat (0, 1, which is also the tab), the
// box and its message (critical icon, title "Verifica dati").
enum class CampoFrontespizio { Telefono, Persona };
struct ErroreFrontespizio {
    int sede = 0;
    CampoFrontespizio campo = CampoFrontespizio::Telefono;
    QString messaggio;
};
// The checks on the telephones and contact persons, in their order (the
// administrative seat's only while the seats do not coincide); the e-mail
// checks follow in the window.
std::optional<ErroreFrontespizio> VerificaDatiFrontespizio(const DatiFrontespizio& dati);

// The question asked before saving once the auditor has been requested.
QString DomandaBloccoFrontespizio(const QString& numPratica);
