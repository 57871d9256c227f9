#include "r1print/current/OverallDataPage.h"

#include "r1print/current/ReportedActivityChecks.h"
#include "r1print/current/Sez1PageFlow.h"
#include "r1print/kit/R1ApprovedBudgets.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1PageState.h"
#include "r1print/kit/R1Printer.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "calc/DeductionApplication.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/DossierActivityPredicates.h"
#include "core/DossierMacroCourses.h"
#include "core/FieldProcedures.h"
#include "core/RecordLines.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

namespace {

const QString kCinque = QString(5, QLatin1Char(' '));

QString pratica() { return QStringLiteral("Corsi.NumPratica = ") + sqlTesto(g_NumPratica); }

QString operatoreEPratica() {
    return QStringLiteral("Corsi.GrupOpe = %1 AND Corsi.Operatore = %2 AND Corsi.AnnGest = %3 AND ")
               .arg(sqlTesto(g_GrupOpe))
               .arg(g_Operatore)
               .arg(sqlTesto(g_AnnGest)) +
           pratica();
}

QString tipiRendiconto() { return QStringLiteral("Corsi.TipoAttivita IN ") + g_TipoAttRendiconto; }

const kl::Recordset& totale(const std::unique_ptr<kl::Recordset>& rs) {
    if (!rs) throw kl::AppError(91, kl::standardErrorDescription(91));
    return *rs;
}

}  // namespace

void StampaTitoloDatiComplessivi(const R1PageState& stato) {
    StampaTitoloSez1(stato, QStringLiteral("DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE"));
}

namespace {

double oreApprovate() {
    QString filtro;
    if (g_CodDiret == 13)
        filtro = pratica() + QStringLiteral(" AND Corsi.IdAttivita = Corsi.IdCorsoPrincipale");
    else if (EsistonoMacrocorsi())
        filtro = pratica() + QStringLiteral(" AND Corsi.TipoAttivita = 'M'");
    else if (g_StrutturaProgetto == QLatin1String("S"))
        filtro = operatoreEPratica() + QStringLiteral(" AND Corsi.Rendicontato = 'S' AND ") + tipiRendiconto();
    else if (DirettivaL2OperazioniP())
        filtro = pratica() + QStringLiteral(" AND Corsi.TipoAttivita = 'C'");
    else
        filtro = operatoreEPratica() + QStringLiteral(" AND Corsi.Rendicontato = 'S' AND Corsi.TipoAttivita = 'C'");
    auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Sum(OreTeoria), Sum(OrePratica), Sum(OreStage) FROM "
                                                        "Corsi WHERE ") +
                                             filtro);
    double ore = 0;
    for (int i = 0; i < 3; ++i) ore += kl::roundHalfEven(CampoInNumero(rs->field(i)));
    return ore;
}

kl::Variant allieviApprovati() {
    QString filtro;
    if (EsistonoMacrocorsi())
        filtro = pratica() + QStringLiteral(" AND Corsi.TipoAttivita = 'M'");
    else if (g_CodDiret == 13)
        filtro = pratica() + QStringLiteral(" AND Corsi.ModuloApprendistato = 'N'");
    else if (!DirettivaL2OperazioniP())
        filtro = pratica() + QStringLiteral(" AND ") + tipiRendiconto();
    else
        filtro = pratica() + QStringLiteral(" AND Corsi.TipoAttivita = 'C'");
    return snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Sum(AllieviPrevisti) FROM Corsi WHERE ") + filtro)
        ->field(0);
}

}  // namespace

void StampaOreDatiComplessivi(PaginaSez1& pg, bool visibile, const std::function<void()>& primaColonna) {
    const R1PageState& stato = pg.stato;
    primaColonna();
    const kl::Variant dichiarate = totale(stato.rsStampa).field(0);
    cellaSez1(pg, 13.0, dichiarate.isNull() ? kCinque : numeroSez1(dichiarate, 5));
    const kl::Variant riconosciute = totale(stato.rsOreRiconosciute).field(0);
    if (!visibile || riconosciute.isNull())
        cellaSez1(pg, 14.2, QString(25, QLatin1Char(' ')) + QStringLiteral("....."), true);
    else
        cellaSez1(pg, 18.3, numeroSez1(riconosciute, 5), true);
}

void StampaAllieviDatiComplessivi(PaginaSez1& pg, bool visibile, const std::function<void()>& primaColonna) {
    const R1PageState& stato = pg.stato;
    const double y0 = apriAllieviSez1(pg);

    primaColonna();
    const kl::Recordset& rendicontati = totale(stato.rsAllieviRendicontati);
    const kl::Variant maschi = rendicontati.field(2);
    const kl::Variant femmine = rendicontati.field(3);
    const bool nessuna = NessunaAttivitaRendicontata();
    double totaleAllievi = 0;
    if (maschi.isNull()) {
        cellaSez1(pg, 9.4, kCinque);
    } else {
        cellaSez1(pg, 9.4, nessuna ? kCinque : numeroSez1(maschi, 5));
        totaleAllievi = CampoInNumero(maschi);
    }
    if (femmine.isNull()) {
        cellaSez1(pg, 11.1, kCinque);
    } else {
        cellaSez1(pg, 11.1, nessuna ? kCinque : numeroSez1(femmine, 5));
        totaleAllievi += CampoInNumero(femmine);
    }
    cellaSez1(pg, 13.0, totaleAllievi > 0 ? numeroSez1(kl::Variant(totaleAllievi), 5) : kCinque);
    if (!visibile) {
        cellaSez1(pg, 14.9, QStringLiteral("....."));
        cellaSez1(pg, 16.4, QStringLiteral(" ....."));
        cellaSez1(pg, 18.4, QStringLiteral("....."), true);
    } else {
        const kl::Recordset& riconosciuti = totale(stato.rsAllieviRiconosciuti);
        const kl::Variant rm = riconosciuti.field(0);
        const kl::Variant rf = riconosciuti.field(1);
        if (rm.isNull()) {
            cellaSez1(pg, 14.9, QStringLiteral("....."));
        } else {
            cellaSez1(pg, 14.8, numeroSez1(rm, 5));
            totaleAllievi = CampoInNumero(rm);
        }
        if (rf.isNull()) {
            cellaSez1(pg, 16.4, QStringLiteral(" ....."));
        } else {
            cellaSez1(pg, 16.7, numeroSez1(rf, 5));
            totaleAllievi += CampoInNumero(rf);
        }
        if (!rm.isNull() && !rf.isNull())
            cellaSez1(pg, 17.9, numeroSez1(kl::Variant(totaleAllievi), 5), true);
        else
            cellaSez1(pg, 18.4, QStringLiteral("....."), true);
    }
    chiudiAllieviSez1(stato, y0);
}

void StampaValoreAttesoDatiComplessivi(PaginaSez1& pg, bool valoreAttesoL2) {
    R1PageState& stato = pg.stato;
    apriValoreAttesoSez1(pg, false);
    const QString approvato = stato.TotValoreAtteso < 0 ? QStringLiteral("Diverso per centro di costo")
                              : valoreAttesoL2 && DirettivaL2OperazioniP()
                                  ? QString()
                                  : kl::CStr(kl::Variant(stato.TotValoreAtteso));
    const bool rileva = g_RilevaAssunzioni == QLatin1String("S");
    const kl::Recordset& va = totale(stato.rsTotaliVA);
    const QString dichiarato = rileva ? CampoInStringa(va.field("TotRendVA"), QStringLiteral("str")) : kPuntiniVASez1;
    const kl::Variant riconVA = va.field("TotRiconVA");
    const QString riconosciuto =
        g_Autocertificato == QLatin1String("S") && rileva && !riconVA.isNull() ? kl::CStr(riconVA) : kPuntiniVASez1;
    cellaAncorataSez1(pg, stato.PosXTotPreventivo, approvato);
    cellaAncorataSez1(pg, stato.PosXTotConsuntivo, dichiarato);
    cellaAncorataSez1(pg, stato.PosXTotRiconosciuto, riconosciuto, true);
    chiudiValoreAttesoSez1(stato);
    AggiornaAvanzamento(stato, 50);
}

namespace {

// The structure's choice of rows; any other structure ends the program.
// The private contribution's approved row is read where the form prints it
// (`conContributoPrivato`).
QString queryApprovati(bool deiMacrocorsi, bool conContributoPrivato) {
    const bool l2 = deiMacrocorsi && DirettivaL2OperazioniP();
    if (deiMacrocorsi && (g_StrutturaProgetto == QLatin1String("S") || l2) && EsistonoMacrocorsi()) {
        return QStringLiteral(
                   "SELECT CdC_Ms.Cod_Gruppo_M, CdC_Ms.Cod_Spesa_M, Centri_di_Costo_Spese.Descrizione, "
                   "Centri_di_Costo_Spese.Descr_Breve, Sum(Corsi_Spese_Approvate.TotEuro) AS SommaDiTot_Spesa FROM "
                   "((((Corsi_Spese_Approvate INNER JOIN Corsi ON Corsi_Spese_Approvate.IdAttivita = Corsi.IdAttivita) "
                   "INNER JOIN CdC_Ms ON (Corsi_Spese_Approvate.Cod_Gruppo = CdC_Ms.Cod_Gruppo) AND "
                   "(Corsi_Spese_Approvate.Cod_Spesa = CdC_Ms.Cod_Spesa)) INNER JOIN Centri_di_Costo_Spese ON "
                   "(CdC_Ms.Cod_Gruppo_M = Centri_di_Costo_Spese.Cod_Gruppo) AND (CdC_Ms.Cod_Spesa_M = "
                   "Centri_di_Costo_Spese.Cod_Spesa)) INNER JOIN Centri_di_Costo ON Centri_di_Costo_Spese.Cod_Gruppo = "
                   "Centri_di_Costo.Cod_Gruppo) INNER JOIN Impostazioni ON (CdC_Ms.CodDiret = Impostazioni.CodDiret) "
                   "AND (CdC_Ms.AnnGest = Impostazioni.AnnGest) WHERE Corsi.TipoAttivita = 'M' AND ") +
               pratica() +
               QStringLiteral(" AND Impostazioni.GrupOpe = %1 AND Impostazioni.Operatore = %2")
                   .arg(sqlTesto(g_GrupOpe))
                   .arg(g_Operatore) +
               QStringLiteral(
                   " GROUP BY CdC_Ms.Cod_Gruppo_M, CdC_Ms.Cod_Spesa_M, Centri_di_Costo_Spese.Descrizione, "
                   "Centri_di_Costo_Spese.Descr_Breve ORDER BY CdC_Ms.Cod_Gruppo_M, CdC_Ms.Cod_Spesa_M");
    }
    QString accorp;
    if (g_StrutturaProgetto == QLatin1String("S") || l2)
        accorp = QStringLiteral("Corsi.ProgrAccorp > 0");
    else if (g_StrutturaProgetto == QLatin1String("N"))
        accorp = QStringLiteral("Corsi.ProgrAccorp = 0");
    else
        strutturaDirettivaNonGestita();
    return QStringLiteral(
               "SELECT QryMacrovoci.Cod_Gruppo_M, QryMacrovoci.Descrizione, Sum(QryMacrovoci.Tot_Spesa) AS "
               "SommaDiTot_Spesa FROM ") +
           MacrovociApprovateR1(conContributoPrivato) +
           QStringLiteral(
               " INNER JOIN Corsi ON QryMacrovoci.IdAttivita = "
               "Corsi.IdAttivita WHERE ") +
           operatoreEPratica() + QStringLiteral(" AND Corsi.Rendicontato = 'S' AND ") + accorp +
           QStringLiteral(
               " GROUP BY QryMacrovoci.Cod_Gruppo_M, QryMacrovoci.Descrizione ORDER BY "
               "QryMacrovoci.Cod_Gruppo_M");
}

}  // namespace

QString AccorpamentoDatiComplessivi() {
    if (g_StrutturaProgetto == QLatin1String("S")) return QStringLiteral("Corsi.ProgrAccorp > 0");
    if (g_StrutturaProgetto == QLatin1String("N")) return QStringLiteral("Corsi.ProgrAccorp = 0");
    strutturaDirettivaNonGestita();
}

QString QueryImportiDatiComplessivi(const QString& tabella, const QString& condizione) {
    return QStringLiteral(
               "SELECT %1.Cod_Gruppo_M, Sum(%1.Totale_Spesa) AS SommaDiTotale_Spesa, "
               "Sum(%1.Totale_Spesa_Euro) AS SommaDiTotale_Spesa_Euro FROM %1 INNER JOIN Corsi ON "
               "%1.IdAttivita = Corsi.IdAttivita WHERE ")
               .arg(tabella) +
           operatoreEPratica() + QStringLiteral(" AND ") + condizione + QStringLiteral(" AND ") +
           AccorpamentoDatiComplessivi() +
           QStringLiteral(" GROUP BY %1.Cod_Gruppo_M ORDER BY %1.Cod_Gruppo_M").arg(tabella);
}

bool GruppoConcorreCalcolo(int gruppo) {
    auto rs =
        snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Concorre_Calcolo FROM Centri_di_Costo WHERE Cod_Gruppo = %1")
                                       .arg(gruppo));
    return !rs->eof() && CampoInStringa(rs->field(0), QStringLiteral("str")) == QLatin1String("S");
}

namespace {}  // namespace

QString DescrizioneMacrovoceDatiComplessivi(int gruppo) {
    auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Descrizione FROM Centri_di_Costo_Spese WHERE "
                                                        "Cod_Gruppo = %1 ORDER BY Cod_Spesa")
                                             .arg(gruppo));
    return rs->eof() ? QString() : CampoInStringa(rs->field(0), QStringLiteral("str"));
}

namespace {

using Opzioni = OpzioniSpesaDatiComplessivi;

// A declared or recognised sum's cell, its figure as printed added to
// `totale` when the group counts in the totals.
QString cellaSomma(const PaginaSez1& pg, const Opzioni& opzioni, const kl::Recordset& riga, double& totale) {
    const kl::Variant lire = riga.field("SommaDiTotale_Spesa");
    const kl::Variant euro = riga.field("SommaDiTotale_Spesa_Euro");
    if (lire.isNull() || (pg.modello.importoVuotoSeEuroNull && euro.isNull()))
        return cellaSpesaSez1(opzioni.colonneAncorate, QStringLiteral(" "));
    const double valore = euro.isNull() && opzioni.euroDaLire ? euroDaLire(CampoInNumero(lire)) : CampoInNumero(euro);
    const ImportoStampato importo = importoStampato(valore, QStringLiteral("#,##0.00"));
    if (GruppoConcorreCalcolo(static_cast<int>(CampoInNumero(riga.field("Cod_Gruppo_M"))))) totale += importo.valore;
    return cellaSpesaSez1(opzioni.colonneAncorate, importo.testo);
}

}  // namespace

TotaliRigheSpesaSez1 righeSpesaDatiComplessivi(PaginaSez1& pg, bool visibile, const Opzioni& opzioni) {
    using Colonne = ColonneSpesaSez1;
    using ColonnaII = Opzioni::ColonnaIIRevisione;
    const R1PageState& stato = pg.stato;
    kl::Printer& p = kl::printer();
    TotaliRigheSpesaSez1 totali;
    pg.y = p.currentY() + 0.2 * kTwipsPerCm;
    if (opzioni.moduloVuotoSenzaRighe && stato.StampaBozza && g_StampaModuloVuoto) return totali;
    std::unique_ptr<kl::Recordset> approvati;
    if (opzioni.approvati) {
        approvati = opzioni.approvati(pg.stato);
    } else {
        approvati =
            snapshotAperto(g_dbKL5500, queryApprovati(opzioni.approvatiDeiMacrocorsi, opzioni.approvatoGruppo17));
    }
    auto dichiarati =
        snapshotAperto(g_dbKL5500, QueryImportiDatiComplessivi(QStringLiteral("Consuntivi"),
                                                               QStringLiteral("Corsi.Rendicontato = 'S'")));
    auto riconosciuti =
        snapshotAperto(g_dbKL5500, QueryImportiDatiComplessivi(QStringLiteral("Riconosciuti"),
                                                               QStringLiteral("Corsi.Certificato = 'S'")));
    const QString approvato17 =
        opzioni.colonneAncorate ? QStringLiteral(" approvato ") : CompletaConSpazi(QStringLiteral(" approvato "), 18);
    for (; !dichiarati->eof(); dichiarati->moveNext()) {
        saltoSeFondoSez1(pg, TitoliSez1::SenzaDurata);
        const int gruppo = static_cast<int>(CampoInNumero(dichiarati->field("Cod_Gruppo_M")));
        const bool trovato = cercaGruppoSez1(*approvati, gruppo);
        // A group without its approved row names itself where the form says.
        QString descrizione;
        if (!trovato && opzioni.descrizioneDelGruppo) descrizione = opzioni.descrizioneDelGruppo(gruppo);
        QString preventivo = opzioni.approvatoVuoto;
        if (trovato) {
            descrizione = CampoInStringa(approvati->field("Descrizione"), QStringLiteral("str"));
            const kl::Variant somma = approvati->field("SommaDiTot_Spesa");
            if (somma.isNull()) {
                preventivo = opzioni.approvatoNullo.value_or(opzioni.approvatoVuoto);
            } else if (opzioni.approvatoGruppo17 && gruppo == 17 &&
                       (g_CodDiret != 1 || !opzioni.approvatoGruppo17Direttiva1)) {
                preventivo = approvato17;
            } else {
                const ImportoStampato importo = importoStampato(CampoInNumero(somma), QStringLiteral("###,##0.00"));
                totali.approvato += importo.valore;
                preventivo = cellaSpesaSez1(opzioni.colonneAncorate, importo.testo);
            }
        }
        cellaSez1(pg, 0.7, descrizione.left(20), true);
        const bool dopoApprovato = opzioni.colonnaIIRevisione == ColonnaII::DopoApprovato;
        cellaColonnaSpesaSez1(pg, opzioni.colonneAncorate, &Colonne::approvato, 4.8, preventivo, !dopoApprovato);
        if (dopoApprovato) cellaSez1(pg, 23.5, QStringLiteral("............"), true);
        cellaColonnaSpesaSez1(pg, opzioni.colonneAncorate, &Colonne::dichiarato, 10.5,
                              cellaSomma(pg, opzioni, *dichiarati, totali.dichiarato), true);
        // The recognised row of the same group where the form looks for it,
        // else the next one, walked in step.
        const bool conRiconosciuto =
            opzioni.riconosciutoPerGruppo ? cercaGruppoSez1(*riconosciuti, gruppo) : !riconosciuti->eof();
        const bool aFineRiga = opzioni.colonnaIIRevisione == ColonnaII::AFineRiga;
        if (!visibile || !conRiconosciuto || riconosciuti->field("SommaDiTotale_Spesa").isNull())
            cellaColonnaSpesaSez1(pg, opzioni.colonneAncorate, &Colonne::riconosciuto, 15.5, kPuntiniSpesaSez1,
                                  !aFineRiga);
        else
            cellaColonnaSpesaSez1(pg, opzioni.colonneAncorate, &Colonne::riconosciuto, 16.2,
                                  cellaSomma(pg, opzioni, *riconosciuti, totali.riconosciuto), !aFineRiga);
        if (aFineRiga) cellaSez1(pg, 23.5, QStringLiteral("............"), true);
        pg.y += kPassoSez1;
        if (!opzioni.riconosciutoPerGruppo && !riconosciuti->eof()) riconosciuti->moveNext();
    }
    return totali;
}

void StampaSpesaDatiComplessivi(PaginaSez1& pg, bool visibile, const OpzioniSpesaDatiComplessivi& opzioni) {
    const R1PageState& stato = pg.stato;
    kl::Printer& p = kl::printer();
    apriSpesaSez1(pg);
    const TotaliRigheSpesaSez1 totali = righeSpesaDatiComplessivi(pg, visibile, opzioni);
    const double totApprovato = totali.approvato;
    const double totDichiarato = totali.dichiarato;
    const double totRiconosciuto = totali.riconosciuto;

    double altroCofinanziamento = 0;
    if (gestisceCommittentiSez1(pg.stato))
        altroCofinanziamento = CampoInNumero(
            snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Sum(AltroCof) FROM AziendeCorsi WHERE "
                                                      "StatoAvanzamento = 60 AND IDATTIVITA IN (SELECT IdAttivita "
                                                      "FROM Corsi WHERE ") +
                                           pratica() + QStringLiteral(")"))
                ->field(0));
    // A model that keeps the blocks below the table whole moves the totals
    // row, with the co-financing line above it, to a new sheet as a row.
    if (pg.modello.blocchiInteriNelFoglio && saltoSeFondoSez1(pg, TitoliSez1::SenzaDurata)) {
        p.setCurrentY(kYInizioSez1);
        if (altroCofinanziamento != 0) pg.y += kPassoSez1;
    }
    stampaAltroCofinanziamento(stato, altroCofinanziamento);

    stampaTotaliSpesaSez1(pg, totApprovato, totDichiarato, totRiconosciuto, visibile && !NessunaAttivitaCertificata());
}

namespace {

double sommaContributo(const QString& campo, const QString& attivita) {
    const kl::Variant somma =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral("SELECT Sum(") + campo +
                           QStringLiteral(") FROM AziendeCorsi WHERE StatoAvanzamento = 60 AND IDATTIVITA ") + attivita)
            ->field(0);
    return CampoInStringa(somma, QStringLiteral("str")).isEmpty() ? 0 : CampoInNumero(somma);
}

}  // namespace

void StampaContributiDatiComplessivi(const R1PageState& stato) {
    if (!PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica)) return;
    const QString rendicontati = QStringLiteral("IN (SELECT IdAttivita FROM Corsi WHERE ") + pratica() +
                                 QStringLiteral(" AND Corsi.Rendicontato = 'S')");
    stampaBloccoContributi(stato, QStringLiteral("Contr. pubb. riconosciuto"),
                           sommaContributo(QStringLiteral("ContribPubblico"), rendicontati),
                           QStringLiteral("Contr. priv. riconosciuto"),
                           sommaContributo(QStringLiteral("ContribPrivato"), rendicontati));
    if (!EsistonoDecurtazioni()) return;
    double pubblico = 0;
    double privato = 0;
    auto corsi = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT IdAttivita, IdCorsoPrincipale FROM Corsi WHERE ") +
                                                pratica() + QStringLiteral(" AND Corsi.Rendicontato = 'S' AND ") +
                                                tipiRendiconto());
    for (; !corsi->eof(); corsi->moveNext()) {
        const qint32 id = static_cast<qint32>(CampoInNumero(corsi->field(0)));
        const qint32 principale = static_cast<qint32>(CampoInNumero(corsi->field(1)));
        const QString attivita = QStringLiteral("= ") + QString::number(id);
        pubblico +=
            ApplicaDecurtazioniImporto(sommaContributo(QStringLiteral("ContribPubblico"), attivita), id, principale);
        privato +=
            ApplicaDecurtazioniImporto(sommaContributo(QStringLiteral("ContribPrivato"), attivita), id, principale);
    }
    stampaBloccoContributi(stato, QStringLiteral("Contr. pubb. decurtato"), pubblico,
                           QStringLiteral("Contr. priv. decurtato"), privato);
    kl::printer().print(QString());
}

void StampaDatiComplessivi(R1PageState& stato) {
    kl::Printer& p = kl::printer();
    apriPaginaSez1(stato, -113.4);
    StampaTitoloDatiComplessivi(stato);
    StampaTitoliColonneSez1(stato, true);
    PaginaSez1 pg{stato, StampaTitoloDatiComplessivi, 0, {}};
    pg.y = kYInizioSez1;
    const bool visibile = g_Autocertificato == QLatin1String("S");

    StampaOreDatiComplessivi(pg, visibile, [&pg] {
        cellaAncorataSez1(pg, pg.stato.PosXTotPreventivo, kl::CStr(kl::Variant(oreApprovate())));
    });
    StampaAllieviDatiComplessivi(pg, visibile, [&pg] {
        const kl::Variant approvati = allieviApprovati();
        cellaAncorataSez1(pg, pg.stato.PosXTotPreventivo,
                          approvati.isNull() ? QStringLiteral("---") : kl::CStr(approvati));
    });
    StampaValoreAttesoDatiComplessivi(pg, true);
    StampaSpesaDatiComplessivi(pg, visibile);
    StampaContributiDatiComplessivi(stato);

    StampaFirmeSoggettoAttuatore(stato.OffsetX, p.currentY() + 850.5, 567);
    if (visibile) StampaFirmeRevisore(stato.OffsetX, p.currentY() + 850.5, 567);
    SaltoPagina(stato, false);
}
