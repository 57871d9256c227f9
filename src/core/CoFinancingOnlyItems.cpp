#include "core/CoFinancingOnlyItems.h"

#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"

namespace {

bool finanziataPubblica(const QString& sql) {
    const kl::Variant flag = primoValore(sql, QStringLiteral("SoloCofinanziamento"));
    return flag.isString() && kl::CStr(flag) == QStringLiteral("N");
}

}  // namespace

bool SpesaSoloCofinanziamento(int Cod_Gruppo, int Cod_Spesa) {
    return finanziataPubblica(
        QStringLiteral("SELECT SoloCofinanziamento FROM Centri_di_Costo_Spese WHERE Cod_Gruppo = ") +
        QString::number(Cod_Gruppo) + QStringLiteral(" AND Cod_Spesa = ") + QString::number(Cod_Spesa));
}

bool SpesaSoloCofinanziamentoM(int Cod_Gruppo_M, int Cod_Spesa_M) {
    return finanziataPubblica(
        QStringLiteral("SELECT Centri_di_Costo_Spese.SoloCofinanziamento FROM CdC_Ms INNER JOIN "
                       "Centri_di_Costo_Spese ON (CdC_Ms.Cod_Gruppo = Centri_di_Costo_Spese.Cod_Gruppo) AND "
                       "(CdC_Ms.Cod_Spesa = Centri_di_Costo_Spese.Cod_Spesa) WHERE CdC_Ms.CodDiret = ") +
        QString::number(g_CodDiret) + QStringLiteral(" AND CdC_Ms.AnnGest = ") + sqlTesto(g_AnnGest) +
        QStringLiteral(" AND CdC_Ms.Cod_Gruppo_M = ") + QString::number(Cod_Gruppo_M) +
        QStringLiteral(" AND CdC_Ms.Cod_Spesa_M = ") + QString::number(Cod_Spesa_M));
}
