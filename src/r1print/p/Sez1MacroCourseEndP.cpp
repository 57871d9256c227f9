#include "r1print/p/Sez1MacroCourseEndP.h"

#include "r1print/p/PFormState.h"
#include "r1print/p/Sez1MacroCourseRowsP.h"

#include "r1print/current/Sez1PageFlow.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"

#include "calc/CharacteristicDeductions.h"
#include "calc/DeductionApplication.h"
#include "calc/ParameterReductionRules.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

namespace {

qint32 idRiga(const kl::Recordset& rs) { return kl::CLng(rs.field(u"IDAttivita")); }

qint32 idProgetto(const StatoStampaR1P& stato) { return idRiga(rigaDelTipoP(stato, QStringLiteral("P"))); }

// A block that would start at or below the page-break line goes to a new
// sheet; the printer then stands on its first row.
void bloccoNelFoglio(PaginaSez1& pagina, double scarto = 0) { saltoSeBloccoOltreSez1(pagina, scarto); }

// The characteristics of the page's courses, reported or not, certified
// "N" with a reduction of the dossier's province and year above 0, one a
// line at 14 cm: the description cut to 20 characters, " - ", the
// percentage and "/100"; a characteristic once per course that has it.
void elencoCaratteristiche(PaginaSez1& pagina, qint32 id, const QString& tipo) {
    kl::Printer& p = kl::printer();
    auto rs = snapshotAperto(
        g_dbKL5500,
        QStringLiteral("SELECT Caratteristiche.Descrizione, CaratteristicheDecurtazioni.PercDecurtazione FROM "
                       "Caratteristiche INNER JOIN CaratteristicheDecurtazioni ON (Caratteristiche.CodCaratteristica "
                       "= CaratteristicheDecurtazioni.CodCaratteristica) AND (Caratteristiche.CodArgomento = "
                       "CaratteristicheDecurtazioni.CodArgomento) WHERE Caratteristiche.IdAttivita IN (SELECT "
                       "IdAttivita FROM Corsi WHERE ") +
            corsiDelTipoP(tipo, id, false) + QStringLiteral(") AND CaratteristicheDecurtazioni.SigProv = ") +
            sqlTesto(g_ProvPratica) +
            QStringLiteral(
                " AND Caratteristiche.RispostaCertificata = 'N' AND CaratteristicheDecurtazioni.AnnGest = ") +
            sqlTesto(g_AnnGest) +
            QStringLiteral(" AND CaratteristicheDecurtazioni.PercDecurtazione > 0 ORDER BY Caratteristiche.IdAttivita, "
                           "Caratteristiche.CodCaratteristica, Caratteristiche.CodArgomento"));
    for (; !rs->eof(); rs->moveNext()) {
        bloccoNelFoglio(pagina);
        p.setCurrentX(r1X(pagina.stato, 14.0));
        p.print(testoSez1P(rs->field(u"Descrizione")).left(20) + QStringLiteral(" - ") +
                kl::CStr(rs->field(u"PercDecurtazione")) + QStringLiteral("/100"));
    }
}

// The contributions recognised and, when the reductions lower the public
// one, the reduced ones, the characteristics and the trainee-hours
// deduction.
void bloccoContributi(PaginaSez1& pagina, qint32 id, const QString& tipo) {
    const auto& stato = static_cast<const StatoStampaR1P&>(pagina.stato);
    kl::Printer& p = kl::printer();
    const ColonnaContributiSez1 colonna = colonnaRiconosciutoSez1P(stato);
    const QString rendicontati =
        QStringLiteral("IN (SELECT IdAttivita FROM Corsi WHERE ") + corsiDelTipoP(tipo, id, true) + QStringLiteral(")");
    const double pubblico = sommaAziendeSez1P("ContribPubblico", 60, rendicontati);
    const double privato = sommaAziendeSez1P("ContribPrivato", 60, rendicontati);
    bloccoNelFoglio(pagina);
    stampaBloccoContributi(stato, QStringLiteral("Contr. pubb. riconosciuto"), pubblico,
                           QStringLiteral("Contr. priv. riconosciuto"), privato, colonna);

    if (g_DecurtazioneAllievi && CalcolaMonteOre(idProgetto(stato)) == QLatin1String("NON DETERMINABILE")) return;
    const double pieno = SommaContributiAziende(stato, tipo, QStringLiteral("ContribPubblico"), false);
    const double pubblicoRidotto = SommaContributiAziende(stato, tipo, QStringLiteral("ContribPubblico"), true);
    const double privatoRidotto = SommaContributiAziende(stato, tipo, QStringLiteral("ContribPrivato"), true);
    if (!(pieno > pubblicoRidotto)) return;
    bloccoNelFoglio(pagina);
    stampaBloccoContributi(stato, QStringLiteral("Contr. pubb. decurtato"), pubblicoRidotto,
                           QStringLiteral("Contr. priv. decurtato"), privatoRidotto, colonna);
    p.print(QString());
    elencoCaratteristiche(pagina, id, tipo);
    if (!g_DecurtazioneAllievi) return;
    g_RapportoMonteOre = DecurtazioneAllieviMacrocorso(idProgetto(stato)) * 100;
    if (g_RapportoMonteOre > 0) {
        bloccoNelFoglio(pagina);
        p.setCurrentX(0);
        p.print(QStringLiteral("Decurtazione per diminuzione Monte Ore Allievi     ") +
                kl::CStr(kl::Variant(g_RapportoMonteOre)) + QStringLiteral("%"));
    }
}

}  // namespace

double SommaContributiAziende(const StatoStampaR1P& stato, const QString& TipoAttivita, const QString& colonna,
                              bool riduzioni) {
    const double allievi = g_DecurtazioneAllievi ? DecurtazioneAllieviMacrocorso(idProgetto(stato)) : 0;
    const qint32 id = idRiga(rigaDelTipoP(stato, TipoAttivita));
    QString corsi = QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + corsiDelTipoP(TipoAttivita, id, true);
    if (TipoAttivita != QLatin1String("C")) corsi += QStringLiteral(" ORDER BY IdAttivita");
    auto rs = snapshotAperto(g_dbKL5500, corsi);
    double totale = 0;
    for (; !rs->eof(); rs->moveNext()) {
        const qint32 corso = idRiga(*rs);
        const double fattore = CoefficienteDecurtazioneCaratteristiche(corso);
        auto somma = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Sum(%1) AS CRid FROM AziendeCorsi WHERE "
                                                               "StatoAvanzamento = 60 AND IdAttivita = %2")
                                                    .arg(colonna == QLatin1String("ContribPrivato")
                                                             ? QStringLiteral("ContribPrivato")
                                                             : QStringLiteral("ContribPubblico"))
                                                    .arg(corso));
        const kl::Variant crid = somma->field(u"CRid");
        if (testoSez1P(crid).isEmpty()) continue;
        const double s = CampoInNumero(crid);
        totale = riduzioni ? ((totale + s) - (s - fattore * s)) - allievi * (fattore * s) : totale + s;
    }
    return totale;
}

void ChiudiPaginaSez1Macrocorso(PaginaSez1& pagina, qint32 IdAttivita, const QString& TipoAttivita,
                                const TotaliSpesaSez1P& totali, bool riconosciutoVisibile) {
    auto& stato = static_cast<StatoStampaR1P&>(pagina.stato);
    kl::Printer& p = kl::printer();
    const bool committenti = AttivitaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), IdAttivita);

    // The other co-financing on the line after the last expense line, then
    // the totals row on the running line.
    if (saltoSeFondoSez1(pagina, TitoliSez1::SenzaDurata))
        p.setCurrentY(kYInizioSez1);
    else
        bloccoNelFoglio(pagina);
    double altroCofinanziamento = 0;
    if (committenti) {
        altroCofinanziamento =
            sommaAziendeSez1P("AltroCof", 60,
                              QStringLiteral("IN (SELECT IdAttivita FROM Corsi WHERE ") +
                                  corsiDelTipoP(TipoAttivita, IdAttivita, true) + QStringLiteral(")"));
        stampaAltroCofinanziamento(stato, altroCofinanziamento, stato.XTotaleRiconosciuto);
        // On a new sheet the line stands on the first row: the totals go
        // below it.
        if (pagina.y < p.currentY()) pagina.y = p.currentY();
    }
    totaliSpesaSez1P(pagina, totali, riconosciutoVisibile, altroCofinanziamento);

    if (AttivitaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), IdAttivita))
        bloccoContributi(pagina, IdAttivita, TipoAttivita);

    // The signatures, the officials' area and its outcome headings.
    bloccoNelFoglio(pagina, 850.5);
    StampaFirmeSoggettoAttuatore(stato.OffsetX, p.currentY() + 850.5, 567);
    bloccoNelFoglio(pagina, 396.9);
    apriSpazioFunzionariSez1(pagina);
    stampaTitoliEsitiSez1(pagina);

    if (RicavaDecurtazioneParametro(IdAttivita) == QLatin1String("S")) {
        bloccoNelFoglio(pagina);
        stampaNotaDecurtazioneSez1();
    }
    SaltoPagina(stato, true);
}
