#pragma once

#include "platform/db/Recordset.h"

#include <QStringList>
#include <QVarLengthArray>

#include <functional>
#include <optional>
#include <span>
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

// A recordset's rows by the numbers of some columns, for a loader that
// updates the row a line names or adds it: the rows are read at the first
// look-up, in the recordset's order, and the loader tells each row it adds.
// Of equal keys the first is kept, the one a search from the first row
// finds.
class RigheChiave {
public:
    explicit RigheChiave(QStringList colonne) : colonne_(std::move(colonne)) {}

    // The row whose key the literals write, if any.
    std::optional<kl::Bookmark> trova(kl::Recordset& rs, const ChiaveNumerica& chiave);
    // A row just added with this key (taken from the edit buffer before the
    // update) at this bookmark.
    void aggiunta(const std::optional<ChiaveNumerica>& chiave, const kl::Bookmark& segnalibro);
    const QStringList& colonne() const { return colonne_; }
    // The row the literals name written: found, it is edited, else a row is
    // added (and told); `campi` sets the edit buffer's fields, then the row
    // is updated.
    void scrivi(kl::Recordset& rs, const QStringList& letterali, const std::function<void(kl::Recordset&)>& campi);
    // The same for a key already known (none: no row has it). `scritta`:
    // `campi` writes the key's own numbers, as they are, into the key
    // columns (fields of plain digits); when those columns hold numbers
    // that take such values unchanged, the added row's key is this one
    // without reading it back from the row.
    template <typename Campi>
    void scrivi(kl::Recordset& rs, const std::optional<ChiaveNumerica>& chiave, Campi&& campi, bool scritta = false) {
        const auto trovata = chiave ? trova(rs, *chiave) : std::nullopt;
        if (trovata) {
            rs.setBookmark(*trovata);
            rs.edit();
        } else {
            rs.addNew();
        }
        campi(rs);
        std::optional<ChiaveNumerica> chiaveScritta;
        if (!trovata) chiaveScritta = chiaveAggiunta(rs, chiave, scritta);
        rs.update();
        if (!trovata) aggiunta(chiaveScritta, rs.lastModified());
    }

private:
    // The rows' bookmarks by key in one array, probed in place from the
    // key's hash (kept beside the key, so that growing does not hash
    // again), the keys' numbers one after another in another: no
    // allocation per row, and a place moves as plain bytes. Of equal keys
    // the first stays.
    class Tabella {
    public:
        // Written out (no member initializers): the table is held in an
        // optional of the enclosing class, which some compilers check for
        // a default constructor before the class is complete.
        Tabella() : pieni_(0) {}
        std::optional<kl::Bookmark> trova(const ChiaveNumerica& chiave) const;
        void aggiungi(const ChiaveNumerica& chiave, kl::Bookmark segnalibro);

    private:
        // A place of the array, all zero (empty) as the array's growth
        // makes it.
        struct Posto {
            size_t hash;
            kl::Bookmark segnalibro;
            quint32 inizio;  // the key's first number in numeri_
            quint32 lunghezza;
            bool pieno;
        };
        // The place of the key, or the empty place where it would go.
        size_t posto(const ChiaveNumerica& chiave, size_t hash) const;

        std::vector<Posto> posti_;
        std::vector<double> numeri_;
        size_t pieni_;
    };

    // The key columns' positions, found at the first row read (a column
    // that is missing raises when read, as by its name); false when one is
    // missing.
    bool trovaPosizioni(kl::Recordset& rs);
    std::optional<ChiaveNumerica> chiaveDi(kl::Recordset& rs);
    // The key an added row is told under, before its update.
    std::optional<ChiaveNumerica> chiaveAggiunta(kl::Recordset& rs, const std::optional<ChiaveNumerica>& chiave,
                                                 bool scritta);

    QStringList colonne_;
    std::vector<int> posizioni_;
    // Every key column is of a type that holds a value of up to nine digits
    // exactly (Byte, Integer, Long, Currency, Double).
    bool esatte_ = false;
    std::optional<Tabella> righe_;
};

}  // namespace ricarica_scarico
