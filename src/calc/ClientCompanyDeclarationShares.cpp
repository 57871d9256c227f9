#include "calc/ClientCompanyDeclarationRows.h"

#include "calc/ClientCompanyShares.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

namespace declaration_shares_detail {

const QString kColonne = QStringLiteral(
    "IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi, ContribPubblico, "
    "ContribPrivato, CostoTotale");

// The join of a company table (alias A) with a share table (alias Q).
QString unisci(const QString& aziende, const QString& quote) {
    return aziende + QStringLiteral(" AS A INNER JOIN ") + quote +
           QStringLiteral(
               " AS Q ON (A.IdAttivita = Q.IdAttivita AND A.AzIpAddress = Q.AzIpAddress AND A.AzCodice "
               "= Q.AzCodice AND A.AzCompSubCodice = Q.AzCompSubCodice)");
}

}  // namespace declaration_shares_detail

void CaricaAziendeCorsiDichiarazioniProvvi99(qint32 IdAttivita) {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni_Provvi (") +
                     declaration_shares_detail::kColonne + QStringLiteral(") SELECT ") +
                     declaration_shares_detail::kColonne +
                     QStringLiteral(" FROM AziendeCorsiDichiarazioni WHERE IdAttivita = ") +
                     QString::number(IdAttivita) + QStringLiteral(" AND Quadrimestre = 99"),
                 kl::FailOnError);
}

void AggiornaQuoteDichiarazioneChiusura(qint32 IdAttivita) {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE ") +
                     declaration_shares_detail::unisci(QStringLiteral("AziendeCorsiDichiarazioni"),
                                                       QStringLiteral("QuotePubblichePrivatePeriodo")) +
                     QStringLiteral(" SET A.ContribPubblico = Q.QuotaPubblicaMaturata, A.ContribPrivato = "
                                    "Q.QuotaCofinanziamentoMaturata, A.CostoTotale = Q.QuotaPubblicaMaturata + "
                                    "Q.QuotaCofinanziamentoMaturata WHERE A.IdAttivita = ") +
                     QString::number(IdAttivita) + QStringLiteral(" AND A.Quadrimestre = 99"),
                 kl::FailOnError);
}

void ControllaMaturatoDPS99Pratica() {
    if (g_Quadrimestre != QLatin1String("C")) return;
    try {
        std::vector<qint32> attivita;
        {
            auto rs = snapshotAperto(
                g_dbKL5500,
                QStringLiteral("SELECT DISTINCT A.IdAttivita FROM AziendeCorsiDichiarazioni AS A INNER JOIN Corsi AS C "
                               "ON A.IdAttivita = C.IdAttivita WHERE A.Quadrimestre = 99 AND (A.ContribPubblico Is "
                               "Null OR A.ContribPrivato Is Null) AND C.NumPratica = ") +
                    sqlTesto(g_NumPratica));
            for (; !rs->eof(); rs->moveNext()) attivita.push_back(kl::CLng(rs->field(u"IdAttivita")));
        }
        for (qint32 id : attivita) {
            CaricaAziendeCorsiDichiarazioniProvvi99(id);
            AggTabQuoteConsuntivoPeriodo(id, QStringLiteral("QuotePubblichePrivatePeriodo"), QStringLiteral("A"));
            AggiornaQuoteDichiarazioneChiusura(id);
        }
    } catch (const kl::AppError& e) {
        if (kl::rawCommandLine() == QLatin1String("DEBUG")) kl::MsgBox(e.description(), kl::vbOKOnly);
    }
}

bool AggiornaQuoteCommittenti() {
    try {
        kl::Database& db = databaseAperto(g_dbKL5500);
        db.execute(QStringLiteral("UPDATE ") +
                       declaration_shares_detail::unisci(QStringLiteral("AziendeCorsi"),
                                                         QStringLiteral("TempPercAzienda")) +
                       QStringLiteral(" SET A.PercMinPrivato = Q.PercMinPrivato WHERE A.StatoAvanzamento <> 18 AND "
                                      "A.PercMinPrivato < Q.PercMinPrivato"),
                   kl::FailOnError);
        std::vector<qint32> attivita;
        {
            auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                                     sqlTesto(g_NumPratica) + QStringLiteral(" AND AnnGest = ") +
                                                     sqlTesto(g_AnnGest) + QStringLiteral(" AND Rendicontato = 'S'"));
            for (; !rs->eof(); rs->moveNext()) attivita.push_back(kl::CLng(rs->field(u"IdAttivita")));
        }
        for (qint32 id : attivita) {
            const QString attivitaA = QStringLiteral(" AND A.IdAttivita = ") + QString::number(id);
            AggTabQuoteConsuntivoChiusura(id, QStringLiteral("QuotePubblichePrivate40"), QStringLiteral("S"));
            db.execute(QStringLiteral("UPDATE ") +
                       declaration_shares_detail::unisci(QStringLiteral("AziendeCorsi"),
                                                         QStringLiteral("QuotePubblichePrivate40")) +
                       QStringLiteral(" SET A.ContribPubblico = Q.QuotaPubblicaMaturata, A.ContribPrivato = "
                                      "Q.QuotaCofinanziamentoMaturata, A.CostoTotale = Q.QuotaPubblicaMaturata + "
                                      "Q.QuotaCofinanziamentoMaturata WHERE A.StatoAvanzamento = 40") +
                       attivitaA);
            if (g_Autocertificato != QLatin1String("S")) continue;
            AggTabQuoteRiconosciutoDaConsuntivo(id, QStringLiteral("QuotePubblichePrivate60"),
                                                QStringLiteral("QuotePubblichePrivate40"), QStringLiteral("S"));
            db.execute(QStringLiteral("UPDATE ") +
                       declaration_shares_detail::unisci(QStringLiteral("AziendeCorsi"),
                                                         QStringLiteral("QuotePubblichePrivate60")) +
                       QStringLiteral(" SET A.ContribPubblico = Q.QuotaPubblicaRiconosciuta, A.ContribPrivato = "
                                      "Q.QuotaCofinanziamentoRiconosciuta WHERE A.StatoAvanzamento = 60") +
                       attivitaA);
        }
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}
