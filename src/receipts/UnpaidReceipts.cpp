#include "receipts/UnpaidReceipts.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace unpaid_receipts {

// The share's receipt by the full link, unpaid.
QString ricevutaNonPagata(const QString& quota) {
    return QStringLiteral("ElencoGiustif.GrupOpe = ") + quota +
           QStringLiteral(".GrupOpe AND ElencoGiustif.Operatore = ") + quota +
           QStringLiteral(".Operatore AND ElencoGiustif.ProgrGiustificativo = ") + quota +
           QStringLiteral(".ProgrGiustificativo AND ElencoGiustif.AnnualitaCif = ") + quota +
           QStringLiteral(".AnnualitaCIF AND ElencoGiustif.DataQuietanza IS NULL");
}

QString attivitaPratica() {
    return QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica);
}

QString testo(const kl::Variant& valore) { return valore.isNull() ? QString() : kl::CStr(valore); }

}  // namespace unpaid_receipts

QString ElencaGiustificativiNonQuietanzati() {
    using namespace unpaid_receipts;
    const QString sql =
        QStringLiteral(
            "SELECT DISTINCT ElencoGiustif.ProgrGiustificativo, ElencoGiustif.TipoGiustif, "
            "ElencoGiustif.Descrizione, ElencoGiustif.NumFattura, ElencoGiustif.Data, "
            "ElencoGiustif.Riferimento FROM ElencoGiustif INNER JOIN GiustifCorsi ON ") +
        ricevutaNonPagata(QStringLiteral("GiustifCorsi")) +
        QStringLiteral(" WHERE ElencoGiustif.ProgrGiustificativo <> '000000' AND GiustifCorsi.IdAttivita IN (") +
        attivitaPratica() + QLatin1Char(')');
    const auto rs = snapshotAperto(g_cnVX7310, sql);
    QString elenco;
    for (; !rs->eof(); rs->moveNext()) {
        QStringList parti;
        for (int i = 0; i < 6; ++i) parti << testo(rs->field(i));
        elenco += kACapo + parti.join(QStringLiteral(" - "));
    }
    rs->close();
    if (elenco.isEmpty()) return elenco;
    return QStringLiteral(
               "Progressivo Giustificativo - Tipo Giustificativo - Descrizione - NumFattura  - Data - "
               "Riferimento ") +
           kACapo + elenco;
}

void CancellaQuoteGiustificativiNonQuietanzati() {
    using namespace unpaid_receipts;
    databaseAperto(g_cnVX7310)
        .execute(QStringLiteral("DELETE * FROM GiustifCorsi WHERE GiustifCorsi.ProgrGiustificativo <> '000000' AND "
                                "GiustifCorsi.IdAttivita IN (") +
                     attivitaPratica() + QStringLiteral(") AND EXISTS (SELECT * FROM ElencoGiustif WHERE ") +
                     ricevutaNonPagata(QStringLiteral("GiustifCorsi")) + QLatin1Char(')'),
                 kl::FailOnError);
}
