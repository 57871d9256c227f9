#include "maintenance/RowsByKey.h"

#include "core/ValueConversions.h"
#include "platform/db/DbConstants.h"
#include "platform/db/ValueRules.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cstring>

namespace ricarica_scarico {

namespace {

// The final step of a 64-bit MurmurHash: every bit of the word reaches the
// low bits a table's place is taken from.
size_t mescola(quint64 h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return size_t(h);
}

}  // namespace

size_t HashChiave::operator()(const ChiaveNumerica& chiave) const noexcept {
    quint64 h = quint64(chiave.size());
    for (const double n : chiave) h = (h ^ std::bit_cast<quint64>(n)) * 0x9e3779b97f4a7c15ULL;
    return mescola(h);
}

namespace {

char16_t minuscolaAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// Texts a key holds are equal, their letters A-Z taken as a-z.
bool stessoTestoDellaChiave(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    const auto* x = reinterpret_cast<const char16_t*>(a.utf16());
    const auto* y = reinterpret_cast<const char16_t*>(b.utf16());
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (x[i] != y[i] && minuscolaAscii(x[i]) != minuscolaAscii(y[i])) return false;
    }
    return true;
}

// A hash of a key's text as stessoTestoDellaChiave compares it: each
// character with its bit 0x20 set (A-Z as a-z; a few other characters then
// share a hash, never a key), four characters to a word.
size_t hashDelTesto(const QString& testo) {
    constexpr quint64 kMinuscole = 0x0020'0020'0020'0020ULL;
    const char16_t* c = reinterpret_cast<const char16_t*>(testo.utf16());
    const qsizetype n = testo.size();
    quint64 h = quint64(n);
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 quattro;
        std::memcpy(&quattro, c + i, sizeof quattro);
        h = (h ^ (quattro | kMinuscole)) * 0x9e3779b97f4a7c15ULL;
    }
    for (; i < n; ++i) h = (h ^ quint64(c[i] | 0x20)) * 0x9e3779b97f4a7c15ULL;
    return mescola(h);
}

}  // namespace

QString testoDellaChiave(const QString& testo) {
    for (const QChar c : testo) {
        if (c.unicode() >= 0x80) return kl::db::textKey(testo);
    }
    return testo;
}

Chiave chiaveConTesti(ChiaveNumerica numeri, std::initializer_list<QString> testi) {
    Chiave chiave(std::move(numeri));
    for (const QString& testo : testi) chiave.testi.push_back(testoDellaChiave(testo));
    return chiave;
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

size_t RigheChiave::Tabella::hashDi(const Chiave& chiave) {
    size_t h = HashChiave()(chiave.numeri);
    for (const QString& testo : chiave.testi) h = (h ^ hashDelTesto(testo)) * 0x9e3779b97f4a7c15ULL;
    return h;
}

size_t RigheChiave::Tabella::posto(const Chiave& chiave, size_t hash) const {
    const size_t maschera = posti_.size() - 1;
    for (size_t i = hash & maschera;; i = (i + 1) & maschera) {
        const Posto& p = posti_[i];
        if (!p.pieno) return i;
        // Numbers equal as the key's comparison takes them (== on each),
        // texts in the key's form (testoDellaChiave).
        if (p.hash == hash && p.lunghezza == quint32(chiave.numeri.size()) &&
            p.quantiTesti == quint32(chiave.testi.size()) &&
            std::equal(chiave.numeri.begin(), chiave.numeri.end(), numeri_.begin() + qsizetype(p.inizio)) &&
            std::equal(chiave.testi.begin(), chiave.testi.end(), testi_.begin() + qsizetype(p.inizioTesti),
                       stessoTestoDellaChiave))
            return i;
    }
}

std::optional<kl::Bookmark> RigheChiave::Tabella::trova(const Chiave& chiave) const {
    if (posti_.empty()) return std::nullopt;
    const Posto& p = posti_[posto(chiave, hashDi(chiave))];
    if (!p.pieno) return std::nullopt;
    return p.segnalibro;
}

void RigheChiave::Tabella::aggiungi(const Chiave& chiave, kl::Bookmark segnalibro) {
    // At most half full: a probe ends after a few places.
    if ((pieni_ + 1) * 2 > posti_.size()) raddoppiaPosti(posti_, 64);
    const size_t hash = hashDi(chiave);
    Posto& p = posti_[posto(chiave, hash)];
    if (p.pieno) return;
    p.hash = hash;
    p.segnalibro = segnalibro;
    p.inizio = quint32(numeri_.size());
    p.lunghezza = quint32(chiave.numeri.size());
    p.inizioTesti = quint32(testi_.size());
    p.quantiTesti = quint32(chiave.testi.size());
    p.pieno = true;
    numeri_.insert(numeri_.end(), chiave.numeri.begin(), chiave.numeri.end());
    testi_.insert(testi_.end(), chiave.testi.begin(), chiave.testi.end());
    ++pieni_;
}

RigheChiave::RigheChiave(ColonneChiave colonne) : colonne_(std::move(colonne)) {}

bool RigheChiave::trovaPosizioni(kl::Recordset& rs) {
    if (!posizioni_.empty()) return true;
    bool esatte = colonne_.nonNulle.isEmpty();
    for (const QStringList* elenco : {&colonne_.numeri, &colonne_.testi, &colonne_.nonNulle}) {
        for (const QString& colonna : *elenco) {
            const int posizione = rs.fieldIndex(colonna);
            if (posizione < 0) {
                posizioni_.clear();
                return false;
            }
            posizioni_.push_back(posizione);
            const int tipo = rs.fieldType(posizione);
            if (elenco == &colonne_.numeri)
                esatte =
                    esatte && (tipo == kl::dbType::Byte || tipo == kl::dbType::Integer || tipo == kl::dbType::Long ||
                               tipo == kl::dbType::Currency || tipo == kl::dbType::Double);
            else if (elenco == &colonne_.testi)
                esatte = esatte && (tipo == kl::dbType::Text || tipo == kl::dbType::Memo);
        }
    }
    esatte_ = esatte;
    return true;
}

std::optional<Chiave> RigheChiave::chiaveDi(kl::Recordset& rs) {
    // Filled in place and returned as it is (a key holds its numbers and
    // texts without an allocation, so moving it would copy them one by
    // one).
    std::optional<Chiave> chiave(std::in_place);
    if (!leggiChiave(rs, *chiave)) chiave.reset();
    return chiave;
}

bool RigheChiave::leggiChiave(kl::Recordset& rs, Chiave& chiave) {
    const bool perPosizione = trovaPosizioni(rs);
    // A missing column raises here, read by its name.
    qsizetype k = 0;
    const auto valore = [&](const QString& colonna) {
        return perPosizione ? rs.field(posizioni_[size_t(k++)]) : rs.field(colonna);
    };
    chiave.numeri.reserve(colonne_.numeri.size());
    for (const QString& colonna : colonne_.numeri) {
        const kl::Variant v = valore(colonna);
        if (v.isNull() || v.isString()) return false;
        chiave.numeri.push_back(senzaSegnoDelloZero(v.numberValue()));
    }
    for (const QString& colonna : colonne_.testi) {
        const kl::Variant v = valore(colonna);
        if (v.isNull()) return false;
        chiave.testi.push_back(testoDellaChiave(v.isString() ? v.stringValue() : kl::db::textForField(v)));
    }
    for (const QString& colonna : colonne_.nonNulle) {
        if (valore(colonna).isNull()) return false;
    }
    return true;
}

std::optional<kl::Bookmark> RigheChiave::trova(kl::Recordset& rs, const Chiave& chiave) {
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

void RigheChiave::aggiunta(const std::optional<Chiave>& chiave, const kl::Bookmark& segnalibro) {
    if (chiave && righe_) righe_->aggiungi(*chiave, segnalibro);
}

void RigheChiave::scrivi(kl::Recordset& rs, const QStringList& letterali,
                         const std::function<void(kl::Recordset&)>& campi) {
    const std::optional<ChiaveNumerica> numeri = chiaveDeiLetterali(letterali);
    scrivi(rs, numeri ? std::optional<Chiave>(*numeri) : std::nullopt, campi);
}

std::optional<Chiave> RigheChiave::chiaveAggiunta(kl::Recordset& rs, const std::optional<Chiave>& chiave,
                                                  bool scritta) {
    // An added row is told under its key as the row holds it; digits
    // written into number columns that hold them exactly, and texts into
    // text columns (which hold a text as it is given), are that key (a
    // value they cannot hold raised while the fields were set).
    if (scritta && chiave && trovaPosizioni(rs) && esatte_) return chiave;
    return chiaveDi(rs);
}

}  // namespace ricarica_scarico
