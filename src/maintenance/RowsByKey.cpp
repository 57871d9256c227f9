#include "maintenance/RowsByKey.h"

#include "core/ValueConversions.h"
#include "platform/db/DbConstants.h"
#include "platform/db/ValueRules.h"

#include <algorithm>
#include <bit>

namespace ricarica_scarico {

size_t HashChiave::operator()(const ChiaveNumerica& chiave) const noexcept {
    quint64 h = quint64(chiave.size());
    for (const double n : chiave) h = (h ^ std::bit_cast<quint64>(n)) * 0x9e3779b97f4a7c15ULL;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return size_t(h);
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
                                             const std::function<QString(const QString&)>& letterale, bool* diCifre) {
    ChiaveNumerica chiave;
    bool numerica = true;
    if (diCifre) *diCifre = true;
    for (const QString& campo : campi) {
        if (const std::optional<double> cifre = valoreDiCifre(campo)) {
            chiave.push_back(*cifre);
            continue;
        }
        if (diCifre) *diCifre = false;
        if (const std::optional<double> n = kl::db::parseNumberText(letterale(campo))) {
            chiave.push_back(senzaSegnoDelloZero(*n));
        } else {
            numerica = false;
        }
    }
    if (!numerica) return std::nullopt;
    return chiave;
}

size_t RigheChiave::Tabella::posto(const ChiaveNumerica& chiave, size_t hash) const {
    const size_t maschera = posti_.size() - 1;
    for (size_t i = hash & maschera;; i = (i + 1) & maschera) {
        const Posto& p = posti_[i];
        if (!p.pieno) return i;
        // Numbers equal as the key's comparison takes them (== on each).
        if (p.hash == hash && p.lunghezza == quint32(chiave.size()) &&
            std::equal(chiave.begin(), chiave.end(), numeri_.begin() + qsizetype(p.inizio)))
            return i;
    }
}

std::optional<kl::Bookmark> RigheChiave::Tabella::trova(const ChiaveNumerica& chiave) const {
    if (posti_.empty()) return std::nullopt;
    const Posto& p = posti_[posto(chiave, HashChiave()(chiave))];
    if (!p.pieno) return std::nullopt;
    return p.segnalibro;
}

void RigheChiave::Tabella::aggiungi(const ChiaveNumerica& chiave, kl::Bookmark segnalibro) {
    // At most half full: a probe ends after a few places.
    if ((pieni_ + 1) * 2 > posti_.size()) raddoppiaPosti(posti_, 64);
    const size_t hash = HashChiave()(chiave);
    Posto& p = posti_[posto(chiave, hash)];
    if (p.pieno) return;
    p.hash = hash;
    p.segnalibro = segnalibro;
    p.inizio = quint32(numeri_.size());
    p.lunghezza = quint32(chiave.size());
    p.pieno = true;
    numeri_.insert(numeri_.end(), chiave.begin(), chiave.end());
    ++pieni_;
}

bool RigheChiave::trovaPosizioni(kl::Recordset& rs) {
    if (!posizioni_.empty()) return true;
    bool esatte = true;
    for (const QString& colonna : colonne_) {
        const int posizione = rs.fieldIndex(colonna);
        if (posizione < 0) {
            posizioni_.clear();
            return false;
        }
        posizioni_.push_back(posizione);
        const int tipo = rs.fieldType(posizione);
        esatte = esatte && (tipo == kl::dbType::Byte || tipo == kl::dbType::Integer || tipo == kl::dbType::Long ||
                            tipo == kl::dbType::Currency || tipo == kl::dbType::Double);
    }
    esatte_ = esatte;
    return true;
}

std::optional<ChiaveNumerica> RigheChiave::chiaveDi(kl::Recordset& rs) {
    if (!trovaPosizioni(rs)) return chiaveDellaRiga(rs, colonne_);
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
                if (const auto k = chiaveDi(rs)) righe_->aggiungi(*k, rs.bookmark());
            }
        }
    }
    return righe_->trova(chiave);
}

void RigheChiave::aggiunta(const std::optional<ChiaveNumerica>& chiave, const kl::Bookmark& segnalibro) {
    if (chiave && righe_) righe_->aggiungi(*chiave, segnalibro);
}

void RigheChiave::scrivi(kl::Recordset& rs, const QStringList& letterali,
                         const std::function<void(kl::Recordset&)>& campi) {
    scrivi(rs, chiaveDeiLetterali(letterali), campi);
}

std::optional<ChiaveNumerica> RigheChiave::chiaveAggiunta(kl::Recordset& rs,
                                                          const std::optional<ChiaveNumerica>& chiave, bool scritta) {
    // An added row is told under its key as the row holds it; digits
    // written into number columns that hold them exactly are that key (a
    // value they cannot hold raised while the fields were set).
    if (scritta && chiave && trovaPosizioni(rs) && esatte_) return chiave;
    return chiaveDi(rs);
}

}  // namespace ricarica_scarico
