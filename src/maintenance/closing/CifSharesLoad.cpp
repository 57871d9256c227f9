#include "maintenance/closing/ReceiptLoaders.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "maintenance/RowsByKey.h"
#include "maintenance/closing/ClosingFiles.h"
#include "maintenance/closing/MarkedReceipts.h"
#include "maintenance/closing/ReceiptTableColumns.h"
#include "maintenance/closing/RecordWriting.h"
#include "maintenance/closing/ShareFileFields.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/NewRows.h"

#include <array>
#include <memory>
#include <optional>

namespace {

using namespace colonne_scarico;
using namespace carico_ricevute;

// The CIF shares of the table by the values a share is merged on: its
// receipt, CIF year and item (texts as the database compares them) and its
// sub-item. Of equal shares the first in the table's order is the one
// written, as a search of those values over the table finds it.
ricarica_scarico::RigheChiave quoteCifPerChiave() {
    return ricarica_scarico::RigheChiave(
        ricarica_scarico::ColonneChiave{{QStringLiteral("CodSottoVoceSpesa")},
                                        {QStringLiteral("ProgrGiustificativo"), QStringLiteral("AnnualitaCif"),
                                         QStringLiteral("CodVoceSpesa")},
                                        {}});
}

// The CIF shares' rows. A share whose key no row has yet is a new row,
// written as the recordset writes it but without it (kl::NewRows), as long
// as no share met a row of its key: from the first that does on (the
// merging of shares), the rows go through a recordset opened then on the
// table, whose rows are those of the table, the new ones among them, in
// the table's order, as a recordset opened at the start would hold them
// by then.
class RigheCif {
public:
    RigheCif(kl::Database& db, const QString& tabella) : db_(db), tabella_(tabella), nuove_(db, tabella) {
        apri();
        if (nuove_.usable()) {
            for (size_t c = 0; c < sColonne; ++c) indici_[c] = nuove_.fieldIndex(QLatin1StringView(kNomiCif[c]));
        } else {
            conRecordset_ = true;
        }
    }

    void carica(const GiustificativiMarcati& marcati, const Campo& campo, const CampiQuote& c,
                const OpzioniCif& opzioni) {
        ControllaCampiQuotaCif(campo, c, opzioni);
        const auto valore = [&](int n) -> const QString& { return campo(n); };
        const GiustificativoMarcato marcato = marcati.di(valore(c.progr));
        if (marcato.numero.isEmpty())
            ricevutaNonCaricata(valore(c.progr), QStringLiteral("quota parte CIF"), opzioni.procedura);
        const QString anno = valore(c.annualita) == QLatin1String("0") ? QStringLiteral("0000") : valore(c.annualita);
        const qint32 sottoVoce = InteroScaricato(valore(c.sottoVoce));
        const ricarica_scarico::Chiave chiave =
            ricarica_scarico::chiaveConTesti({double(sottoVoce)}, {marcato.numero, anno, valore(c.voce)});
        if (!conRecordset_) {
            // The keys of the rows added so far are told to the table of
            // keys as the recordset's would be, at no row of it.
            if (!quote_.trova(*rs_, chiave)) {
                aggiungi(marcato, anno, sottoVoce, campo, c);
                quote_.aggiunta(chiave, kl::Bookmark(-1));
                return;
            }
            // A share of a key a row has: the rows through a recordset
            // from now on.
            apri();
            conRecordset_ = true;
        }
        conRecordset(marcato, anno, sottoVoce, chiave, campo, c);
    }

private:
    void apri() {
        rs_ = db_.openRecordset(tabella_, kl::RecordsetType::Dynaset);
        colonne_.emplace(*rs_, kNomiCif);
        quote_ = quoteCifPerChiave();
    }

    // A new share, as conRecordset adds it.
    void aggiungi(const GiustificativoMarcato& marcato, const QString& anno, qint32 sottoVoce, const Campo& campo,
                  const CampiQuote& c) {
        const auto valore = [&](int n) -> const QString& { return campo(n); };
        const double quota = EuroScaricato(valore(c.quota));
        const auto scrivi = [&](int colonna, const kl::Variant& v) { nuove_.setField(indici_[size_t(colonna)], v); };
        nuove_.addNew();
        try {
            scrivi(sGrupOpe, valore(c.grupOpe));
            scrivi(sOperatore, valore(c.operatore));
            scrivi(sProgr, marcato.numero);
            scrivi(sVoce, valore(c.voce));
            scrivi(sSottoVoce, sottoVoce);
            if (quota > 0.0) scrivi(sQuotaEuro, quota);
            // A new share of nothing or less is a share of 0, not a Null amount.
            if (nuove_.field(indici_[sQuotaEuro]).isNull()) scrivi(sQuotaEuro, 0.0);
            scrivi(sAnnualita, anno);
            nuove_.update();
        } catch (...) {
            nuove_.cancelUpdate();
            throw;
        }
    }

    void conRecordset(const GiustificativoMarcato& marcato, const QString& anno, qint32 sottoVoce,
                      const ricarica_scarico::Chiave& chiave, const Campo& campo, const CampiQuote& c) {
        const auto valore = [&](int n) -> const QString& { return campo(n); };
        kl::Recordset& rs = *rs_;
        const std::optional<kl::Bookmark> trovata = quote_.trova(rs, chiave);
        if (trovata) rs.setBookmark(*trovata);
        const ColonneCif& k = *colonne_;
        const double attuale = trovata ? kl::CDbl(k.leggi(rs, sQuotaEuro)) : 0.0;
        const double quota = EuroScaricato(valore(c.quota));
        SalvaRiga(rs, trovata ? ModoRiga::Modifica : ModoRiga::Nuova, [&] {
            k.scrivi(rs, sGrupOpe, valore(c.grupOpe));
            k.scrivi(rs, sOperatore, valore(c.operatore));
            k.scrivi(rs, sProgr, marcato.numero);
            k.scrivi(rs, sVoce, valore(c.voce));
            k.scrivi(rs, sSottoVoce, sottoVoce);
            if (quota > attuale) k.scrivi(rs, sQuotaEuro, quota);
            // A new share of nothing or less is a share of 0, not a Null amount.
            if (k.leggi(rs, sQuotaEuro).isNull()) k.scrivi(rs, sQuotaEuro, 0.0);
            k.scrivi(rs, sAnnualita, anno);
        });
        if (!trovata) quote_.aggiunta(chiave, rs.lastModified());
    }

    kl::Database& db_;
    QString tabella_;
    kl::NewRows nuove_;
    std::array<int, sColonne> indici_{};
    bool conRecordset_ = false;
    std::unique_ptr<kl::Recordset> rs_;
    std::optional<ColonneCif> colonne_;
    ricarica_scarico::RigheChiave quote_ = quoteCifPerChiave();
};

}  // namespace

bool CaricaCifDPS(const QString& nomeFile, const QString& nomeTabella, const CanaleScarico& canale,
                  const OpzioniCif& opzioni) {
    const std::optional<CanaleScarico> anticipato =
        canaleAnticipato(opzioni.anticipati, canale, nomeFile, opzioni.tracciato);
    const CanaleScarico& lettura = anticipato ? *anticipato : canale;
    return CaricaFileInTransazione(databaseAperto(g_dbVX7310), canale, opzioni.procedura, ErroreRecord::Riprova,
                                   [&](RipetiRecord& ripeti) {
                                       const std::shared_ptr<const GiustificativiMarcati> letti =
                                           marcatiDelCaricamento(opzioni.marcatiPassati);
                                       const GiustificativiMarcati& marcati = *letti;
                                       RigheCif righeCif(databaseAperto(g_dbVX7310), nomeTabella);
                                       const CampiQuote campi(opzioni.tracciato);
                                       const qint64 righe = lettura.perOgniRecord(nomeFile, [&] {
                                           ripeti([&] { righeCif.carica(marcati, lettura.campo, campi, opzioni); });
                                       });
                                       return righe > 0 ? EsitoFile::Caricato : EsitoFile::Vuoto;
                                   });
}

bool CaricaCifDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa) {
    CanaleScarico canale;
    canale.attesa = attesa;
    return CaricaCifDPS(nomeFile, nomeTabella, canale, OpzioniCif{});
}
