#include "consuntivo/ApprovedLookups.h"

#include "core/FieldProcedures.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

namespace {

kl::Variant primoCampo(const QString& sql) {
    const auto rs = snapshotLocale(sql);
    const kl::Variant valore = rs->field(0);
    rs->close();
    return valore;
}

const QString kGiunzione = QStringLiteral(
    " FROM Val_Att_e_Ore_Provvi INNER JOIN Centri_di_Costo_Spese ON (Val_Att_e_Ore_Provvi.Cod_Spesa = "
    "Centri_di_Costo_Spese.Cod_Spesa) AND (Val_Att_e_Ore_Provvi.Cod_Gruppo = Centri_di_Costo_Spese.Cod_Gruppo)");

quint8 valoreAtteso(const QString& aggregato, const QString& flag) {
    return kl::CByte(kl::Variant(CampoInNumero(primoCampo(
        QStringLiteral("SELECT ") + aggregato + QStringLiteral("(Val_Att_e_Ore_Provvi.Val_Att) AS VAmassimo") +
        kGiunzione + QStringLiteral(" WHERE Centri_di_Costo_Spese.Concorre_Totale_Ore = '") + flag +
        QStringLiteral("' AND Centri_di_Costo_Spese.Concorre_Valore_Atteso = 'S'")))));
}

qint16 ore(const QString& aggregato) {
    return kl::CInt(kl::Variant(CampoInNumero(
        primoCampo(QStringLiteral("SELECT ") + aggregato + QStringLiteral("(Val_Att_e_Ore_Provvi.Ore) AS SommaOre") +
                   kGiunzione + QStringLiteral(" WHERE Centri_di_Costo_Spese.Concorre_Totale_Ore = 'S'")))));
}

}  // namespace

quint8 CalcolaConcorreValoreAtteso(const QString& flag) { return valoreAtteso(QStringLiteral("Max"), flag); }

quint8 CalcolaConcorreValoreAttesoApp() { return valoreAtteso(QStringLiteral("Sum"), QStringLiteral("S")); }

qint16 calcolaSommaOreSpeseRideterminatoConcorreS() { return ore(QStringLiteral("Sum")); }

qint16 calcolaSommaOreSpeseRideterminatoConcorreS_13() { return ore(QStringLiteral("Max")); }

double LeggiTotEuroApprovato(qint32 IdAttivita, quint8 Cod_Gruppo, quint8 Cod_Spesa) {
    return kl::CDbl(primoCampo(QStringLiteral("SELECT TotEuro FROM Corsi_Spese_Approvate WHERE idAttivita = ") +
                               QString::number(IdAttivita) + QStringLiteral(" AND Cod_Gruppo = ") +
                               QString::number(Cod_Gruppo) + QStringLiteral(" AND Cod_Spesa = ") +
                               QString::number(Cod_Spesa)));
}

double SommaApprovatoMacrovoce(quint8 Cod_Gruppo_M, qint32 IdAttivita) {
    return kl::CDbl(primoCampo(
        QStringLiteral("SELECT Sum(Corsi_Spese_Approvate.TotEuro) AS SommaMacrovoce FROM Corsi INNER JOIN (CdC_Ms "
                       "INNER JOIN Corsi_Spese_Approvate ON (CdC_Ms.Cod_Gruppo = Corsi_Spese_Approvate.Cod_Gruppo) "
                       "AND (CdC_Ms.Cod_Spesa = Corsi_Spese_Approvate.Cod_Spesa)) ON (Corsi.IdAttivita = "
                       "Corsi_Spese_Approvate.IdAttivita) AND (Corsi.CodDiret = CdC_Ms.CodDiret) AND (Corsi.AnnGest "
                       "= CdC_Ms.AnnGest) WHERE CdC_Ms.Cod_Gruppo_M = ") +
        QString::number(Cod_Gruppo_M) + QStringLiteral(" AND Corsi_Spese_Approvate.IdAttivita = ") +
        QString::number(IdAttivita)));
}
