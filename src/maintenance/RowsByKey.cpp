#include "maintenance/RowsByKey.h"

#include "core/ValueConversions.h"
#include "platform/db/ValueRules.h"

namespace ricarica_scarico {

size_t HashChiave::operator()(const ChiaveNumerica& chiave) const noexcept {
    size_t h = chiave.size();
    for (const double n : chiave) h = h * 1000003u ^ hashDelNumero(n);
    return h;
}

std::optional<ChiaveNumerica> chiaveDellaRiga(kl::Recordset& rs, const QStringList& colonne) {
    ChiaveNumerica chiave;
    for (const QString& colonna : colonne) {
        const kl::Variant v = rs.field(colonna);
        if (v.isNull() || v.isString()) return std::nullopt;
        chiave.push_back(senzaSegnoDelloZero(v.numberValue()));
    }
    return chiave;
}

std::optional<ChiaveNumerica> chiaveDeiLetterali(const QStringList& letterali) {
    ChiaveNumerica chiave;
    for (const QString& letterale : letterali) {
        const std::optional<double> n = kl::db::parseNumberText(letterale);
        if (!n) return std::nullopt;
        chiave.push_back(senzaSegnoDelloZero(*n));
    }
    return chiave;
}

std::optional<ChiaveNumerica> chiaveDeiCampi(std::span<const QString> campi,
                                             const std::function<QString(const QString&)>& letterale) {
    ChiaveNumerica chiave;
    bool numerica = true;
    for (const QString& campo : campi) {
        if (const std::optional<double> cifre = valoreDiCifre(campo)) {
            chiave.push_back(*cifre);
        } else if (const std::optional<double> n = kl::db::parseNumberText(letterale(campo))) {
            chiave.push_back(senzaSegnoDelloZero(*n));
        } else {
            numerica = false;
        }
    }
    if (!numerica) return std::nullopt;
    return chiave;
}

std::optional<ChiaveNumerica> RigheChiave::chiaveDi(kl::Recordset& rs) {
    if (posizioni_.empty()) {
        for (const QString& colonna : colonne_) {
            const int posizione = rs.fieldIndex(colonna);
            if (posizione < 0) {
                posizioni_.clear();
                return chiaveDellaRiga(rs, colonne_);
            }
            posizioni_.push_back(posizione);
        }
    }
    ChiaveNumerica chiave;
    chiave.reserve(posizioni_.size());
    for (const int posizione : posizioni_) {
        const kl::Variant v = rs.field(posizione);
        if (v.isNull() || v.isString()) return std::nullopt;
        chiave.push_back(senzaSegnoDelloZero(v.numberValue()));
    }
    return chiave;
}

std::optional<kl::Bookmark> RigheChiave::trova(kl::Recordset& rs, const ChiaveNumerica& chiave) {
    if (!righe_) {
        righe_.emplace();
        if (rs.recordCount() > 0) {
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                if (const auto k = chiaveDi(rs)) righe_->emplace(*k, rs.bookmark());
            }
        }
    }
    const auto trovata = righe_->find(chiave);
    if (trovata == righe_->end()) return std::nullopt;
    return trovata->second;
}

void RigheChiave::aggiunta(const std::optional<ChiaveNumerica>& chiave, const kl::Bookmark& segnalibro) {
    if (chiave && righe_) righe_->emplace(*chiave, segnalibro);
}

void RigheChiave::scrivi(kl::Recordset& rs, const QStringList& letterali,
                         const std::function<void(kl::Recordset&)>& campi) {
    scrivi(rs, chiaveDeiLetterali(letterali), campi);
}

void RigheChiave::scrivi(kl::Recordset& rs, const std::optional<ChiaveNumerica>& chiave,
                         const std::function<void(kl::Recordset&)>& campi) {
    const auto trovata = chiave ? trova(rs, *chiave) : std::nullopt;
    if (trovata) {
        rs.setBookmark(*trovata);
        rs.edit();
    } else {
        rs.addNew();
    }
    campi(rs);
    const auto scritta = chiaveDi(rs);
    rs.update();
    if (!trovata) aggiunta(scritta, rs.lastModified());
}

}  // namespace ricarica_scarico
