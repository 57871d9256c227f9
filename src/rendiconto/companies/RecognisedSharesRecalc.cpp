#include "rendiconto/companies/RecognisedSharesRecalc.h"

#include "calc/ClientCompanyShares.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace recognised_shares_recalc {

bool esistono(const QString& select) { return !g_dbKL5500->openRecordset(select, kl::RecordsetType::Snapshot)->eof(); }

}  // namespace recognised_shares_recalc

using namespace recognised_shares_recalc;

bool VerificaDatiRicalcoloRiconosciuto(qint32 IdAttivita) {
    const QString controlli[] = {
        QStringLiteral("SELECT IdAttivita FROM AziendeCorsi40_Provvi WHERE IdAttivita = %1 AND (NumAllievi Is Null Or "
                       "PercMinPrivato Is Null Or ContribPubblico Is Null Or ContribPrivato Is Null)"),
        QStringLiteral("SELECT IdAttivita FROM AziendeCorsi60_Provvi WHERE IdAttivita = %1 AND (NumAllievi Is Null Or "
                       "PercMinPrivato Is Null Or CofRedditoAllievi Is Null Or AltroCof Is Null)"),
        QStringLiteral("SELECT IdAttivita FROM RiconosciutiAzienda_Provvi WHERE IdAttivita = %1 AND TotaleSpesa Is "
                       "Null"),
    };
    for (const QString& controllo : controlli)
        if (esistono(controllo.arg(IdAttivita))) return false;
    return true;
}

bool RicalcolaQuoteRiconosciute(qint32 IdAttivita) {
    AggTabQuoteRiconosciutoDaRideterminato(IdAttivita, QStringLiteral("QuotePubblichePrivate60"),
                                           QStringLiteral("AziendeCorsiDichiarazioni"), QStringLiteral("N"));
    if (!esistono(QStringLiteral("SELECT IdAttivita FROM QuotePubblichePrivate60"))) return false;
    kl::Database& db = *g_dbKL5500;
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("UPDATE AziendeCorsi60_Provvi INNER JOIN QuotePubblichePrivate60 ON "
                              "(AziendeCorsi60_Provvi.IdAttivita = QuotePubblichePrivate60.IdAttivita) AND "
                              "(AziendeCorsi60_Provvi.AzIpAddress = QuotePubblichePrivate60.AzIpAddress) AND "
                              "(AziendeCorsi60_Provvi.AzCodice = QuotePubblichePrivate60.AzCodice) AND "
                              "(AziendeCorsi60_Provvi.AzCompSubCodice = QuotePubblichePrivate60.AzCompSubCodice) SET "
                              "AziendeCorsi60_Provvi.ContribPubblico = "
                              "QuotePubblichePrivate60.QuotaPubblicaRiconosciuta, AziendeCorsi60_Provvi.ContribPrivato "
                              "= QuotePubblichePrivate60.QuotaCofinanziamentoRiconosciuta, "
                              "AziendeCorsi60_Provvi.CostoTotale = QuotePubblichePrivate60.QuotaPubblicaRiconosciuta + "
                              "QuotePubblichePrivate60.QuotaCofinanziamentoRiconosciuta"),
               kl::FailOnError);
    transazione.commit();
    return true;
}
