#include "maintenance/closing/CollectiveCifReceipt.h"

#include "maintenance/closing/ClosingQueries.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/DebugRetry.h"

namespace {

const QString kCollettivo = QStringLiteral("000000");

void allinea(const QString& anno) {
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
    // Null is a Currency, as its Sum).
    kl::Variant dataQuietanza = kl::Variant::null();
    kl::Variant sommaPositivi = kl::Variant::null();
    {
        auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT Max(ElencoGiustif.DataQuietanza), "
                                                            "Sum(IIf(ElencoGiustif.TipoGiustif <> 4, "
                                                            "GiustifSede.QuotaParteEuro, Null)) ") +
                                                 quoteAnno);
        if (!rs->eof()) {
            dataQuietanza = rs->field(0);
            sommaPositivi = rs->field(1);
        }
    }
    const double positivi = NumeroDellaSomma(sommaPositivi);
    const double noteCredito = SommaRicevute(QStringLiteral("SELECT Sum(GiustifSede.QuotaParteEuro) ") + quoteAnno +
                                             QStringLiteral(" AND ElencoGiustif.TipoGiustif = 4"));
    const double totale = kl::roundHalfEven(positivi - noteCredito, 2);
    const double addebitato = SommaRicevute(
        QStringLiteral("SELECT Sum(QuotaParteEuro) FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' "
                       "AND AnnualitaCIF = ") +
        annoSql);
    const double residuo = kl::roundHalfEven(totale - addebitato, 2);

    auto rs = databaseAperto(g_dbVX7310)
                  .openRecordset(QStringLiteral("SELECT * FROM ElencoGiustif WHERE ProgrGiustificativo = '000000' "
                                                "AND AnnualitaCIF = ") +
                                     annoSql,
                                 kl::RecordsetType::Dynaset);
    if (rs->eof()) {
        rs->addNew();
        rs->setField("GrupOpe", g_GrupOpe);
        rs->setField("Operatore", kl::Variant::fromLong(g_Operatore));
        rs->setField("ProgrGiustificativo", kCollettivo);
        rs->setField("TipoGiustif", kl::Variant::null());
        rs->setField("Descrizione", QStringLiteral("Insieme dei C.I.F. ") + anno);
        rs->setField("AnnualitaCIF", anno);
    } else {
        rs->edit();
    }
    const auto lire = [](double euro) { return kl::roundHalfEven(euro * kLirePerEuro, 2); };
    rs->setField("DataQuietanza", dataQuietanza.isEmpty() ? kl::Variant::null() : dataQuietanza);
    rs->setField("ImponibileTotEuro", 0.0);
    rs->setField("ImponibileTot", 0.0);
    rs->setField("IVATotEuro", 0.0);
    rs->setField("IVATot", 0.0);
    rs->setField("AltriOneriEuro", 0.0);
    rs->setField("AltriOneri", 0.0);
    rs->setField("ImportoTotaleEuro", totale);
    rs->setField("ImportoTotale", lire(totale));
    rs->setField("ImportoParzialeEuro", residuo);
    rs->setField("ImportoParziale", lire(residuo));
    try {
        rs->update();
    } catch (...) {
        rs->cancelUpdate();
        throw;
    }
}

}  // namespace

void VerificaAggiornaGiust000000(const QString& AnnualitaCIF) {
    kl::DebugRetry riprova(QStringLiteral("Resume"));
    if (!riprova.run([&] { allinea(AnnualitaCIF); })) throw *riprova.lastError();
}
