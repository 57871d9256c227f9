// The totals the P form's driver opens for the overall-data page.

#include "r1print/p/PFormState.h"

#include "calc/ExpectedValue.h"
#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/DossierMacroCourses.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Recordset.h"

namespace {

// The dossier's activities: group, operator, year and dossier number.
QString chiaveBreve() {
    return QStringLiteral("GrupOpe = %1 AND Operatore = %2 AND AnnGest = %3 AND NumPratica = %4")
        .arg(sqlTesto(g_GrupOpe))
        .arg(g_Operatore)
        .arg(sqlTesto(g_AnnGest), sqlTesto(g_NumPratica));
}

QString tipiRendiconto() { return QStringLiteral("TipoAttivita IN ") + g_TipoAttRendiconto; }

std::unique_ptr<kl::Recordset> totali(const QString& somme, const QString& condizione) {
    return snapshotAperto(g_dbKL5500, QStringLiteral("SELECT ") + somme + QStringLiteral(" FROM Corsi WHERE ") +
                                          chiaveBreve() + QStringLiteral(" AND ") + condizione);
}

double valoreAttesoPratica() {
    const QString attivita = EsistonoMacrocorsi() ? QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                                        sqlTesto(g_NumPratica) +
                                                        QStringLiteral(" AND TipoAttivita = 'M' ORDER BY IdAttivita")
                                                  : QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") +
                                                        chiaveBreve() + QStringLiteral(" AND Rendicontato = 'S' AND ") +
                                                        tipiRendiconto() + QStringLiteral(" ORDER BY IdAttivita");
    auto rs = snapshotAperto(g_dbKL5500, attivita);
    double valore = 0;
    for (; !rs->eof(); rs->moveNext()) {
        const kl::Variant va = CaricaStampaValoreAttesoPreventivo(static_cast<qint32>(CampoInNumero(rs->field(0))));
        if (va.isNull()) return -1;
        valore += CampoInNumero(va);
    }
    return valore;
}

}  // namespace

void StatoStampaR1P::apriTotaliDatiComplessivi() {
    QString tipiOre;
    QString tipiRiconosciuti;
    if (g_StrutturaProgetto == QLatin1String("N")) {
        tipiOre = QStringLiteral("TipoAttivita = 'C'");
        tipiRiconosciuti = QStringLiteral("TipoAttivita IN ('I', 'C')");
    } else if (g_StrutturaProgetto == QLatin1String("S")) {
        tipiOre = tipiRendiconto();
        tipiRiconosciuti = QStringLiteral("TipoAttivita IN ('I', 'C', 'P') AND ") + tipiRendiconto();
    } else {
        strutturaDirettivaNonGestita();
    }
    rsStampa = totali(QStringLiteral("SUM(RendOreTeoria) AS TotOreTeoriaC, SUM(RendOrePratica) AS TotOrePraticaC, "
                                     "SUM(RendOreStage) AS TotOreStageC"),
                      QStringLiteral("Rendicontato = 'S' AND ") + tipiOre);
    rsTotOrePreventivo = totali(QStringLiteral("SUM(OreTeoria) AS TotOreTeoriaP, SUM(OrePratica) AS TotOrePraticaP, "
                                               "SUM(OreStage) AS TotOreStageP"),
                                QStringLiteral("Rendicontato = 'S' AND ") + tipiOre);
    rsTotOreRiconosciuto = totali(QStringLiteral("SUM(RiconOreTeoria) AS TotOreTeoriaR, SUM(RiconOrePratica) AS "
                                                 "TotOrePraticaR, SUM(RiconOreStage) AS TotOreStageR"),
                                  QStringLiteral("Certificato = 'S' AND ") + tipiOre);
    rsTotAllievi = totali(QStringLiteral("SUM(AllieviPrevisti) AS TotAllP, SUM(RendAllM) AS TotAllM, SUM(RendAllF) AS "
                                         "TotAllF"),
                          QStringLiteral("Rendicontato = 'S' AND ") + tipiRendiconto());
    rsTotAllieviRiconosciuti = totali(QStringLiteral("SUM(RiconAllM) AS TotAllM_R, SUM(RiconAllF) AS TotAllF_R"),
                                      QStringLiteral("Certificato = 'S' AND ") + tipiRiconosciuti);
    ValoreAttesoPratica = valoreAttesoPratica();
    rsTotValoreAtteso = totali(QStringLiteral("SUM(RendVA) AS TotRendVA, SUM(RiconVA) AS TotRiconVA"),
                               QStringLiteral("Rendicontato = 'S'"));
}
