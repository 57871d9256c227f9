#include "r1print/p/Sez1ActivityPageP.h"

#include "r1print/p/PFormState.h"
#include "r1print/p/Sez1RowsP.h"
#include "r1print/p/Sez1Tables.h"

#include "r1print/current/Sez1PageFlow.h"
#include "r1print/kit/R1ApprovedBudgets.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "calc/CharacteristicDeductions.h"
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

#include <algorithm>
#include <optional>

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
void bloccoContributi(StatoStampaR1P& stato, PaginaSez1& pg, qint32 idAttivita, bool approvati) {
    kl::Printer& p = kl::printer();
    const double riga = p.textHeight();
    saltoSeBloccoOltreSez1(pg, 5 * riga);
    const double y0 = p.currentY();
    // The recognised block closes with its rule to the table's end; the
    // reduced one stays in its column group.
    ColonnaContributiSez1 destra = colonnaRiconosciutoSez1P(stato);
    destra.rigaACm = std::nullopt;
    const double pubblico = sommaAziende("ContribPubblico", idAttivita, 60);
    const double privato = sommaAziende("ContribPrivato", idAttivita, 60);
    stampaBloccoContributi(stato, QStringLiteral("Contr. pubb. riconosciuto"), pubblico,
                           QStringLiteral("Contr. priv. riconosciuto"), privato, destra);
    if (approvati) {
        const double yFine = p.currentY();
        p.setCurrentY(y0);
        stampaBloccoContributi(stato, QStringLiteral("Contr. pubb. approvato"),
                               sommaAziende("ContribPubblico", idAttivita, 18),
                               QStringLiteral("Contr. priv. approvato"), sommaAziende("ContribPrivato", idAttivita, 18),
                               colonnaPreventivoSez1P(stato));
        p.setCurrentY(std::max(yFine, p.currentY()));
    }
    const double fattore = CoefficienteDecurtazioneCaratteristiche(idAttivita);
    if (fattore == 1) return;
    saltoSeBloccoOltreSez1(pg, 9 * riga);
    bloccoContributiDecurtatiSez1P(stato, fattore * pubblico, fattore * privato);
    elencoCaratteristiche(stato, idAttivita);
}

}  // namespace

void StampaSez1Attivita(StatoStampaR1P& stato, const OpzioniSez1AttivitaP& opzioni) {
    if (!stato.rsStampa) throw kl::AppError(91, kl::standardErrorDescription(91));
    const qint32 idCorso = kl::CLng(stato.rsStampa->field("IDAttivita"));
    const kl::Variant certificatoCorso = stato.rsStampa->field("Certificato");
    const bool riconosciutoVisibile = riconosciutoVisibileSez1(certificatoCorso);
    PaginaSez1 pg = paginaSez1P(stato, StampaTestataSez1Attivita);
    if (opzioni.modello) opzioni.modello(pg.modello);
    kl::Printer& p = kl::printer();
    const bool progetto = opzioni.progettoConAttivita && g_StrutturaProgetto == QLatin1String("S");

    // The page start: heading, the hours frame with its titles.
    apriPaginaSez1(stato, 0);
    const std::vector<CorsoSez1P> corsi = corsiAccorpatiSez1P(idCorso, opzioni.progettoConAttivita);
    StampaTestataSez1Attivita(stato);
    pg.modello.titoliColonne(stato, TitoliSez1::ConDurata);
    pg.y = kYInizioSez1;

    // Hours and trainees.
    righeOreSez1P(pg, corsi, EtichettaSez1P::Progr);
    bloccoAllieviSez1P(pg, corsi, EtichettaSez1P::Progr);

    // Expected value, or the hired trainees.
    QString etichettaVA = opzioni.etichettaValoreAtteso;
    if (etichettaVA.isEmpty())
        etichettaVA = g_RilevaAssunzioni == QLatin1String("S") ? QStringLiteral("Assunti") : QStringLiteral("V.A.");
    apriValoreAttesoSez1(pg, true, etichettaVA);
    pg.y = p.currentY() + 0.2 * kTwipsPerCm;
    righeValoreAttesoSez1P(pg, corsi, EtichettaSez1P::Progr);
    chiudiValoreAttesoSez1(stato);

    // Costs by macro-item, the approved ones read from the budget. The
    // current form's page also loads the course's approved budget into the
    // work table and leaves g_IdAttivita on the course.
    apriSpesaSez1(pg);
    if (opzioni.preventiviDelCorsoCaricati) CaricaPreventiviCorsoR1(stato, idCorso);
    const TotaliSpesaSez1P totali =
        righeSpesaSez1P(pg, idCorso, riconosciutoVisibile, RiconosciutoSez1P::DagliEuro,
                        progetto ? attivitaProgettoSez1P(idCorso) : QString(), opzioni.senzaApprovato);

    // The other co-financing of the course's client companies, on the line
    // after the last cost row, then the totals.
    double altroCofinanziamento = 0;
    const bool committentiPratica = opzioni.committentiDellaPratica
                                        ? gestisceCommittentiSez1(stato)
                                        : PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica);
    if (committentiPratica) {
        // A project's other co-financing is that of the activities merged
        // into it.
        const QString attivita =
            progetto ? QStringLiteral("IN (SELECT IdAttivita FROM Corsi WHERE IdCorsoPrincipale = %1)").arg(idCorso)
                     : QStringLiteral("= %1").arg(idCorso);
        auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Sum(AltroCof) AS totAltCof FROM AziendeCorsi "
                                                            "WHERE StatoAvanzamento = 60 AND IDATTIVITA ") +
                                                 attivita);
        altroCofinanziamento = CampoInNumero(rs->field(u"totAltCof"));
    }
    // On a model that keeps them whole, the other co-financing with the
    // totals, the contributions, the signatures and the officials' block
    // each go to a new sheet rather than reach its foot.
    altroCofinanziamentoETotaliSez1P(pg, totali, riconosciutoVisibile, altroCofinanziamento);

    const bool contributi = opzioni.committentiDellaPratica
                                ? committentiPratica
                                : AttivitaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), idCorso);
    if (contributi) bloccoContributi(stato, pg, idCorso, opzioni.contributiApprovati);

    // Signatures and the officials' outcome rows, one per course of the page.
    const double riga = p.textHeight();
    saltoSeBloccoOltreSez1(pg, 850.5 + 2 * riga + 567);
    StampaFirmeSoggettoAttuatore(stato.OffsetX, p.currentY() + 850.5, 567);
    saltoSeBloccoOltreSez1(pg, 1.5 * kTwipsPerCm + 100 + 3 * riga);
    apriEsitiSez1P(pg);
    for (const CorsoSez1P& c : corsiAccorpatiSez1P(idCorso, opzioni.progettoConAttivita)) {
        saltoSeFondoSez1(pg, TitoliSez1::SenzaDurata);
        cellaSez1(pg, 0.4, etichettaProgrSez1P(c.progrAccorp), true);
        p.setFontBold(false);
        stampaPuntiniEsitiSez1(pg);
        pg.y += kPassoSez1;
    }

    if (pg.modello.notaDecurtazione && RicavaDecurtazioneParametro(idCorso) == QLatin1String("S"))
        stampaNotaDecurtazioneSez1();
    chiudiFoglioSez1(pg);
}
