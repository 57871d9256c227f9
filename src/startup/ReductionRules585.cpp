#include "startup/ReductionRules585.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/RecordQueries.h"
#include "core/TextProcedures.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Recordset.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace reduction_rules_585_detail {

using Voce = std::pair<quint8, quint8>;  // Cod_Gruppo, Cod_Spesa

struct Regola585 {
    int codDiret;
    QString annGest;
    bool conTipoRapporto;
    std::vector<Voce> vociAssenti;
};

QStringList praticheDaEsaminare(const Regola585& r) {
    QString sql = QStringLiteral("SELECT DISTINCT NumPratica FROM Corsi WHERE CodDiret = ") +
                  QString::number(r.codDiret) + QStringLiteral(" AND AnnGest = '") + r.annGest +
                  QStringLiteral(
                      "' AND RegoleDecurtParam = '' AND DecurtazioneParametro = 'S' AND "
                      "RendicontoTrasmesso = False");
    if (r.conTipoRapporto) sql += QStringLiteral(" AND TipoRapporto <> ''");
    QStringList pratiche;
    const auto rs = snapshotLocale(sql + QStringLiteral(" ORDER BY NumPratica"));
    for (; !rs->eof(); rs->moveNext()) pratiche << CampoInStringa(rs->field(0), QStringLiteral("str"));
    rs->close();
    return pratiche;
}

void applica(const Regola585& r) {
    for (const QString& pratica : praticheDaEsaminare(r)) {
        bool tutteAssenti = true;
        for (const Voce& v : r.vociAssenti) {
            if (!MancaVoceApprovataPratica(pratica, v.first, v.second)) {
                tutteAssenti = false;
                break;
            }
        }
        if (!tutteAssenti) continue;
        databaseAperto(g_dbKL5500)
            .execute(QStringLiteral("UPDATE Corsi SET RegoleDecurtParam = '5.8.5.' WHERE NumPratica = '") +
                         RaddoppiaApiciTesto(pratica) + QStringLiteral("' AND DecurtazioneParametro = 'S'"),
                     kl::FailOnError);
    }
}

}  // namespace reduction_rules_585_detail

bool MancaVoceApprovataPratica(const QString& numPratica, quint8 codGruppo, quint8 codSpesa) {
    return !EsistonoRecord(
        QStringLiteral("SELECT Corsi_Spese_Approvate.IdAttivita FROM Corsi_Spese_Approvate INNER JOIN Corsi ON "
                       "Corsi_Spese_Approvate.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = '") +
        RaddoppiaApiciTesto(numPratica) + QStringLiteral("' AND Corsi_Spese_Approvate.Cod_Gruppo = ") +
        QString::number(codGruppo) + QStringLiteral(" AND Corsi_Spese_Approvate.Cod_Spesa = ") +
        QString::number(codSpesa));
}

void ImpostaRegole585_1_2006() { reduction_rules_585_detail::applica({1, QStringLiteral("2006"), true, {{15, 1}}}); }

void ImpostaRegole585_33_2006() { reduction_rules_585_detail::applica({33, QStringLiteral("2006"), true, {{15, 1}}}); }

void ImpostaRegole585_2_2005() {
    reduction_rules_585_detail::applica({2, QStringLiteral("2005"), false, {{11, 2}, {12, 1}, {12, 2}}});
}

void ImpostaRegole585_33_2006_Voci11e12() {
    reduction_rules_585_detail::applica({33, QStringLiteral("2006"), false, {{11, 2}, {12, 1}, {12, 2}}});
}
