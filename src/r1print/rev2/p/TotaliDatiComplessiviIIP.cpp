#include "r1print/rev2/p/TotaliDatiComplessiviIIP.h"

#include "r1print/rev2/p/StatoStampaIIP.h"

#include "calc/ExpectedValue.h"
#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Recordset.h"

namespace {

// The dossier's activities: group, operator, year and dossier number.
QString chiavePratica() {
    return QStringLiteral("GrupOpe = %1 AND Operatore = %2 AND AnnGest = %3 AND NumPratica = %4")
        .arg(sqlTesto(g_GrupOpe))
        .arg(g_Operatore)
        .arg(sqlTesto(g_AnnGest), sqlTesto(g_NumPratica));
}

std::unique_ptr<kl::Recordset> somme(const QString& colonne, const QString& condizione) {
    return snapshotAperto(g_dbKL5500, QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM Corsi WHERE ") +
                                          chiavePratica() + QStringLiteral(" AND ") + condizione);
}

double valoreAttesoPreventivo() {
    auto attivita = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + chiavePratica() +
                                                   QStringLiteral(" AND Rendicontato = 'S' ORDER BY IdAttivita"));
    double totale = 0;
    for (; !attivita->eof(); attivita->moveNext()) {
        const kl::Variant va =
            CaricaStampaValoreAttesoPreventivo(static_cast<qint32>(CampoInNumero(attivita->field(0))));
        if (va.isNull()) return -1;
        totale += CampoInNumero(va);
    }
    return totale;
}

}  // namespace

void ApriTotaliDatiComplessivi(StatoStampaIIP& stato) {
    if (g_StrutturaProgetto != QLatin1String("S") && g_StrutturaProgetto != QLatin1String("N"))
        strutturaDirettivaNonGestita();
    const bool progetti = g_StrutturaProgetto == QLatin1String("S");
    const QString rendicontati =
        progetti ? QStringLiteral("TipoAttivita IN ('C', 'P')") : QStringLiteral("TipoAttivita = 'C'");
    const QString certificati =
        progetti ? QStringLiteral("TipoAttivita IN ('I', 'C', 'P')") : QStringLiteral("TipoAttivita IN ('I', 'C')");

    stato.rsStampa = somme(QStringLiteral("SUM(RendOreTeoria) AS TotOreTeoriaC, SUM(RendOrePratica) AS "
                                          "TotOrePraticaC, SUM(RendOreStage) AS TotOreStageC"),
                           QStringLiteral("Rendicontato = 'S' AND ") + rendicontati);
    stato.rsTotOrePreventivo = somme(QStringLiteral("SUM(OreTeoria) AS TotOreTeoriaP, SUM(OrePratica) AS "
                                                    "TotOrePraticaP, SUM(OreStage) AS TotOreStageP"),
                                     QStringLiteral("Rendicontato = 'S' AND ") + rendicontati);
    stato.rsTotOreRiconosciute = somme(QStringLiteral("SUM(RiconOreTeoria) AS TotOreTeoriaR, SUM(RiconOrePratica) AS "
                                                      "TotOrePraticaR, SUM(RiconOreStage) AS TotOreStageR"),
                                       QStringLiteral("Certificato = 'S' AND ") + rendicontati);
    stato.rsTotAllievi =
        somme(QStringLiteral("SUM(AllieviPrevisti) AS TotAllP, SUM(RendAllM) AS TotAllM, SUM(RendAllF) AS TotAllF"),
              QStringLiteral("Rendicontato = 'S'"));
    stato.rsTotAllieviRiconosciuti = somme(QStringLiteral("SUM(RiconAllM) AS TotAllM_R, SUM(RiconAllF) AS TotAllF_R"),
                                           QStringLiteral("Certificato = 'S' AND ") + certificati);
    stato.TotValoreAttesoPreventivo = valoreAttesoPreventivo();
    stato.rsTotValoreAtteso = somme(QStringLiteral("SUM(RendVA) AS TotRendVA, SUM(RiconVA) AS TotRiconVA"),
                                    QStringLiteral("Rendicontato = 'S'"));
}

void ChiudiTotaliDatiComplessivi(StatoStampaIIP& stato) {
    stato.rsStampa.reset();
    stato.chiudiTotali();
}
