// The receipts written final by the receipts load when the shares files
// were read ahead: the forecast of what the shares' loads and the
// availability pass would leave in them, the files' reading ahead that it
// rests on, and the way back when the forecast is not certain.

#include "maintenance/closing/ReceiptsLoad.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "maintenance/closing/ClosingFiles.h"
#include "maintenance/closing/ReceiptAvailability.h"
#include "maintenance/closing/ShareFileFields.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/ValueRules.h"
#include "platform/ui/RunMode.h"

#include <cmath>

namespace carico_ricevute {

using namespace colonne_scarico;

namespace {

// Beyond 2^53 a running total of doubles no longer holds every whole
// number: the availability pass then leaves the sum to the engine.
constexpr double kQuotaEsatta = 9007199254740992.0;

// Whether the run may skip a failing record without a word (the "DEBUG"
// run mode, or such a command line).
bool modoDebug() {
    return g_ModoEsecuzione.compare(QLatin1String("DEBUG"), Qt::CaseInsensitive) == 0 ||
           kl::rawCommandLine().trimmed().compare(QLatin1String("DEBUG"), Qt::CaseInsensitive) == 0;
}

}  // namespace

CostoS costoS(const kl::Variant& v) {
    if (v.isNull()) return CostoS::Diverso;
    if (v.type() != kl::Variant::Type::String) return CostoS::Incerto;
    static const QString chiaveS = kl::db::textKey(QStringLiteral("S"));
    if (kl::db::textKey(v.stringValue()) != chiaveS) return CostoS::Diverso;
    return v.stringValue() == QLatin1String("S") ? CostoS::Esatto : CostoS::Incerto;
}

bool CaricamentoGiustificativi::nessunaDaRicalcolare() const {
    for (const Scritta& s : scritte_)
        if (!s.finale && !s.notaCredito) return false;
    return true;
}

bool CaricamentoGiustificativi::puoScrivereFinali() {
    if (!opzioni_.quoteAnticipate || !opzioni_.quoteAnticipate->lette || !opzioni_.marcatiPassati) return false;
    if (opzioni_.riferimentoNotaCredito || modoDebug()) return false;
    try {
        if (!ScrittureFinaliSenzaRegole(db_)) return false;
        auto campi = db_.tableDefs()[tabella_]->fields();
        for (const char* nome : {"GrupOpe_UT", "Operatore_UT", "NumFatturaAcc", "DataFatturaAcc", "CodFiscFatturaAcc"})
            if (!campi[nome]->defaultValue().trimmed().isEmpty()) return false;
        tipoQuota_ =
            db_.tableDefs()[QStringLiteral("GiustifCorsi")]->fields()[QStringLiteral("QuotaParteEuro")]->type();
        costiSenzaDefault_ = campi["CostoIndirettoFunzionamento"]->defaultValue().trimmed().isEmpty();
        if (opzioni_.quoteAnticipate->cifLette) {
            auto cif = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ProgrGiustificativo FROM GiustifSede"));
            for (; !cif->eof(); cif->moveNext()) {
                const kl::Variant progr = cif->field(0);
                if (!progr.isNull()) numeriConCif_.insert(kl::db::textKey(kl::CStr(progr)));
            }
        }
        auto quote = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ProgrGiustificativo FROM GiustifCorsi"));
        for (; !quote->eof(); quote->moveNext()) {
            const kl::Variant progr = quote->field(0);
            if (!progr.isNull()) numeriConQuote_.insert(kl::db::textKey(kl::CStr(progr)));
        }
    } catch (const kl::AppError&) {
        return false;
    }
    return true;
}

bool CaricamentoGiustificativi::marcataORiferita(const kl::Recordset& rs) const {
    const ColonneGiustificativi& k = *colonne_;
    const kl::Variant grupOpe = k.leggi(rs, cGrupOpeUT);
    static const QString chiaveX = kl::db::textKey(QStringLiteral("X"));
    if (!grupOpe.isNull() && kl::db::textKey(kl::CStr(grupOpe)) == chiaveX) return true;
    return !k.leggi(rs, cNumFatturaAcc).isNull() && !k.leggi(rs, cDataFatturaAcc).isNull() &&
           !k.leggi(rs, cCodFiscAcc).isNull();
}

CaricamentoGiustificativi::Scritta CaricamentoGiustificativi::scriviFinale(kl::Recordset& rs) const {
    const ColonneGiustificativi& k = *colonne_;
    const kl::Variant progr = k.leggi(rs, cProgr);
    Scritta s;
    s.centrale = chiaveTesto(k.leggi(rs, cProgrUT));
    s.numero = kl::CStr(progr);
    s.chiaveNumero = progr.isNull() ? QString() : kl::db::textKey(s.numero);
    s.annualita = kl::CStr(k.leggi(rs, cAnnualita));
    const kl::Variant tipo = k.leggi(rs, cTipo);
    using T = kl::Variant::Type;
    if (tipo.type() != T::Byte && tipo.type() != T::Integer && tipo.type() != T::Long) return s;
    s.notaCredito = tipo.integerValue() == 4;
    static const QString chiaveCollettivo = kl::db::textKey(QStringLiteral("000000"));
    if (tipo.integerValue() == 4 || progr.isNull() || s.chiaveNumero == chiaveCollettivo) return s;
    if (numeriConQuote_.contains(s.chiaveNumero)) return s;
    const kl::Variant totale = k.leggi(rs, cTotaleEuro);
    if (totale.isNull() || totale.isEmpty()) return s;
    const QuoteDelCentrale quote = opzioni_.quoteAnticipate->quote.value(s.centrale);
    if (quote.quante > 1) return s;
    double addebitato = 0.0;
    if (quote.quante == 1) {
        double somma = 0.0;
        try {
            somma = 0.0 + kl::db::convertForField(kl::Variant(quote.prima), tipoQuota_).numberValue();
        } catch (const kl::AppError&) {
            return s;  // written as usual: the quote shares' load meets the value itself
        }
        if (!(std::fabs(somma) < kQuotaEsatta)) return s;
        addebitato = kl::Variant::fromCurrency(somma).numberValue();
    }
    const double disponibile = kl::CDbl(totale) - addebitato - 0.0;
    const double lire = kl::roundHalfEven(disponibile * kLirePerEuro, 0);
    try {
        kl::db::convertForField(kl::Variant(disponibile), rs.fieldType(k.indice(cParzialeEuro)));
        kl::db::convertForField(kl::Variant(lire), rs.fieldType(k.indice(cParziale)));
    } catch (const kl::AppError&) {
        return s;  // written as usual: the pass meets the value itself
    }
    k.scrivi(rs, cParzialeEuro, disponibile);
    k.scrivi(rs, cParziale, lire);
    k.scrivi(rs, cGrupOpeUT, QStringLiteral("Z"));
    k.scrivi(rs, cOperatoreUT, kl::Variant::fromLong(0));
    s.finale = true;
    // The flag as the flag statement would leave it: "S" once the
    // receipt's local number has a CIF share, stored or in the file.
    const QuoteAnticipate& anticipate = *opzioni_.quoteAnticipate;
    if (anticipate.cifLette &&
        (numeriConCif_.contains(s.chiaveNumero) || anticipate.centraliCif.contains(s.centrale))) {
        s.costoFile = k.leggi(rs, cCosto);
        k.scrivi(rs, cCosto, QStringLiteral("S"));
    }
    return s;
}

std::shared_ptr<const GiustificativiMarcati> CaricamentoGiustificativi::concludi() {
    if (!finali_) return nullptr;
    // The marks as the quote shares' load would read them: every receipt
    // written, each central number's one. Two receipts of one central
    // number (the first in table order would take the shares) or of one
    // local number (their shares are summed together) leave nothing
    // certain: each receipt written final is written as without.
    // Both only looked up: sized once for every receipt written.
    MarcatiPerCentrale marcati;
    marcati.reserve(scritte_.size());
    QSet<QString> numeri;
    numeri.reserve(scritte_.size());
    bool certo = true;
    for (auto it = scritte_.cbegin(); it != scritte_.cend() && certo; ++it) {
        const qsizetype prima = marcati.size() + numeri.size();
        marcati.insert(it->centrale, {it->numero, it->annualita});
        numeri.insert(it->chiaveNumero);
        if (marcati.size() + numeri.size() != prima + 2) certo = false;
    }
    if (certo) return std::make_shared<const GiustificativiMarcati>(std::move(marcati));
    const ColonneGiustificativi& k = *colonne_;
    for (auto it = scritte_.cbegin(); it != scritte_.cend(); ++it) {
        if (!it->finale) continue;
        tutte_->setBookmark(it.key());
        SalvaRiga(*tutte_, ModoRiga::Modifica, [&] {
            k.scrivi(*tutte_, cGrupOpeUT, QStringLiteral("X"));
            k.scrivi(*tutte_, cOperatoreUT, kl::Variant::fromLong(99));
            k.scrivi(*tutte_, cParzialeEuro, 0.0);
            k.scrivi(*tutte_, cParziale, 0.0);
            if (it->costoFile) k.scrivi(*tutte_, cCosto, *it->costoFile);
        });
    }
    return nullptr;
}

}  // namespace carico_ricevute

using carico_ricevute::CampiQuote;

void LeggiQuoteAnticipate(QuoteAnticipate& anticipate, const CanaleScarico& canale, const QString& nomeFile) {
    anticipate.quote.clear();
    const CampiQuote campi(ricevute::tracciato::kQuoteParte);
    anticipate.lette = anticipate.recordQuote.leggi(canale, nomeFile, ricevute::tracciato::kQuoteParte, [&] {
        const QString& centrale = canale.campo(campi.progr);
        // A share of the collective receipt is charged to it alone.
        if (centrale == QLatin1String("000000")) return;
        const double euro = ImportoEuroScaricato(canale.campo(campi.quota)).euro;
        QuoteDelCentrale& quote = anticipate.quote[carico_ricevute::piegaCentrale(centrale)];
        if (quote.quante++ == 0) quote.prima = euro;
    });
    if (!anticipate.lette) anticipate.quote.clear();
}

void LeggiCifAnticipate(QuoteAnticipate& anticipate, const CanaleScarico& canale, const QString& nomeFile) {
    anticipate.centraliCif.clear();
    const CampiQuote campi(ricevute::tracciato::kQuoteCif);
    anticipate.cifLette = anticipate.recordCif.leggi(canale, nomeFile, ricevute::tracciato::kQuoteCif, [&] {
        anticipate.centraliCif.insert(carico_ricevute::piegaCentrale(canale.campo(campi.progr)));
    });
    if (!anticipate.cifLette) anticipate.centraliCif.clear();
}
