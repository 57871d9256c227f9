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

void caricaQuotaCif(kl::Recordset& rs, const ColonneCif& colonne, ricarica_scarico::RigheChiave& quote,
                    const GiustificativiMarcati& marcati, const Campo& campo, const CampiQuote& c,
                    const OpzioniCif& opzioni) {
    const auto valore = [&](int n) -> const QString& { return campo(n); };
    const GiustificativoMarcato marcato = marcati.di(valore(c.progr));
    if (marcato.numero.isEmpty())
        ricevutaNonCaricata(valore(c.progr), QStringLiteral("quota parte CIF"), opzioni.procedura);
    const QString anno = valore(c.annualita) == QLatin1String("0") ? QStringLiteral("0000") : valore(c.annualita);
    const qint32 sottoVoce = InteroScaricato(valore(c.sottoVoce));
    const ricarica_scarico::Chiave chiave =
        ricarica_scarico::chiaveConTesti({double(sottoVoce)}, {marcato.numero, anno, valore(c.voce)});
    const std::optional<kl::Bookmark> trovata = quote.trova(rs, chiave);
    if (trovata) rs.setBookmark(*trovata);
    const ColonneCif& k = colonne;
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
    if (!trovata) quote.aggiunta(chiave, rs.lastModified());
}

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
                                       auto rs = g_dbVX7310->openRecordset(nomeTabella, kl::RecordsetType::Dynaset);
                                       const ColonneCif colonne(*rs, kNomiCif);
                                       ricarica_scarico::RigheChiave quote = quoteCifPerChiave();
                                       const CampiQuote campi(opzioni.tracciato);
                                       const qint64 righe = lettura.perOgniRecord(nomeFile, [&] {
                                           ripeti([&] {
                                               ControllaCampiQuotaCif(lettura.campo, campi, nomeFile);
                                               caricaQuotaCif(*rs, colonne, quote, marcati, lettura.campo, campi,
                                                              opzioni);
                                           });
                                       });
                                       return righe > 0 ? EsitoFile::Caricato : EsitoFile::Vuoto;
                                   });
}

bool CaricaCifDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa) {
    CanaleScarico canale;
    canale.attesa = attesa;
    return CaricaCifDPS(nomeFile, nomeTabella, canale, OpzioniCif{});
}
