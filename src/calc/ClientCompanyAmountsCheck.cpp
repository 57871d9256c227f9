#include "calc/ClientCompanyAmountsCheck.h"

#include "calc/ClientCompanyShares.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace amounts_check_detail {

struct Attivita {
    qint32 id;
    QString riga;  // "AnnoInizio - ProgrAttivita - ProgrAccorp - AnnGest - (IdAttivita)"
};

QString testo(const kl::Variant& v) { return v.isNull() ? QString() : kl::CStr(v); }

}  // namespace amounts_check_detail

bool VerificaImportiPubbliciPrivatiCommittenti() {
    QString sql = QStringLiteral(
                      "SELECT IdAttivita, AnnoInizio, ProgrAttivita, ProgrAccorp, AnnGest, CodPercorso FROM "
                      "Corsi WHERE NumPratica = ") +
                  sqlTesto(g_NumPratica) + QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) +
                  QStringLiteral(" AND Rendicontato = 'S'");
    if (g_StrutturaProgetto == QLatin1String("S"))
        sql += QStringLiteral(" AND ProgrAccorp <> 0 AND TipoAttivita IN ") + g_TipoAttRendiconto;
    std::vector<amounts_check_detail::Attivita> attivita;
    {
        auto rs = snapshotAperto(g_dbKL5500, sql);
        for (; !rs->eof(); rs->moveNext()) {
            const kl::Variant percorso = rs->field(u"CodPercorso");
            if (percorso.isNull() || kl::CDbl(percorso) == 3) continue;
            const kl::Variant id = rs->field(u"IdAttivita");
            attivita.push_back(
                {kl::CLng(id), amounts_check_detail::testo(rs->field(u"AnnoInizio")) + QStringLiteral(" - ") +
                                   amounts_check_detail::testo(rs->field(u"ProgrAttivita")) + QStringLiteral(" - ") +
                                   amounts_check_detail::testo(rs->field(u"ProgrAccorp")) + QStringLiteral(" - ") +
                                   amounts_check_detail::testo(rs->field(u"AnnGest")) + QStringLiteral(" - (") +
                                   amounts_check_detail::testo(id) + QStringLiteral(")")});
        }
    }
    QString elenco;
    for (const amounts_check_detail::Attivita& a : attivita) {
        AggTabQuoteConsuntivoChiusura(a.id, QStringLiteral("QuotePubblichePrivate40"), QStringLiteral("S"));
        AggTabQuoteRiconosciutoDaConsuntivo(a.id, QStringLiteral("QuotePubblichePrivate60"),
                                            QStringLiteral("QuotePubblichePrivate40"), QStringLiteral("S"));
        const int diverse = contaRighe(
            QStringLiteral("SELECT A.IdAttivita FROM AziendeCorsi AS A INNER JOIN QuotePubblichePrivate60 AS Q ON "
                           "(A.IdAttivita = Q.IdAttivita AND A.AzIpAddress = Q.AzIpAddress AND A.AzCodice = "
                           "Q.AzCodice AND A.AzCompSubCodice = Q.AzCompSubCodice) WHERE A.StatoAvanzamento = 60 AND "
                           "A.IdAttivita = ") +
            QString::number(a.id) +
            QStringLiteral(" AND (A.ContribPubblico <> Q.QuotaPubblicaRiconosciuta OR A.ContribPrivato <> "
                           "Q.QuotaCofinanziamentoRiconosciuta)"));
        if (diverse > 0) elenco += QStringLiteral("\r\n") + a.riga;
    }
    if (elenco.isEmpty()) return true;
    kl::MsgBox(QStringLiteral("Per le seguenti attività l'importo ricalcolato differisce. \r\n(Prendere nota delle "
                              "attività in elenco).\r\n") +
                   elenco,
               kl::vbCritical, QStringLiteral("Verifica Importi Pubblici e Privati Committenti"));
    return false;
}
