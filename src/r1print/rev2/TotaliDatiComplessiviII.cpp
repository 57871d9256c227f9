#include "r1print/rev2/TotaliDatiComplessiviII.h"

#include "r1print/rev2/StatoRendicontiII.h"

#include "calc/ExpectedValue.h"
#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

// The dossier's reported activities by the short key, as bound parameters.
const QString kParametri = QStringLiteral(
    "PARAMETERS [pGrupOpe] Text(255), [pOperatore] Long, [pAnnGest] Text(255), [pNumPratica] Text(255); ");
const QString kPratica = QStringLiteral(
    "Corsi.GrupOpe = [pGrupOpe] AND Corsi.Operatore = [pOperatore] AND Corsi.AnnGest = [pAnnGest] AND "
    "Corsi.NumPratica = [pNumPratica]");

std::unique_ptr<kl::Recordset> apri(const QString& select) {
    return databaseAperto(g_dbKL5500)
        .openRecordset(kParametri + select, kl::RecordsetType::Snapshot, 0,
                       {{QStringLiteral("pGrupOpe"), g_GrupOpe},
                        {QStringLiteral("pOperatore"), g_Operatore},
                        {QStringLiteral("pAnnGest"), g_AnnGest},
                        {QStringLiteral("pNumPratica"), g_NumPratica.trimmed()}});
}

QString condizioneTipo() {
    if (g_StrutturaProgetto == QLatin1String("S"))
        return QStringLiteral(" AND (Corsi.TipoAttivita = 'C' OR Corsi.TipoAttivita = 'P')");
    if (g_StrutturaProgetto == QLatin1String("N")) return QStringLiteral(" AND Corsi.TipoAttivita = 'C'");
    strutturaDirettivaNonGestita();
    return QString();
}

}  // namespace

void ApriTotaliDatiComplessivi(StatoRendicontiII& stato) {
    const QString tipo = condizioneTipo();
    const QString rendicontati = QStringLiteral(" AND Corsi.Rendicontato = 'S'");
    stato.RsSezione = apri(QStringLiteral("SELECT Sum(Corsi.RendOre) AS OreRendicontate FROM Corsi WHERE ") + kPratica +
                           rendicontati + tipo);
    // Only the rows with a counting item pass the condition, so the outer
    // side of the join never shows: an inner join gives the same sum.
    stato.RsOreRendicontate = apri(
        QStringLiteral("SELECT Sum(Val_Att_e_Ore.Ore) AS OreDurata FROM (Corsi INNER JOIN Val_Att_e_Ore ON "
                       "Corsi.IdAttivita = Val_Att_e_Ore.IdAttivita) INNER JOIN Centri_di_Costo_Spese ON "
                       "(Val_Att_e_Ore.Cod_Spesa = Centri_di_Costo_Spese.Cod_Spesa) AND (Val_Att_e_Ore.Cod_Gruppo = "
                       "Centri_di_Costo_Spese.Cod_Gruppo) WHERE ") +
        kPratica + rendicontati + tipo +
        QStringLiteral(" AND Val_Att_e_Ore.Quadrimestre = 99 AND Centri_di_Costo_Spese.Concorre_Totale_Ore = 'S'"));
    stato.RsOreRiconosciute = apri(QStringLiteral("SELECT Sum(Corsi.RiconOre) AS OreRiconosciute FROM Corsi WHERE ") +
                                   kPratica + QStringLiteral(" AND Corsi.Certificato = 'S'") + tipo);
    const QString allievi = QStringLiteral(
        " FROM Corsi INNER JOIN Spese_Sostenute ON Corsi.IdAttivita = Spese_Sostenute.IdAttivita WHERE ");
    stato.RsTotaliAllievi =
        apri(QStringLiteral("SELECT Sum(Spese_Sostenute.Allievi_Maschi) AS M, "
                            "Sum(Spese_Sostenute.Allievi_Femmine) AS F, Sum(Corsi.RendAllM) AS "
                            "RM, Sum(Corsi.RendAllF) AS RF") +
             allievi + kPratica + rendicontati + QStringLiteral(" AND Spese_Sostenute.Quadrimestre = 99"));
    stato.RsAllieviRiconosciuti =
        apri(QStringLiteral("SELECT Sum(Corsi.RiconAllM) AS RM, Sum(Corsi.RiconAllF) AS RF") + allievi + kPratica +
             rendicontati + QStringLiteral(" AND Spese_Sostenute.Quadrimestre = 99"));
    stato.TotaleValoreAtteso = 0;
    for (auto attivita = apri(QStringLiteral("SELECT Corsi.IdAttivita FROM Corsi WHERE ") + kPratica + rendicontati);
         !attivita->eof(); attivita->moveNext()) {
        const kl::Variant va = CaricaStampaValoreAttesoChiusura(kl::CLng(attivita->field(0)));
        if (va.isNull()) {
            stato.TotaleValoreAtteso = -1;
            break;
        }
        stato.TotaleValoreAtteso += kl::CDbl(va);
    }
    stato.RsValoreAtteso = apri(QStringLiteral("SELECT Sum(Corsi.RendVA) AS TotRendVA, Sum(Corsi.RiconVA) AS "
                                               "TotRiconVA FROM Corsi WHERE ") +
                                kPratica + rendicontati);
}

void ChiudiTotaliDatiComplessivi(StatoRendicontiII& stato) {
    stato.RsOreRendicontate.reset();
    stato.RsOreRiconosciute.reset();
    stato.RsTotaliAllievi.reset();
    stato.RsAllieviRiconosciuti.reset();
    stato.RsSezione.reset();
}
