#include "maintenance/closing/ReceiptAvailability.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/SqlLiterals.h"
#include "maintenance/closing/ClosingQueries.h"
#include "maintenance/closing/CollectiveCifReceipt.h"
#include "maintenance/closing/RecordWriting.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

namespace {

void ricalcola() {
    kl::Database& db = databaseAperto(g_dbVX7310);
    kl::Transaction transazione(db);
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM ElencoGiustif WHERE GrupOpe_UT = 'X' AND "
                                              "Operatore_UT = 99 AND TipoGiustif <> 4"),
                               kl::RecordsetType::Dynaset);
    while (!rs->eof()) {
        const kl::Variant totaleCampo = rs->field("ImportoTotaleEuro");
        if (totaleCampo.isNull())
            kl::raiseError(kl::err::InvalidUseOfNull, QStringLiteral("RicalcolaDisponibilitaX99"));
        const double totale = kl::CDbl(totaleCampo);
        // An empty reference is an empty text: no credit note refers to it.
        const auto testo = [&](const char* campo) { return CampoInStringa(rs->field(campo), QStringLiteral("str")); };
        const double noteCredito = SommaRicevute(
            QStringLiteral("SELECT Sum(ImportoTotaleEuro) FROM ElencoGiustif WHERE CodFiscFatturaAcc = ") +
            sqlTesto(testo("Riferimento_CodFisc")) + QStringLiteral(" AND DataFatturaAcc = ") +
            LetteraleData(rs->field("Data").isNull() ? QDate() : rs->field("Data").toDateTime().date()) +
            QStringLiteral(" AND NumFatturaAcc = ") + sqlTesto(testo("NumFattura")));
        const double addebitato =
            SommaRicevute(QStringLiteral("SELECT Sum(QuotaParteEuro) FROM GiustifCorsi WHERE ProgrGiustificativo = ") +
                          sqlTesto(testo("ProgrGiustificativo")));
        const double disponibile = totale - addebitato - noteCredito;
        SalvaRiga(*rs, ModoRiga::Modifica, [&] {
            rs->setField("ImportoParzialeEuro", disponibile);
            rs->setField("ImportoParziale", kl::roundHalfEven(disponibile * kLirePerEuro, 0));
        });
        rs->moveNext();
    }
    rs->close();
    transazione.commit();
}

}  // namespace

// serves: ImpostaCostoIndirettoFunzionamento
bool AggiornaCostoIndirettoFunzionamento() {
    try {
        databaseAperto(g_dbVX7310)
            .execute(QStringLiteral("UPDATE ElencoGiustif SET CostoIndirettoFunzionamento = 'S' WHERE "
                                    "ProgrGiustificativo IN (SELECT ProgrGiustificativo FROM GiustifSede)"),
                     kl::FailOnError);
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

bool RicalcolaDisponibilitaX99() {
    kl::DebugRetry riprova(QStringLiteral("Resume"));
    riprova.onError([](const kl::AppError& errore) { kl::MsgBox(errore.numberAndDescription()); });
    return riprova.run(ricalcola);
}

bool RimuoviRiferimentoX99(const QString& NumPratica) {
    (void)NumPratica;
    try {
        databaseAperto(g_dbVX7310)
            .execute(QStringLiteral("UPDATE ElencoGiustif SET GrupOpe_UT = 'Z', Operatore_UT = 0 WHERE "
                                    "GrupOpe_UT = 'X' AND Operatore_UT = 99"),
                     kl::FailOnError);
        return true;
    } catch (const kl::AppError&) {
        kl::MsgBox(QStringLiteral("Errore in RimuoviRiferimentoX99"));
        return false;
    }
}

// serves: AggiornaGiust000000Annualita
void AllineaGiustificativiCIF() {
    QStringList anni;
    {
        auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT AnnualitaCIF FROM ElencoGiustif WHERE "
                                                            "ProgrGiustificativo = '000000' ORDER BY AnnualitaCIF"));
        for (; !rs->eof(); rs->moveNext()) anni << kl::CStr(rs->field(0));
    }
    for (const QString& anno : anni) VerificaAggiornaGiust000000(anno);
}
