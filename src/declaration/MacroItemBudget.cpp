#include "declaration/MacroItemBudget.h"

#include "calc/MaturatoGridTable.h"
#include "calc/StoredAmounts.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/SqlLiterals.h"
#include "core/TextProcedures.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace macro_item_budget {

struct Livello {
    QString tabella, parziali, query, ordine, nome;
};

Livello livello(LivelloMacrovoci l) {
    if (l == LivelloMacrovoci::Attivita)
        return {QStringLiteral("TblMaturatiAttivita"), QStringLiteral("TblMaturatiParzialiAttivita"),
                QStringLiteral("QryMacrovociAttivita"), QString(), QStringLiteral("CaricaMacrovociAttivita")};
    return {QStringLiteral("TblMaturatiAziende"), QStringLiteral("TblMaturatiParzialiAziende"),
            QStringLiteral("QryMacrovociAziende"), QStringLiteral(" ORDER BY Cod_Gruppo_M, Cod_Spesa_M"),
            QStringLiteral("CaricaMacrovociAziende")};
}

QString importoPreventivo(double euro, ElencoMacrovoci elenco) {
    if (elenco == ElencoMacrovoci::Preventivo && g_Valuta == QLatin1String("LIRE"))
        return QStringLiteral("L. ") +
               kl::Format(kl::Variant(kl::roundHalfEven(euro * kLirePerEuro, 0)), QStringLiteral("###,###,###,##0"));
    return QStringLiteral("E. ") + kl::Format(kl::Variant(euro), QStringLiteral("###,###,##0.00"));
}

// The activity's rideterminato by macro-item: the period-60 grid of the
// closing maturato mapped to the activity's macro-items.
std::unique_ptr<kl::Recordset> rideterminato(qint32 IdAttivita) {
    CreaTabGrdMaturatoQR(QStringLiteral("TabGrdMaturatoQR"));
    return g_dbKL5500->openRecordset(
        QStringLiteral("SELECT S.Descr_Breve, Sum(T.Tot_SpesaPieno) AS SommaDiTot_SpesaPieno FROM (TabGrdMaturatoQR "
                       "AS T INNER JOIN CdC_Ms_Attivita AS M ON (T.Cod_Gruppo = M.Cod_Gruppo) AND (T.Cod_Spesa = "
                       "M.Cod_Spesa)) INNER JOIN Centri_di_Costo_Spese AS S ON (M.Cod_Gruppo_M = S.Cod_Gruppo) AND "
                       "(M.Cod_Spesa_M = S.Cod_Spesa) WHERE T.IdAttivita = %1 AND T.Periodo = 60 AND M.CodDiret = %2 "
                       "AND M.AnnGest = %3 GROUP BY T.IdAttivita, M.Cod_Gruppo_M, M.Cod_Spesa_M, S.Descrizione, "
                       "S.Descr_Breve")
            .arg(IdAttivita)
            .arg(g_CodDiret)
            .arg(sqlTesto(g_AnnGest)),
        kl::RecordsetType::Snapshot);
}

void carica(qint32 IdAttivita, const Livello& l, ElencoMacrovoci elenco, PreventivoMacrovoci& esito) {
    kl::Database& db = *g_dbKL5500;
    db.execute(QStringLiteral("DELETE * FROM %1 WHERE IdAttivita = %2").arg(l.tabella).arg(IdAttivita));
    const auto somme =
        db.openRecordset(QStringLiteral(
                             "SELECT Cod_Gruppo_M, Cod_Spesa_M, Sum(Tot_Spesa) AS SommaDiTot_Spesa FROM %1 WHERE "
                             "IdAttivita = %2 GROUP BY Cod_Gruppo_M, Cod_Spesa_M")
                             .arg(l.parziali)
                             .arg(IdAttivita),
                         kl::RecordsetType::Snapshot);
    for (; !somme->eof(); somme->moveNext()) {
        QString somma = centesimiSql(somme->field(2));
        if (somma.isEmpty()) somma = QStringLiteral("Null");
        db.execute(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (%2, %3, "
                                  "%4, %5)")
                       .arg(l.tabella)
                       .arg(IdAttivita)
                       .arg(CampoInStringa(somme->field(0), "num"), CampoInStringa(somme->field(1), "num"), somma));
    }
    const auto voci =
        elenco == ElencoMacrovoci::Rideterminato && l.tabella == QLatin1String("TblMaturatiAttivita")
            ? rideterminato(IdAttivita)
            : db.openRecordset(QStringLiteral("SELECT Descr_Breve, Tot_Spesa FROM %1 WHERE IdAttivita = %2")
                                       .arg(l.query)
                                       .arg(IdAttivita) +
                                   l.ordine,
                               kl::RecordsetType::Snapshot);
    for (; !voci->eof(); voci->moveNext()) {
        const double euro = CampoInNumero(voci->field(1));
        esito.righe << RigaPreventivo{CampoInStringa(voci->field(0), "str"), importoPreventivo(euro, elenco)};
        esito.totale += euro;
    }
    const auto gruppo17 =
        db.openRecordset(QStringLiteral(
                             "SELECT IdAttivita FROM Corsi_Spese_Approvate WHERE IdAttivita = %1 AND Cod_Gruppo = 17")
                             .arg(IdAttivita),
                         kl::RecordsetType::Snapshot);
    if (!gruppo17->eof()) {
        db.execute(
            QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (%2, 17, 0, "
                           "0)")
                .arg(l.tabella)
                .arg(IdAttivita));
        esito.contributoPrivato = true;
    }
}

}  // namespace macro_item_budget

PreventivoMacrovoci CaricaMacrovoci(qint32 IdAttivita, LivelloMacrovoci livello, ElencoMacrovoci elenco) {
    const macro_item_budget::Livello l = macro_item_budget::livello(livello);
    PreventivoMacrovoci esito;
    try {
        macro_item_budget::carica(IdAttivita, l, elenco, esito);
    } catch (const kl::AppError& e) {
        kl::logError(e, l.nome);
        kl::MsgBox(l.nome + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("Contattare il servizio di assistenza V.M.T. riportando questo messaggio"));
    }
    return esito;
}

QStringList TotaliConsuntivoMacrovociAziende(qint32 IdAttivita, const QString& sorgente) {
    QStringList totali;
    const auto voci =
        g_dbKL5500->openRecordset(QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M FROM QryMacrovociAziende WHERE "
                                                 "IdAttivita = %1 GROUP BY "
                                                 "Cod_Gruppo_M, Cod_Spesa_M ORDER BY Cod_Gruppo_M, Cod_Spesa_M")
                                      .arg(IdAttivita),
                                  kl::RecordsetType::Snapshot);
    for (; !voci->eof() && totali.size() < 255; voci->moveNext()) {
        const auto somma = g_dbKL5500->openRecordset(QStringLiteral("SELECT Sum(TotaleSpesa) AS TotaleMacrovoce FROM "
                                                                    "%1 WHERE IdAttivita = %2 AND Cod_Gruppo_M = "
                                                                    "%3 AND Cod_Spesa_M = %4")
                                                         .arg(sorgente)
                                                         .arg(IdAttivita)
                                                         .arg(CampoInStringa(voci->field(0), "num"),
                                                              CampoInStringa(voci->field(1), "num")),
                                                     kl::RecordsetType::Snapshot);
        totali << QStringLiteral("E. ") +
                      kl::Format(kl::Variant(CampoInNumero(somma->field(0))), QStringLiteral("###,###,##0.00"));
    }
    return totali;
}
