#include "receipts/CifSubTotals.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QList>

namespace cif_sub_totals {

constexpr double kLirePerEuro = 1936.27;
const QString kPostazione = QStringLiteral("KL5500");

struct Coppia {
    QString voce;
    kl::Variant sottoVoce;
};

QList<Coppia> coppie(const QString& filtro) {
    QList<Coppia> elenco;
    const auto rs =
        snapshotAperto(g_dbVX7310, QStringLiteral("SELECT DISTINCT CodVoceSpesa, CodSottoVoceSpesa FROM "
                                                  "QryRiepilogoCIFSede WHERE ") +
                                       filtro + QStringLiteral(" ORDER BY CodVoceSpesa, CodSottoVoceSpesa"));
    for (; !rs->eof(); rs->moveNext())
        elenco.append({CampoInStringa(rs->field(0), QStringLiteral("str")), rs->field(1)});
    rs->close();
    return elenco;
}

QString dellaCoppia(const Coppia& c) {
    return QStringLiteral(" AND CodVoceSpesa = ") + sqlTesto(c.voce) + QStringLiteral(" AND CodSottoVoceSpesa = ") +
           (c.sottoVoce.isNull() ? QStringLiteral("Null") : kl::CStr(c.sottoVoce));
}

}  // namespace cif_sub_totals

void CalcolaSubTotaliQP(const QString& AnnualitaCIF) {
    namespace cst = cif_sub_totals;
    kl::Database& vx = databaseAperto(g_dbVX7310);
    kl::Transaction transazione(vx);
    vx.execute(QStringLiteral("DELETE * FROM SubTotaliQP"), kl::FailOnError);
    const QString annualita = QStringLiteral("AnnualitaCIF = ") + sqlTesto(AnnualitaCIF);
    const QString normali = annualita + QStringLiteral(" AND (TipoGiustif <> 4 OR TipoGiustif IS NULL)");
    for (const cst::Coppia& c : cst::coppie(normali)) {
        const auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT Sum(QuotaParteEuro) AS SubTotale FROM "
                                                                  "QryRiepilogoCIFSede WHERE ") +
                                                       normali + cst::dellaCoppia(c));
        const double euro = CampoInNumero(rs->field(0));
        rs->close();
        const double lire = kl::roundHalfEven(euro * cst::kLirePerEuro, 0);
        vx.execute(QStringLiteral("INSERT INTO SubTotaliQP VALUES (") + sqlTesto(c.voce) + QStringLiteral(", ") +
                       (c.sottoVoce.isNull() ? QStringLiteral("Null") : kl::CStr(c.sottoVoce)) + QStringLiteral(", ") +
                       sqlTesto(cst::kPostazione) + QStringLiteral(", ") + sqlNumero(lire) + QStringLiteral(", ") +
                       sqlNumero(euro) + QStringLiteral(", 0)"),
                   kl::FailOnError);
    }
    const QString note = annualita + QStringLiteral(" AND TipoGiustif = 4");
    for (const cst::Coppia& c : cst::coppie(note)) {
        double euro = 0;
        double lire = 0;
        const auto rs =
            snapshotAperto(g_dbVX7310, QStringLiteral("SELECT QuotaParteEuro FROM QryRiepilogoCIFSede WHERE ") + note +
                                           cst::dellaCoppia(c));
        for (; !rs->eof(); rs->moveNext()) {
            const double quota = CampoInNumero(rs->field(0));
            euro += quota;
            // Rounded row by row, as the receipts program's lire totals are.
            lire = kl::roundHalfEven(lire + quota * cst::kLirePerEuro, 0);
        }
        rs->close();
        vx.execute(QStringLiteral("UPDATE SubTotaliQP SET SubTotaleQP = SubTotaleQP - ") + sqlNumero(lire) +
                       QStringLiteral(", SubTotaleQPEuro = SubTotaleQPEuro - ") + sqlNumero(euro) +
                       QStringLiteral(" WHERE IdPostazione = ") + sqlTesto(cst::kPostazione) + cst::dellaCoppia(c),
                   kl::FailOnError);
    }
    const auto totale = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT Sum(SubTotaleQPEuro) AS Totale FROM "
                                                                  "SubTotaliQP WHERE IdPostazione = ") +
                                                       sqlTesto(cst::kPostazione));
    const double annuale = CampoInNumero(totale->field(0));
    totale->close();
    vx.execute(QStringLiteral("UPDATE SubTotaliQP SET TotaleAnnualita = ") + sqlNumero(annuale), kl::FailOnError);
    transazione.commit();
}
