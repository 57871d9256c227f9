#pragma once

#include "r1print/kit/R1PageEnd.h"

#include "platform/base/Variant.h"

#include <QString>

#include <functional>
#include <optional>

struct R1PageState;

namespace kl {
class Recordset;
}

// What the trainee and teacher lists of sections 5-A and 5-B share: the
// activity heading, the body grid, the place of birth and residence, and the
// close of a page.

// The heading of a list page from the current row of rsStampa: the offsets
// become 0 and -510.3 twips, the page header, then in bold the title at
// 1.8 cm, "Codice Attività : " with the activity's code and title at 2.5 cm,
// "Terminata il : " with its end date at 2.8 cm, the dossier line at 3.1 cm,
// and not bold the rule under it.
void StampaTestataElencoSez5(R1PageState& stato, const QString& titolo);

// "Courier New" size 9, not bold: the font a list starts in.
void ImpostaCarattereElencoSez5();

// The rows of a list's recordset, leaving it on its first row: moves to the
// last row and back. 0, without moving, when it has no current row.
int ContaRigheElencoSez5(kl::Recordset& rs);

// The foot of a list page: the rule at `rigaCm` across 19 cm from OffsetX,
// a note (when not empty) at the rule's lower edge, then the implementing
// body's signatures from `firmeCm`.
void PiedeElencoSez5(const R1PageState& stato, double rigaCm, const QString& nota, double firmeCm);

// "Codice Attività : " with the activity's progressive, start year, merge
// number and title, and "Terminata il : " with its end date, of a row.
QString CodiceAttivitaSez5(const kl::Recordset& rs);
QString TerminataIlSez5(const kl::Recordset& rs);

// A place: the Italian municipality when its text is not empty, else the
// foreign city, ", " and the state when the city's text is not empty, else
// the state (possibly empty). The bool says whether the place is foreign.
struct LuogoSez5 {
    QString testo;
    bool estero = false;
};
LuogoSez5 LuogoElencoSez5(const kl::Variant& comune, const kl::Variant& cittaEstera, const kl::Variant& stato);

// Two keys of consecutive rows differ only when both are known: a Null
// never starts a new activity or group.
bool ChiaviDiverseSez5(const kl::Variant& riga, const kl::Variant& corrente);

// The body of a list page: the rows, the columns X0 = `origineX`, X1 = X0 +
// 8 cm and X2 = X0 + 14 cm (twips), and body line k at OffsetY + 3.7 cm +
// k x `passoCm`.
struct CorpoElencoSez5 {
    R1PageState& stato;
    kl::Recordset& rs;
    int origineX;
    double passoCm;

    double x0() const { return origineX; }
    double x1() const;
    double x2() const;
    double y(int riga) const;
    // A field of the current row as text, "" for Null.
    QString testo(const char16_t* campo) const;
};

// A cell of a list body at x (twips) and y (twips): the text ending the
// printer's line or staying on it; bold as given, then bold off.
void CellaElencoSez5(double x, double y, const QString& testo, bool fineRiga, bool grassetto = false);

// Closes a list page: the section's foot (`piede`), "Pag." and the page
// number at X0 + 9.6 and 10.6 cm on row 28.2 cm and the version flush
// right, then `primaDellaFine` (the total line of an ending activity), then
// the end of the job, asked as `domanda` says (by default in the
// "FUNZIONARIO" run mode only).
void ChiudiPaginaElencoSez5(R1PageState& stato, int origineX, const std::function<void()>& piede,
                            const std::function<void()>& primaDellaFine,
                            DomandaStampa domanda = DomandaStampa::Funzionario);

// What a form prints differently on the same trainee and teacher lists
// (sections 5-A and 5-B). The defaults are the current M layout's.
struct OpzioniElencoSez5 {
    // Who is asked "Stampare?" as each page ends.
    DomandaStampa domanda = DomandaStampa::Funzionario;
    // 5-A: the note on attendance hours at the foot of the pages of a course
    // merged under directive 13.
    bool notaOrePresenza = true;
    // A row whose hours or hourly cost is Null or not a number prints an
    // empty cost (and an empty hourly cost when that is the one) and adds 0
    // to its total. Otherwise 5-A counts such a value as 0 and 5-B stops.
    bool costoVuotoSeNonNumerico = false;
    // 5-B: an error ends the section with its message, the page being
    // printed discarded; otherwise it reaches the caller.
    bool intercettaErrori = true;
    // The heading due at the first block of every page (g_ContatoreStampaR1
    // 1 modulo 5 in 5-A, 4 in 5-B) is left to the change of activity or
    // group when the row starts a new one, so that its page gets its heading
    // once.
    bool testataUnaVoltaAlCambioGruppo = false;
    // 5-B: the telephone is the prefix, "/" when the prefix is not Null and
    // the number; "/" alone prints nothing after "Telefono: ". Otherwise
    // prefix and number are joined without separator.
    bool barraTelefono = false;
    // Who is asked on a page that a change of activity or group, or the end
    // of the list, closes before it is full; by default as `domanda`.
    std::optional<DomandaStampa> domandaPaginaNonPiena{};
};

// An amount as the lists print it: Format with `formato`, padded on its left
// to `larghezza` characters.
QString ImportoElencoSez5(double importo, const QString& formato, int larghezza);
