#include "consuntivo/Sez1HeaderData.h"

#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

namespace sez1_intestazione {

const QString kOreNulle = QStringLiteral("0");

QString id(qint32 IdAttivita) { return QString::number(IdAttivita); }

QString testoOre(const kl::Variant& valore) { return valore.isNull() ? kOreNulle : kl::CStr(valore); }

}  // namespace sez1_intestazione

using namespace sez1_intestazione;

kl::Variant OreDurataChiusura(qint32 IdAttivita, bool massimoDir13) {
    const QString aggregato = massimoDir13 && g_CodDiret == 13 ? QStringLiteral("Max") : QStringLiteral("Sum");
    const kl::Variant ore = primoValoreONull(
        QStringLiteral("SELECT ") + aggregato +
        QStringLiteral("(Val_Att_e_Ore.Ore) AS OreS FROM Val_Att_e_Ore, Centri_Di_Costo_Spese WHERE "
                       "Val_Att_e_Ore.IdAttivita = ") +
        id(IdAttivita) +
        QStringLiteral(" AND Val_Att_e_Ore.Quadrimestre = 99 AND Val_Att_e_Ore.Cod_Gruppo = "
                       "Centri_Di_Costo_Spese.Cod_Gruppo AND Val_Att_e_Ore.Cod_Spesa = Centri_Di_Costo_Spese.Cod_Spesa "
                       "AND Centri_Di_Costo_Spese.Concorre_Totale_Ore = 'S'"));
    if (!ore.isNull()) return ore;
    return primoValoreONull(QStringLiteral("SELECT DurataAnnOre FROM Corsi WHERE IdAttivita = ") + id(IdAttivita));
}

SuddivisioneOre LeggiSuddivisioneOre(qint32 IdAttivita) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT OreTeoria, OrePratica, OreStage FROM Corsi WHERE IdAttivita = ") + id(IdAttivita));
    if (rs->eof()) return {kOreNulle, kOreNulle, kOreNulle};
    return {testoOre(rs->field(0)), testoOre(rs->field(1)), testoOre(rs->field(2))};
}

kl::Variant AllieviDichiarazioneChiusura(qint32 IdAttivita) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT Allievi_Maschi, Allievi_Femmine FROM Spese_Sostenute WHERE IdAttivita = ") +
        id(IdAttivita) + QStringLiteral(" AND Quadrimestre = 99"));
    if (rs->eof()) return kl::Variant::null();
    const kl::Variant maschi = rs->field(0);
    const kl::Variant femmine = rs->field(1);
    if (maschi.isNull() || femmine.isNull()) return kl::Variant::null();
    return kl::Variant(qint32(kl::CLng(maschi) + kl::CLng(femmine)));
}

bool EsisteConsuntivoSez1(qint32 IdAttivita) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Consuntivi WHERE IdAttivita = ") + id(IdAttivita)) > 0;
}

bool EsisteRiconosciutoSez1(qint32 IdAttivita) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Riconosciuti WHERE IdAttivita = ") + id(IdAttivita)) > 0;
}

bool EsisteRecordRendiconto() {
    return contaRighe(QStringLiteral("SELECT NumPratica FROM Rendiconti WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
                      QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) +
                      QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) + QStringLiteral(" AND NumPratica = ") +
                      sqlTesto(g_NumPratica)) > 0;
}
