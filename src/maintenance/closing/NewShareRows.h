#pragma once

#include "maintenance/closing/ReceiptTableColumns.h"
#include "platform/db/Database.h"
#include "platform/db/NewRows.h"
#include "platform/db/Recordset.h"

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

// The rows a shares load adds to its table: written as a dynaset on the
// table's name writes the rows it adds, without keeping them beside
// (kl::NewRows); through such a dynaset itself when the name is not one of
// the catalogue's tables, so that it opens, or fails, as it always did.
namespace carico_ricevute {

template <size_t N>
class RigheNuove {
public:
    RigheNuove(kl::Database& db, const QString& tabella, const std::array<const char*, N>& nomi)
        : nuove_(db, tabella), nomi_(nomi) {
        if (nuove_.usable()) {
            for (size_t c = 0; c < N; ++c) indici_[c] = nuove_.fieldIndex(QLatin1StringView(nomi_[c]));
            return;
        }
        rs_ = db.openRecordset(tabella, kl::RecordsetType::Dynaset);
        colonne_.emplace(*rs_, nomi_);
    }

    // A new row, filled by `riempi` (through scrivi) and saved; when
    // filling or saving fails nothing is written and the error reaches the
    // caller.
    template <typename Riempi>
    void aggiungi(Riempi&& riempi) {
        if (rs_) {
            rs_->addNew();
        } else {
            nuove_.addNew();
        }
        try {
            riempi();
            if (rs_)
                rs_->update();
            else
                nuove_.update();
        } catch (...) {
            if (rs_) {
                if (rs_->editMode() != kl::EditMode::None) rs_->cancelUpdate();
            } else {
                nuove_.cancelUpdate();
            }
            throw;
        }
    }

    // A field of the row being added; a column the table lacks fails as by
    // its name (ItemNotFound).
    void scrivi(int c, const kl::Variant& valore) {
        if (rs_)
            colonne_->scrivi(*rs_, c, valore);
        else
            nuove_.setField(indici_[size_t(c)], valore);
    }
    kl::Variant leggi(int c) const { return rs_ ? colonne_->leggi(*rs_, c) : nuove_.field(indici_[size_t(c)]); }

private:
    kl::NewRows nuove_;
    const std::array<const char*, N>& nomi_;
    std::array<int, N> indici_{};
    std::unique_ptr<kl::Recordset> rs_;
    std::optional<colonne_scarico::ColonneTrovate<N>> colonne_;
};

}  // namespace carico_ricevute
