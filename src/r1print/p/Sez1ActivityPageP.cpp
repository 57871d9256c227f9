#include "r1print/p/Sez1ActivityPageP.h"

#include "r1print/p/PFormState.h"
#include "r1print/p/Sez1RowsP.h"
#include "r1print/p/Sez1Tables.h"

#include "r1print/current/Sez1PageFlow.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "calc/CharacteristicDeductions.h"
#include "calc/ParameterReductionRules.h"
#include "calc/PartialBudgets.h"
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

// The sum of a client-company amount of the activity at a stage.
double sommaAziende(const char* campo, qint32 idAttivita, int stato) {
    return sommaAziendeSez1P(campo, stato, QStringLiteral("= ") + QString::number(idAttivita));
}

// The characteristics whose reductions apply to the activity, as
// CoefficienteDecurtazioneCaratteristiche multiplies them, each as its
// description cut to 20 characters, " - ", the percentage and "/100", one a
// line at 14 cm, after an empty line. In key order, so that every print
// lists them alike.
void elencoCaratteristiche(const StatoStampaR1P& stato, qint32 idAttivita) {
    kl::Printer& p = kl::printer();
    p.print(QString());
    auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral(
                           "SELECT C.Descrizione, D.PercDecurtazione FROM Caratteristiche AS C INNER JOIN "
                           "CaratteristicheDecurtazioni AS D ON (C.CodCaratteristica = D.CodCaratteristica AND "
                           "C.CodArgomento = D.CodArgomento) WHERE C.IdAttivita = ") +
                           QString::number(idAttivita) +
                           QStringLiteral(" AND C.RispostaCertificata = 'N' AND D.SigProv = ") +
                           sqlTesto(g_ProvPratica) + QStringLiteral(" AND D.CodDiret = ") +
                           QString::number(g_CodDiret) + QStringLiteral(" AND D.AnnGest = ") + sqlTesto(g_AnnGest) +
                           QStringLiteral(" AND D.PercDecurtazione > 0 ORDER BY C.CodArgomento, C.CodCaratteristica"));
    for (; !rs->eof(); rs->moveNext()) {
        p.setCurrentX(r1X(stato, 14.0));
        p.print(CampoInStringa(rs->field(u"Descrizione"), QStringLiteral("str")).left(20) + QStringLiteral(" - ") +
                kl::CStr(rs->field(u"PercDecurtazione")) + QStringLiteral("/100"));
    }
}

// The contributions of the activity's client companies below the table:
// recognised (stage 60) on the right and, with `approvati`, approved (18)
// on the left from the same line; then, when the characteristics reduce them, the recognised
// ones reduced on the right, 5 twips lower, and the characteristics.
void bloccoContributi(const StatoStampaR1P& stato, qint32 idAttivita, bool approvati) {
    kl::Printer& p = kl::printer();
    const double y0 = p.currentY();
    const ColonnaContributiSez1 destra = colonnaRiconosciutoSez1P(stato);
    const ColonnaContributiSez1 sinistra = colonnaPreventivoSez1P(stato);
    const double pubblico = sommaAziende("ContribPubblico", idAttivita, 60);
    const double privato = sommaAziende("ContribPrivato", idAttivita, 60);
    stampaBloccoContributi(stato, QStringLiteral("Contr. pubb. riconosciuto"), pubblico,
                           QStringLiteral("Contr. priv. riconosciuto"), privato, destra);
    if (approvati) {
        p.setCurrentY(y0);
        stampaBloccoContributi(stato, QStringLiteral("Contr. pubb. approvato"),
                               sommaAziende("ContribPubblico", idAttivita, 18),
                               QStringLiteral("Contr. priv. approvato"), sommaAziende("ContribPrivato", idAttivita, 18),
                               sinistra);
    }
    const double fattore = CoefficienteDecurtazioneCaratteristiche(idAttivita);
    if (fattore == 1) return;
    stampaBloccoContributi(stato, QStringLiteral("Contr. pubb. decurtato"), fattore * pubblico,
                           QStringLiteral("Contr. priv. decurtato"), fattore * privato, destra);
    elencoCaratteristiche(stato, idAttivita);
}

}  // namespace

void StampaSez1Attivita(StatoStampaR1P& stato, const OpzioniSez1AttivitaP& opzioni) {
    if (!stato.rsStampa) throw kl::AppError(91, QStringLiteral("Object variable or With block variable not set"));
    const qint32 idCorso = kl::CLng(stato.rsStampa->field("IDAttivita"));
    const kl::Variant certificatoCorso = stato.rsStampa->field("Certificato");
    const bool riconosciutoVisibile = riconosciutoVisibileSez1(certificatoCorso);
    PaginaSez1 pg = paginaSez1P(stato, StampaTestataSez1Attivita);
    kl::Printer& p = kl::printer();

    // The page start: heading, the hours frame with its titles.
    apriPaginaSez1(stato, 0);
    const std::vector<CorsoSez1P> corsi = corsiAccorpatiSez1P(idCorso);
    StampaTestataSez1Attivita(stato);
    StampaTabellaOre(stato, true);
    pg.y = kYInizioSez1;

    // Hours and trainees.
    righeOreSez1P(pg, corsi, EtichettaSez1P::Progr);
    bloccoAllieviSez1P(pg, corsi, EtichettaSez1P::Progr);

    // Expected value, or the hired trainees.
    apriValoreAttesoSez1(pg, true,
                         g_RilevaAssunzioni == QLatin1String("S") ? QStringLiteral("Assunti") : QStringLiteral("V.A."));
    pg.y = p.currentY() + 0.2 * kTwipsPerCm;
    righeValoreAttesoSez1P(pg, corsi, EtichettaSez1P::Progr);
    chiudiValoreAttesoSez1(stato);

    // Costs by macro-item. Printing rebuilds the course's approved
    // macro-item totals (TblMaturatiParziali, TblMaturati and the closing
    // period's private contribution) and leaves g_IdAttivita on the course:
    // the approved column is read from what the rebuild leaves, so a draft
    // print changes those tables too.
    apriSpesaSez1(pg);
    if (opzioni.ricostruisciPreventivi) RicostruisciPreventiviMacrovoci(idCorso);
    const TotaliSpesaSez1P totali =
        righeSpesaSez1P(pg, idCorso, riconosciutoVisibile, RiconosciutoSez1P::DagliEuro, opzioni.senzaApprovato);

    // The other co-financing of the course's client companies, on the line
    // after the last cost row, then the totals.
    double altroCofinanziamento = 0;
    if (PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica)) {
        auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Sum(AltroCof) AS totAltCof FROM AziendeCorsi "
                                                            "WHERE StatoAvanzamento = 60 AND IDATTIVITA = %1")
                                                 .arg(idCorso));
        altroCofinanziamento = CampoInNumero(rs->field(u"totAltCof"));
        stampaAltroCofinanziamento(stato, altroCofinanziamento, stato.XTotaleRiconosciuto);
    }
    totaliSpesaSez1P(pg, totali, riconosciutoVisibile, altroCofinanziamento);

    if (AttivitaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), idCorso))
        bloccoContributi(stato, idCorso, opzioni.contributiApprovati);

    // Signatures and the officials' outcome rows, one per course of the page.
    StampaFirmeSoggettoAttuatore(stato.OffsetX, p.currentY() + 850.5, 567);
    apriEsitiSez1P(pg);
    for (const CorsoSez1P& c : corsiAccorpatiSez1P(idCorso)) {
        saltoSeFondoSez1(pg, TitoliSez1::SenzaDurata);
        cellaSez1(pg, 0.4, etichettaProgrSez1P(c.progrAccorp), true);
        p.setFontBold(false);
        stampaPuntiniEsitiSez1(pg);
        pg.y += kPassoSez1;
    }

    if (RicavaDecurtazioneParametro(idCorso) == QLatin1String("S")) stampaNotaDecurtazioneSez1();
    SaltoPagina(stato, true);
}
