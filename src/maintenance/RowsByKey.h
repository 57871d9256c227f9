#pragma once

#include "platform/db/Recordset.h"

#include <QStringList>
#include <QVarLengthArray>

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace ricarica_scarico {

// Numbers that a condition "A = x AND B = y" compares as equal are the same
// key: the rows are read once and each line or current row is looked up, so
// that the cost of a load grows with its rows, not with their square. A key
// of up to four numbers (those of the loads of today) is kept in place,
// without an allocation of its own.
using ChiaveNumerica = QVarLengthArray<double, 4>;
// The numbers' bits folded into one word, then mixed once (the final step
// of a 64-bit MurmurHash): equal numbers give equal bits, minus zero aside,
// which the keys never hold.
struct HashChiave {
    size_t operator()(const ChiaveNumerica& chiave) const noexcept;
};

// The texts of a key (testoDellaChiave), in the order of the text columns.
using TestiChiave = QVarLengthArray<QString, 3>;
// A text as a key holds it: plain ASCII as it is, any other text as the
// database's key for equal texts (kl::db::textKey, which holds no capital
// A-Z). Two keys' texts, compared and hashed with their letters A-Z taken
// as a-z, are then equal exactly when the database takes the texts as
// equal; the usual ASCII text is kept without a folded copy.
QString testoDellaChiave(const QString& testo);

// A key of numbers and texts: a condition "A = 12 AND C = 'x'" matches the
// rows whose number columns hold the numbers and whose text columns hold
// texts that the database takes as equal to the quoted ones. A key of
// numbers alone is one of these.
struct Chiave {
    Chiave() = default;
    Chiave(ChiaveNumerica n) : numeri(std::move(n)) {}  // NOLINT: a key of numbers alone
    ChiaveNumerica numeri;
    TestiChiave testi;
};
// The key of these numbers and of the texts a condition quotes (as they
// are, before their quotes are doubled).
Chiave chiaveConTesti(ChiaveNumerica numeri, std::initializer_list<QString> testi);

// Minus zero compares equal to zero and is the same key.
inline double senzaSegnoDelloZero(double n) { return n == 0.0 ? 0.0 : n; }

// Doubles a table of places probed in place from the hash each full place
// keeps (`hash`, `pieno`), or gives an empty one its first `primi` places (a
// power of two): each full place goes where a probe from its hash first
// finds room.
template <typename Posto>
void raddoppiaPosti(std::vector<Posto>& posti, size_t primi) {
    std::vector<Posto> vecchi(posti.empty() ? primi : posti.size() * 2);
    vecchi.swap(posti);
    const size_t maschera = posti.size() - 1;
    for (const Posto& v : vecchi) {
        if (!v.pieno) continue;
        size_t i = v.hash & maschera;
        while (posti[i].pieno) i = (i + 1) & maschera;
        posti[i] = v;
    }
}

// The key of a row's number columns as they are held (the edit buffer while
// editing); none when one is Null or not a number (a condition on it
// matches nothing).
std::optional<ChiaveNumerica> chiaveDellaRiga(kl::Recordset& rs, const QStringList& colonne);
// The key of numbers as the literals of a condition write them.
std::optional<ChiaveNumerica> chiaveDeiLetterali(const QStringList& letterali);
// The key that a condition on these fields of a line would compare:
// `letterale` writes a field as the condition's literal (and raises as the
// condition's writing would), a field of plain digits is its own value
// without it. Every field is written, in order, before the key is known.
// `diCifre`, when given, tells whether every field was plain digits (the
// key's numbers are then the fields' own values).
std::optional<ChiaveNumerica> chiaveDeiCampi(std::span<const QString> campi,
                                             const std::function<QString(const QString&)>& letterale,
                                             bool* diCifre = nullptr);

// The columns a condition names: number columns compared by value, text
// columns compared as the database compares texts, and the columns the
// condition asks to be filled ("... AND C Is Not Null"). A row with a Null
// in any of them matches nothing.
struct ColonneChiave {
    QStringList numeri;
    QStringList testi;
    QStringList nonNulle;
};

// A recordset's rows by the values of some columns, for a loader that
// updates the row a line names or adds it: the rows are read at the first
// look-up, in the recordset's order, and the loader tells each row it adds.
// Of equal keys the first is kept, the one a search from the first row
// finds. The loader's edits leave the key columns as the key has them (a
// text may change its letter case), and no one else adds or removes rows
// of the recordset meanwhile.
class RigheChiave {
public:
    explicit RigheChiave(QStringList colonne) : RigheChiave(ColonneChiave{std::move(colonne), {}, {}}) {}
    explicit RigheChiave(ColonneChiave colonne);

    // The row of this key, if any.
    std::optional<kl::Bookmark> trova(kl::Recordset& rs, const Chiave& chiave);
    // A row just added with this key (taken from the edit buffer before the
    // update) at this bookmark.
    void aggiunta(const std::optional<Chiave>& chiave, const kl::Bookmark& segnalibro);
    // The row the literals name written: found, it is edited, else a row is
    // added (and told); `campi` sets the edit buffer's fields, then the row
    // is updated.
    void scrivi(kl::Recordset& rs, const QStringList& letterali, const std::function<void(kl::Recordset&)>& campi);
    // The same for a key already known (none: no row has it). `scritta`:
    // `campi` writes the key's own values into the key columns, its
    // numbers as they are (fields of plain digits, or values equal to
    // them) and its texts as the key was made from them; when the number
    // columns hold such numbers unchanged and the text columns are Text or
    // Memo, the added row's key is this one without reading it back from
    // the row.
    template <typename Campi>
    void scrivi(kl::Recordset& rs, const std::optional<Chiave>& chiave, Campi&& campi, bool scritta = false) {
        scriviSe(
            rs, chiave, [] { return true; }, std::forward<Campi>(campi), scritta);
    }
    // The same, but when no row has the key a row is added only when
    // `aggiunge()` says so; false when nothing was written. `campi` tells
    // an added row by the recordset's edit mode (kl::EditMode::Add).
    template <typename Aggiunge, typename Campi>
    bool scriviSe(kl::Recordset& rs, const std::optional<Chiave>& chiave, Aggiunge&& aggiunge, Campi&& campi,
                  bool scritta = false) {
        const auto trovata = chiave ? trova(rs, *chiave) : std::nullopt;
        if (trovata) {
            rs.setBookmark(*trovata);
            rs.edit();
        } else {
            if (!aggiunge()) return false;
            rs.addNew();
        }
        campi(rs);
        std::optional<Chiave> chiaveScritta;
        if (!trovata) chiaveScritta = chiaveAggiunta(rs, chiave, scritta);
        rs.update();
        if (!trovata) aggiunta(chiaveScritta, rs.lastModified());
        return true;
    }

private:
    // The rows' bookmarks by key in one array, probed in place from the
    // key's hash (kept beside the key, so that growing does not hash
    // again), the keys' numbers one after another in another, their texts
    // in a third: no allocation per row beyond the texts' own, and a place
    // moves as plain bytes. Of equal keys the first stays.
    class Tabella {
    public:
        // Written out (no member initializers): the table is held in an
        // optional of the enclosing class, which some compilers check for
        // a default constructor before the class is complete.
        Tabella() : pieni_(0) {}
        std::optional<kl::Bookmark> trova(const Chiave& chiave) const;
        void aggiungi(const Chiave& chiave, kl::Bookmark segnalibro);

    private:
        // A place of the array, all zero (empty) as the array's growth
        // makes it.
        struct Posto {
            size_t hash;
            kl::Bookmark segnalibro;
            quint32 inizio;  // the key's first number in numeri_
            quint32 lunghezza;
            quint32 inizioTesti;  // its first text in testi_
            quint32 quantiTesti;
            bool pieno;
        };
        static size_t hashDi(const Chiave& chiave);
        // The place of the key, or the empty place where it would go.
        size_t posto(const Chiave& chiave, size_t hash) const;

        std::vector<Posto> posti_;
        std::vector<double> numeri_;
        std::vector<QString> testi_;
        size_t pieni_;
    };

    // The key columns' positions, found at the first row read (a column
    // that is missing raises when read, as by its name); false when one is
    // missing.
    bool trovaPosizioni(kl::Recordset& rs);
    std::optional<Chiave> chiaveDi(kl::Recordset& rs);
    // The current row's key into `chiave`; false when it has none.
    bool leggiChiave(kl::Recordset& rs, Chiave& chiave);
    // The key an added row is told under, before its update.
    std::optional<Chiave> chiaveAggiunta(kl::Recordset& rs, const std::optional<Chiave>& chiave, bool scritta);

    ColonneChiave colonne_;
    // The positions of the number columns, then of the text columns, then
    // of the columns that must be filled.
    std::vector<int> posizioni_;
    // Every number column of the key is of a type that holds a value of up
    // to nine digits exactly (Byte, Integer, Long, Currency, Double), every
    // text column is Text or Memo, and no column must merely be filled.
    bool esatte_ = false;
    std::optional<Tabella> righe_;
};

}  // namespace ricarica_scarico
