#pragma once

#include "platform/db/Recordset.h"

#include <QStringList>
#include <QVarLengthArray>

#include <bit>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace ricarica_scarico {

// Numbers that a condition "A = x AND B = y" compares as equal are the same
// key: the rows are read once and each line or current row is looked up, so
// that the cost of a load grows with its rows, not with their square. A key
// of up to four numbers (those of the loads of today) is kept in place,
// without an allocation of its own.
using ChiaveNumerica = QVarLengthArray<double, 4>;
// A number's bits mixed (the final step of a 64-bit MurmurHash): equal
// numbers give equal bits, minus zero aside, which the keys never hold.
inline size_t hashDelNumero(double n) noexcept {
    quint64 h = std::bit_cast<quint64>(n);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return size_t(h);
}
struct HashChiave {
    size_t operator()(const ChiaveNumerica& chiave) const noexcept;
};

// Minus zero compares equal to zero and is the same key.
inline double senzaSegnoDelloZero(double n) { return n == 0.0 ? 0.0 : n; }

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
std::optional<ChiaveNumerica> chiaveDeiCampi(std::span<const QString> campi,
                                             const std::function<QString(const QString&)>& letterale);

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
    // The same for a key already known (none: no row has it).
    void scrivi(kl::Recordset& rs, const std::optional<ChiaveNumerica>& chiave,
                const std::function<void(kl::Recordset&)>& campi);

private:
    // The key columns' positions, found at the first row read (a column
    // that is missing raises when read, as by its name).
    std::optional<ChiaveNumerica> chiaveDi(kl::Recordset& rs);

    QStringList colonne_;
    std::vector<int> posizioni_;
    std::optional<std::unordered_map<ChiaveNumerica, kl::Bookmark, HashChiave>> righe_;
};

}  // namespace ricarica_scarico
