#include "maintenance/closing/ReadAheadRecords.h"

#include "core/RecordLines.h"
#include "platform/base/AppError.h"

#include <string_view>
#include <utility>

struct RecordAnticipati::Righe {
    QString file;
    std::vector<const char16_t*> tracciato;
    // The fields kept (from 1), in the layout's order, and for each field
    // up to the layout's last whether it is kept.
    std::vector<int> campi;
    std::vector<char> tenuti;
    // The texts of every line's fields kept, one after the other, and for
    // each where it ends and whether it was a Null text.
    std::vector<char16_t> testi;
    struct Pezzo {
        qsizetype fine;
        bool nullo;
    };
    std::vector<Pezzo> pezzi;
    qint64 linee = 0;
};

namespace {

bool stessoTracciato(const std::vector<const char16_t*>& a, std::span<const char16_t* const> b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i] != !b[i]) return false;
        if (a[i] && std::u16string_view(a[i]) != std::u16string_view(b[i])) return false;
    }
    return true;
}

// The records kept handed out again, each line's fields in texts of their
// own (rewritten in place line after line, as the reader's are).
struct Ripresa {
    std::shared_ptr<const RecordAnticipati::Righe> righe;
    std::vector<QString> campi;
};

}  // namespace

bool RecordAnticipati::leggi(const CanaleScarico& canale, const QString& nomeFile,
                             std::span<const char16_t* const> tracciato, const std::function<void()>& record) {
    righe_.reset();
    auto righe = std::make_shared<Righe>();
    righe->file = nomeFile;
    righe->tracciato.assign(tracciato.begin(), tracciato.end());
    righe->tenuti.assign(tracciato.size(), 0);
    for (size_t i = 0; i < tracciato.size(); ++i) {
        if (!tracciato[i]) continue;
        righe->campi.push_back(int(i + 1));
        righe->tenuti[i] = 1;
    }
    try {
        righe->linee = canale.perOgniRecord(nomeFile, [&] {
            for (const int n : righe->campi) {
                const QString& testo = canale.campo(n);
                const auto* const inizio = reinterpret_cast<const char16_t*>(testo.constData());
                righe->testi.insert(righe->testi.end(), inizio, inizio + testo.size());
                righe->pezzi.push_back({qsizetype(righe->testi.size()), testo.isNull()});
            }
            record();
        });
    } catch (const kl::AppError&) {
        return false;
    }
    righe_ = std::move(righe);
    return true;
}

std::optional<CanaleScarico> RecordAnticipati::prendi(const CanaleScarico& canale, const QString& nomeFile,
                                                      std::span<const char16_t* const> tracciato) {
    if (!righe_ || righe_->file != nomeFile || !stessoTracciato(righe_->tracciato, tracciato)) return std::nullopt;
    auto stato = std::make_shared<Ripresa>();
    stato->righe = std::exchange(righe_, nullptr);
    stato->campi.resize(tracciato.size());
    CanaleScarico ripreso = canale;
    ripreso.perOgniRecord = [stato](const QString&, const std::function<void()>& record) {
        const Righe& r = *stato->righe;
        const size_t perLinea = r.campi.size();
        const QStringView testi(r.testi.data(), qsizetype(r.testi.size()));
        qsizetype inizio = 0;
        for (qint64 linea = 0; linea < r.linee; ++linea) {
            const size_t primo = size_t(linea) * perLinea;
            for (size_t k = 0; k < perLinea; ++k) {
                const Righe::Pezzo& pezzo = r.pezzi[primo + k];
                QString& campo = stato->campi[size_t(r.campi[k] - 1)];
                if (pezzo.nullo)
                    campo.clear();
                else
                    copiaCampo(campo, testi.sliced(inizio, pezzo.fine - inizio));
                inizio = pezzo.fine;
            }
            record();
        }
        return r.linee;
    };
    // A field the layout does not read was not kept: asking for it is an
    // error, never a text other than the file's.
    ripreso.campo = [stato](int n) -> const QString& {
        const std::vector<char>& tenuti = stato->righe->tenuti;
        if (n < 1 || size_t(n) > tenuti.size() || !tenuti[size_t(n - 1)])
            kl::raiseError(kl::err::SubscriptOutOfRange, QStringLiteral("RecordAnticipati"));
        return stato->campi[size_t(n - 1)];
    };
    return ripreso;
}
