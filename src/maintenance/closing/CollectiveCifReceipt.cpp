#include "maintenance/closing/CollectiveCifReceipt.h"

#include "maintenance/closing/ClosingQueries.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/NewRows.h"
#include "platform/ui/DebugRetry.h"

namespace {

const QString kCollettivo = QStringLiteral("000000");

// What the receipt of a year holds: the latest payment date, the total and
// what of it is not charged.
struct ImportiCollettivo {
    kl::Variant dataQuietanza;
    double totale = 0.0;
    double residuo = 0.0;
};

ImportiCollettivo importiCollettivo(const QString& anno) {
    const QString annoSql = sqlTesto(anno);
    const QString quoteAnno = QStringLiteral(
                                  "FROM GiustifSede INNER JOIN ElencoGiustif ON "
                                  "GiustifSede.ProgrGiustificativo = ElencoGiustif.ProgrGiustificativo AND "
                                  "GiustifSede.Operatore = ElencoGiustif.Operatore AND "
                                  "GiustifSede.GrupOpe = ElencoGiustif.GrupOpe WHERE GiustifSede.AnnualitaCif = ") +
                              annoSql;
    // The latest payment date and the shares of the receipts that are not
    // credit notes, in one scan: its plan is the shares' sum's own, so the
    // same shares are added in the same order (an IIf of a Currency and
    // Null is a Currency, as its Sum). The same scan tells whether any of
    // its shares is a credit note's: the credit notes' sum, over those
    // shares alone, is read only then (with none it is Null, that is 0).
    kl::Variant dataQuietanza = kl::Variant::null();
    kl::Variant sommaPositivi = kl::Variant::null();
    bool conNoteCredito = false;
    {
        auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT Max(ElencoGiustif.DataQuietanza), "
                                                            "Sum(IIf(ElencoGiustif.TipoGiustif <> 4, "
                                                            "GiustifSede.QuotaParteEuro, Null)), "
                                                            "Sum(IIf(ElencoGiustif.TipoGiustif = 4, 1, Null)) ") +
                                                 quoteAnno);
        if (!rs->eof()) {
            dataQuietanza = rs->field(0);
            sommaPositivi = rs->field(1);
            conNoteCredito = !rs->field(2).isNull();
        }
    }
    const double positivi = NumeroDellaSomma(sommaPositivi);
    const double noteCredito = conNoteCredito
                                   ? SommaRicevute(QStringLiteral("SELECT Sum(GiustifSede.QuotaParteEuro) ") +
                                                   quoteAnno + QStringLiteral(" AND ElencoGiustif.TipoGiustif = 4"))
                                   : 0.0;
    const double totale = kl::roundHalfEven(positivi - noteCredito, 2);
    const double addebitato = SommaRicevute(
        QStringLiteral("SELECT Sum(QuotaParteEuro) FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' "
                       "AND AnnualitaCIF = ") +
        annoSql);
    const double residuo = kl::roundHalfEven(totale - addebitato, 2);
    return {dataQuietanza, totale, residuo};
}

// The row's fields, set by name through `campo` in the order they always
// were; `nuovo` for a row added, whose number and description come first.
template <typename Campo>
void scriviCollettivo(const Campo& campo, const QString& anno, const ImportiCollettivo& importi, bool nuovo) {
    if (nuovo) {
        campo("GrupOpe", g_GrupOpe);
        campo("Operatore", kl::Variant::fromLong(g_Operatore));
        campo("ProgrGiustificativo", kCollettivo);
        campo("TipoGiustif", kl::Variant::null());
        campo("Descrizione", QStringLiteral("Insieme dei C.I.F. ") + anno);
        campo("AnnualitaCIF", anno);
    }
    const auto lire = [](double euro) { return kl::roundHalfEven(euro * kLirePerEuro, 2); };
    campo("DataQuietanza", importi.dataQuietanza.isEmpty() ? kl::Variant::null() : importi.dataQuietanza);
    campo("ImponibileTotEuro", 0.0);
    campo("ImponibileTot", 0.0);
    campo("IVATotEuro", 0.0);
    campo("IVATot", 0.0);
    campo("AltriOneriEuro", 0.0);
    campo("AltriOneri", 0.0);
    campo("ImportoTotaleEuro", importi.totale);
    campo("ImportoTotale", lire(importi.totale));
    campo("ImportoParzialeEuro", importi.residuo);
    campo("ImportoParziale", lire(importi.residuo));
}

void allinea(const QString& anno) {
    const ImportiCollettivo importi = importiCollettivo(anno);
    auto rs = databaseAperto(g_dbVX7310)
                  .openRecordset(QStringLiteral("SELECT * FROM ElencoGiustif WHERE ProgrGiustificativo = '000000' "
                                                "AND AnnualitaCIF = ") +
                                     sqlTesto(anno),
                                 kl::RecordsetType::Dynaset);
    const bool nuovo = rs->eof();
    if (nuovo)
        rs->addNew();
    else
        rs->edit();
    scriviCollettivo([&](const char* nome, const kl::Variant& v) { rs->setField(nome, v); }, anno, importi, nuovo);
    try {
        rs->update();
    } catch (...) {
        rs->cancelUpdate();
        throw;
    }
}

// The receipt of a year that has none, added as allinea adds it, without
// looking for it again; whether it may carry the download's mark: not when
// its GrupOpe_UT and Operatore_UT are both Null, as a row added with
// neither set leaves them (a Null equals no value).
bool aggiungi(const QString& anno) {
    const ImportiCollettivo importi = importiCollettivo(anno);
    kl::NewRows righe(databaseAperto(g_dbVX7310), QStringLiteral("ElencoGiustif"));
    if (!righe.usable()) {
        allinea(anno);
        return true;
    }
    righe.addNew();
    try {
        scriviCollettivo([&](const char* nome,
                             const kl::Variant& v) { righe.setField(righe.fieldIndex(QLatin1StringView(nome)), v); },
                         anno, importi, true);
        const int grupOpe = righe.fieldIndex(QLatin1StringView("GrupOpe_UT"));
        const int operatore = righe.fieldIndex(QLatin1StringView("Operatore_UT"));
        const bool senzaMarca =
            grupOpe >= 0 && operatore >= 0 && righe.field(grupOpe).isNull() && righe.field(operatore).isNull();
        righe.update();
        return !senzaMarca;
    } catch (...) {
        righe.cancelUpdate();
        throw;
    }
}

}  // namespace

void VerificaAggiornaGiust000000(const QString& AnnualitaCIF) {
    kl::DebugRetry riprova(QStringLiteral("Resume"));
    if (!riprova.run([&] { allinea(AnnualitaCIF); })) throw *riprova.lastError();
}

bool AggiungiGiust000000(const QString& AnnualitaCIF) {
    kl::DebugRetry riprova(QStringLiteral("Resume"));
    bool marcabile = true;
    if (!riprova.run([&] { marcabile = aggiungi(AnnualitaCIF); })) throw *riprova.lastError();
    return marcabile;
}
