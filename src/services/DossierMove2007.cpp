#include "services/DossierMove2007.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

namespace {

void mostraErroreSpostamento(const kl::AppError& e) { kl::MsgBox(e.numberAndDescription(), kl::vbOKOnly); }

void ribalta(const QString& numPratica) {
    kl::Database& db = *g_dbKL5500;
    kl::Transaction transazione(db);
    auto attivita = db.openRecordset(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                         sqlTesto(numPratica) + QStringLiteral(" ORDER BY IdAttivita"),
                                     kl::RecordsetType::Snapshot);
    for (; !attivita->eof(); attivita->moveNext()) {
        const QString id = QString::number(kl::CLng(attivita->field(u"IdAttivita")));
        auto valori = db.openRecordset(QStringLiteral("SELECT * FROM Val_Att_e_Ore WHERE IdAttivita = ") + id +
                                           QStringLiteral(" AND (Cod_Gruppo = 57 OR Cod_Gruppo = 58) AND Cod_Spesa = 1 "
                                                          "ORDER BY AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa"),
                                       kl::RecordsetType::Snapshot);
        for (; !valori->eof(); valori->moveNext()) {
            const double prodotto = kl::CDbl(valori->field(u"Val_Att")) * kl::CDbl(valori->field(u"Ore"));
            db.execute(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                                      "Cod_Spesa, Val_Att, Ore) VALUES (") +
                           id + QStringLiteral(", ") + QString::number(kl::CLng(valori->field(u"AnnoSolare"))) +
                           QStringLiteral(", ") + QString::number(kl::CLng(valori->field(u"Quadrimestre"))) +
                           QStringLiteral(", ") + QString::number(kl::CLng(valori->field(u"Cod_Gruppo"))) +
                           QStringLiteral(", 2, ") + sqlNumero(prodotto) + QStringLiteral(", 0)"),
                       kl::FailOnError);
        }
    }
    const QString corsi13 = QStringLiteral(
                                " AND Cod_Spesa = 1 AND IdAttivita IN (SELECT IdAttivita FROM Corsi "
                                "WHERE NumPratica = ") +
                            sqlTesto(numPratica) + QStringLiteral(" AND CodDiret = 13 AND AnnGest = '2007')");
    for (const char* tabella : {"Corsi_Spese_Approvate", "Val_Att_e_Ore"})
        for (const char* gruppo : {"57", "58"})
            db.execute(QStringLiteral("DELETE * FROM ") + QLatin1String(tabella) +
                           QStringLiteral(" WHERE Cod_Gruppo = ") + QLatin1String(gruppo) + corsi13,
                       kl::FailOnError);
    transazione.commit();
}

}  // namespace

void RibaltaSpese57_58(const QString& numPratica) {
    kl::DebugRetry retry(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
    retry.onError(&mostraErroreSpostamento);
    retry.run([&] { ribalta(numPratica); });
}

void SpostaPraticaAnnGest2007(const QString& numPratica) {
    try {
        kl::Database& db = *g_dbKL5500;
        kl::Transaction transazione(db);
        for (const char* tabella :
             {"Rendiconti", "Trasmessi", "Stampati", "Impostazioni", "Verbali", "Caratteristiche"})
            db.execute(QStringLiteral("UPDATE ") + QLatin1String(tabella) +
                           QStringLiteral(" SET AnnGest = '2007' WHERE NumPratica = ") + sqlTesto(numPratica),
                       kl::FailOnError);
        transazione.commit();
    } catch (const kl::AppError& e) {
        mostraErroreSpostamento(e);
    }
}
