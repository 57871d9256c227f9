#include "selection/OverallDataTotals.h"

#include "calc/ExpectedValue.h"
#include "core/DirectiveStructureMessage.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <QList>

namespace overall_data_detail {

QString condizionePratica() {
    return QStringLiteral("Corsi.GrupOpe = ") + sqlTesto(g_GrupOpe) + QStringLiteral(" AND Corsi.Operatore = ") +
           QString::number(g_Operatore) + QStringLiteral(" AND Corsi.AnnGest = ") + sqlTesto(g_AnnGest) +
           QStringLiteral(" AND Corsi.NumPratica = ") + sqlTesto(g_NumPratica);
}

QString tipiOre() {
    return g_StrutturaProgetto == QLatin1String("S") ? QStringLiteral(" AND Corsi.TipoAttivita IN ('C', 'P')")
                                                     : QStringLiteral(" AND Corsi.TipoAttivita = 'C'");
}

QString tipiAllievi() {
    return g_StrutturaProgetto == QLatin1String("S") ? QStringLiteral(" AND Corsi.TipoAttivita IN ('I', 'C', 'P')")
                                                     : QStringLiteral(" AND Corsi.TipoAttivita IN ('I', 'C')");
}

const QString kRendicontato = QStringLiteral(" AND Corsi.Rendicontato = 'S'");
const QString kCertificato = QStringLiteral(" AND Corsi.Certificato = 'S'");

// The first row of a sum query, each column through LeggiValoreNumerico.
QList<double> somme(const QString& sql) {
    VerificaStrutturaProgetto();
    const auto rs = snapshotLocale(sql);
    QList<double> valori;
    for (int i = 0; i < rs->fieldCount(); ++i) {
        double v = 0;
        if (!rs->eof()) LeggiValoreNumerico(rs->field(i), v);
        valori << v;
    }
    return valori;
}

QString numero(double v) { return kl::CStr(kl::Variant(v)); }

// A trainee total: the two boxes' texts as 16-bit integers, added in 16 bits.
QString sommaAllievi(const QString& maschi, const QString& femmine) {
    const int somma = int(kl::CInt(kl::Variant(maschi))) + int(kl::CInt(kl::Variant(femmine)));
    return QString::number(kl::CInt(kl::Variant(somma)));
}

}  // namespace overall_data_detail

namespace totali = overall_data_detail;

void VerificaStrutturaProgetto() {
    if (g_StrutturaProgetto == QLatin1String("S") || g_StrutturaProgetto == QLatin1String("N")) return;
    strutturaDirettivaNonGestita();
}

void LeggiValoreNumerico(const kl::Variant& valore, double& numero) {
    numero = valore.isNull() ? 0.0 : kl::CDbl(valore);
}

void CaricaTotaliDatiComplessivi(bool finestraP, ScritturaDatiComplessivi& s) {
    const QString daCorsi = QStringLiteral(" FROM Corsi WHERE ") + totali::condizionePratica();
    // 1-2: reported and recognised hours.
    const QList<double> oreRen =
        totali::somme((finestraP ? QStringLiteral("SELECT Sum(RendOreTeoria), Sum(RendOrePratica), Sum(RendOreStage)")
                                 : QStringLiteral("SELECT Sum(RendOre)")) +
                      daCorsi + totali::tipiOre() + totali::kRendicontato);
    const QList<double> oreRicon = totali::somme(
        (finestraP ? QStringLiteral("SELECT Sum(RiconOreTeoria), Sum(RiconOrePratica), Sum(RiconOreStage)")
                   : QStringLiteral("SELECT Sum(RiconOre)")) +
        daCorsi + totali::tipiOre() + totali::kCertificato);
    // 3: first-column hours.
    const QList<double> orePrime =
        finestraP
            ? totali::somme(QStringLiteral("SELECT Sum(OreTeoria), Sum(OrePratica), Sum(OreStage)") + daCorsi +
                            totali::tipiOre() + totali::kRendicontato)
            : totali::somme(QStringLiteral("SELECT Sum(Val_Att_e_Ore.Ore) FROM (Corsi INNER JOIN Val_Att_e_Ore ON "
                                           "Corsi.IdAttivita = Val_Att_e_Ore.IdAttivita) INNER JOIN "
                                           "Centri_di_Costo_Spese ON (Val_Att_e_Ore.Cod_Gruppo = "
                                           "Centri_di_Costo_Spese.Cod_Gruppo) AND (Val_Att_e_Ore.Cod_Spesa = "
                                           "Centri_di_Costo_Spese.Cod_Spesa) WHERE ") +
                            totali::condizionePratica() +
                            QStringLiteral(" AND Val_Att_e_Ore.Quadrimestre = 99 AND "
                                           "Centri_di_Costo_Spese.Concorre_Totale_Ore = 'S'") +
                            totali::tipiOre() + totali::kRendicontato);
    // 4-5: trainees; the M window's over the closing rows of Spese_Sostenute.
    const QString daChiusura = QStringLiteral(
                                   " FROM Corsi INNER JOIN Spese_Sostenute ON Corsi.IdAttivita = "
                                   "Spese_Sostenute.IdAttivita WHERE ") +
                               totali::condizionePratica() + QStringLiteral(" AND Spese_Sostenute.Quadrimestre = 99");
    const QList<double> allievi =
        finestraP ? totali::somme(QStringLiteral("SELECT Sum(RendAllM), Sum(RendAllF), Sum(AllieviPrevisti)") +
                                  daCorsi + totali::tipiAllievi() + totali::kRendicontato)
                  : totali::somme(
                        QStringLiteral("SELECT Sum(Corsi.RendAllM), Sum(Corsi.RendAllF), "
                                       "Sum(Spese_Sostenute.Allievi_Maschi), Sum(Spese_Sostenute.Allievi_Femmine)") +
                        daChiusura + totali::tipiAllievi() + totali::kRendicontato);
    const QList<double> allieviRicon =
        totali::somme(QStringLiteral("SELECT Sum(Corsi.RiconAllM), Sum(Corsi.RiconAllF)") +
                      (finestraP ? daCorsi : daChiusura) + totali::tipiAllievi() + totali::kCertificato);
    // 6-7: expected values.
    const QList<double> va =
        totali::somme(QStringLiteral("SELECT Sum(RendVA), Sum(RiconVA)") + daCorsi + totali::kRendicontato);
    QList<qint32> rendicontate;
    {
        const auto rs = snapshotLocale(QStringLiteral("SELECT IdAttivita") + daCorsi + totali::kRendicontato);
        for (; !rs->eof(); rs->moveNext()) rendicontate << kl::CLng(rs->field(0));
    }
    double vaPrima = 0;
    for (const qint32 id : rendicontate) {
        const kl::Variant v = finestraP ? CaricaStampaValoreAttesoPreventivo(id) : CaricaStampaValoreAttesoChiusura(id);
        if (v.isNull()) {
            vaPrima = -1;
            break;
        }
        vaPrima += kl::CDbl(v);
    }
    // Hours.
    if (finestraP) {
        const QStringList prime = {QStringLiteral("txtTotT"), QStringLiteral("txtTotP"), QStringLiteral("txtTotS")};
        const QStringList ren = {QStringLiteral("txtRenTotT"), QStringLiteral("txtRenTotP"),
                                 QStringLiteral("txtRenTotS")};
        const QStringList ricon = {QStringLiteral("txtRiconTotT"), QStringLiteral("txtRiconTotP"),
                                   QStringLiteral("txtRiconTotS")};
        auto colonna = [&s](const QStringList& caselle, const QList<double>& valori, const QString& totale) {
            for (int i = 0; i < 3; ++i) s.testo(caselle[i], totali::numero(valori[i]));
            s.testo(totale, totali::numero(valori[0] + valori[1] + valori[2]));
        };
        colonna(prime, orePrime, QStringLiteral("txtTot"));
        colonna(ren, oreRen, QStringLiteral("TxtRenTot"));
        colonna(ricon, oreRicon, QStringLiteral("TxtRiconTot"));
    } else {
        s.testo(QStringLiteral("txtTot"), totali::numero(orePrime[0]));
        s.testo(QStringLiteral("TxtRenTot"), totali::numero(oreRen[0]));
        s.testo(QStringLiteral("TxtRiconTot"), totali::numero(oreRicon[0]));
    }
    // Trainees.
    // The P window's planned trainees; the M window's closing males and
    // females added.
    s.testo(QStringLiteral("TxtAllPre"), totali::numero(finestraP ? allievi[2] : allievi[2] + allievi[3]));
    const QString renM = totali::numero(allievi[0]), renF = totali::numero(allievi[1]);
    s.testo(QStringLiteral("TxtRenM"), renM);
    s.testo(QStringLiteral("TxtRenF"), renF);
    s.testo(QStringLiteral("TxtRenAllTot"), totali::sommaAllievi(renM, renF));
    const QString riconM = totali::numero(allieviRicon[0]), riconF = totali::numero(allieviRicon[1]);
    s.testo(QStringLiteral("TxtRiconM"), riconM);
    s.testo(QStringLiteral("TxtRiconF"), riconF);
    s.testo(QStringLiteral("TxtRiconAllTot"), totali::sommaAllievi(riconM, riconF));
    // Expected value.
    if (vaPrima >= 0) {
        s.visibile(QStringLiteral("lblVADiverso"), false);
        s.visibile(QStringLiteral("txtTotVA_P"), true);
        s.testo(QStringLiteral("txtTotVA_P"), totali::numero(vaPrima));
    } else {
        s.visibile(QStringLiteral("lblVADiverso"), true);
        s.visibile(QStringLiteral("txtTotVA_P"), false);
        s.testo(QStringLiteral("txtTotVA_P"), QString());
    }
    s.testo(QStringLiteral("txtTotVA_C"), totali::numero(va[0]));
    s.testo(QStringLiteral("txtTotVA_R"), totali::numero(va[1]));
}
