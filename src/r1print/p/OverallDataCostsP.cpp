#include "r1print/p/OverallDataCostsP.h"

#include "r1print/p/OverallDataPageP.h"

#include "r1print/p/PFormState.h"
#include "r1print/p/DossierFigures.h"
#include "r1print/p/Sez1RowsP.h"

#include "r1print/current/OverallDataPage.h"
#include "r1print/current/ReportedActivityChecks.h"
#include "r1print/current/Sez1PageFlow.h"
#include "r1print/kit/R1ApprovedBudgets.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"

#include "calc/DeductionApplication.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/DossierActivityPredicates.h"
#include "core/DossierMacroCourses.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

namespace {

// The dossier's courses on Corsi: group, operator, year and dossier number.
QString filtroPratica() {
    return QStringLiteral(
               "Corsi.NumPratica = %1 AND Corsi.GrupOpe = %2 AND Corsi.AnnGest = %3 AND Corsi.Operatore = "
               "%4")
        .arg(sqlTesto(g_NumPratica), sqlTesto(g_GrupOpe), sqlTesto(g_AnnGest))
        .arg(g_Operatore);
}

// The courses whose costs fill the table: the merged ones of a project
// structure, the principal ones otherwise.
QString corsiDellaTabella() { return AccorpamentoDatiComplessivi(); }

std::unique_ptr<kl::Recordset> righeApprovate(bool macrocorsi) {
    const QString corsi = corsiDellaTabella();
    if (macrocorsi && g_StrutturaProgetto == QLatin1String("S") && EsistonoMacrocorsi()) {
        // The approved items of the macro-courses by the working context's
        // macro-item mapping.
        return snapshotAperto(
            g_dbKL5500,
            QStringLiteral(
                "SELECT CdC_Ms.Cod_Gruppo_M, CdC_Ms.Cod_Spesa_M, Centri_di_Costo_Spese.Descrizione, "
                "Centri_di_Costo_Spese.Descr_Breve, Sum(Corsi_Spese_Approvate.TotEuro) AS SommaDiTot_Spesa FROM "
                "(((Corsi INNER JOIN Corsi_Spese_Approvate ON Corsi.IdAttivita = Corsi_Spese_Approvate.IdAttivita) "
                "INNER JOIN CdC_Ms ON (Corsi_Spese_Approvate.Cod_Gruppo = CdC_Ms.Cod_Gruppo) AND "
                "(Corsi_Spese_Approvate.Cod_Spesa = CdC_Ms.Cod_Spesa)) INNER JOIN Centri_di_Costo_Spese ON "
                "(CdC_Ms.Cod_Gruppo_M = Centri_di_Costo_Spese.Cod_Gruppo) AND (CdC_Ms.Cod_Spesa_M = "
                "Centri_di_Costo_Spese.Cod_Spesa)) INNER JOIN Centri_di_Costo ON Centri_di_Costo_Spese.Cod_Gruppo = "
                "Centri_di_Costo.Cod_Gruppo WHERE Corsi.NumPratica = ") +
                sqlTesto(g_NumPratica) +
                QStringLiteral(
                    " AND Corsi.TipoAttivita = 'M' AND CdC_Ms.CodDiret IN (SELECT CodDiret FROM Impostazioni) "
                    "AND CdC_Ms.AnnGest IN (SELECT AnnGest FROM Impostazioni) GROUP BY CdC_Ms.Cod_Gruppo_M, "
                    "CdC_Ms.Cod_Spesa_M, Centri_di_Costo_Spese.Descrizione, Centri_di_Costo_Spese.Descr_Breve "
                    "ORDER BY CdC_Ms.Cod_Gruppo_M, CdC_Ms.Cod_Spesa_M"));
    }
    return snapshotAperto(g_dbKL5500,
                          QStringLiteral(
                              "SELECT QryMacrovoci.Cod_Gruppo_M, QryMacrovoci.Descrizione, Sum(QryMacrovoci.Tot_Spesa) "
                              "AS SommaDiTot_Spesa FROM ") +
                              MacrovociApprovateR1(true) +
                              QStringLiteral(" INNER JOIN Corsi ON QryMacrovoci.IdAttivita = Corsi.IdAttivita WHERE ") +
                              filtroPratica() + QStringLiteral(" AND Corsi.Rendicontato = 'S' AND ") + corsi +
                              QStringLiteral(" GROUP BY QryMacrovoci.Cod_Gruppo_M, QryMacrovoci.Descrizione ORDER BY "
                                             "QryMacrovoci.Cod_Gruppo_M, QryMacrovoci.Descrizione"));
}

// The P form's approved row of a declared group without one: the
// macro-item's own description.
QString descrizioneMacrovoce(int gruppo) { return DescrizioneMacrovoce(QString::number(gruppo)); }

TotaliSpesaSez1P righeSpesa(PaginaSez1& pg, const OpzioniDatiComplessiviP& opzioni) {
    const StatoStampaR1P& s = static_cast<const StatoStampaR1P&>(pg.stato);
    using Spesa = OpzioniSpesaDatiComplessivi;
    Spesa spesa;
    spesa.approvati = [&opzioni](R1PageState&) { return righeApprovate(opzioni.macrocorsi); };
    spesa.approvatoGruppo17 = true;
    spesa.approvatoGruppo17Direttiva1 = false;
    spesa.descrizioneDelGruppo = opzioni.senzaApprovatoInBianco ? nullptr : descrizioneMacrovoce;
    spesa.approvatoVuoto = opzioni.senzaApprovatoInBianco ? QStringLiteral(" ") : QStringLiteral("   /   ");
    spesa.approvatoNullo = QStringLiteral(" ");
    // The recognised sums of the same group: by their position they would
    // pair with another group's row whenever a group has none.
    spesa.riconosciutoPerGruppo = true;
    if (s.ColonnaIIRevisioneSez1) spesa.colonnaIIRevisione = Spesa::ColonnaIIRevisione::AFineRiga;
    spesa.moduloVuotoSenzaRighe = opzioni.moduloVuotoSenzaRighe;
    spesa.colonneAncorate = ColonneSpesaSez1{s.XTotalePreventivo, s.XTotaleConsuntivo, s.XTotaleRiconosciuto};
    spesa.euroDaLire = true;
    const TotaliRigheSpesaSez1 t = righeSpesaDatiComplessivi(pg, g_Autocertificato == QLatin1String("S"), spesa);
    return TotaliSpesaSez1P{t.approvato, t.dichiarato, t.riconosciuto};
}

QString attivitaRendicontate(const QString& altro = QString()) {
    return QStringLiteral("IN (SELECT IdAttivita FROM Corsi WHERE Rendicontato = 'S' AND NumPratica = ") +
           sqlTesto(g_NumPratica) + altro + QStringLiteral(")");
}

// Whether a reported activity of the dossier has a characteristic certified
// "N" with a deduction of the dossier's province and year above 0.
bool caratteristicheRiduconoContributi() {
    auto rs = snapshotAperto(
        g_dbKL5500,
        QStringLiteral("SELECT C.IdAttivita FROM Caratteristiche AS C INNER JOIN CaratteristicheDecurtazioni AS D ON "
                       "(C.CodCaratteristica = D.CodCaratteristica AND C.CodArgomento = D.CodArgomento) WHERE "
                       "C.IdAttivita ") +
            attivitaRendicontate() + QStringLiteral(" AND D.SigProv = ") + sqlTesto(g_ProvPratica) +
            QStringLiteral(" AND C.RispostaCertificata = 'N' AND D.AnnGest = ") + sqlTesto(g_AnnGest) +
            QStringLiteral(" AND D.PercDecurtazione > 0"));
    return !rs->eof();
}

// The recognised contributions of the reported courses of the final
// report's types, each course's reduced by its deductions.
void contributiDecurtati(StatoStampaR1P& s, PaginaSez1& pg) {
    saltoSeBloccoOltreSez1(pg, 8 * kl::printer().textHeight());
    double pubblico = 0;
    double privato = 0;
    auto corsi = snapshotAperto(g_dbKL5500,
                                QStringLiteral("SELECT IdAttivita, IdCorsoPrincipale FROM Corsi WHERE Rendicontato = "
                                               "'S' AND NumPratica = ") +
                                    sqlTesto(g_NumPratica) + QStringLiteral(" AND TipoAttivita IN ") +
                                    g_TipoAttRendiconto + QStringLiteral(" ORDER BY IdAttivita"));
    for (; !corsi->eof(); corsi->moveNext()) {
        const qint32 id = kl::CLng(corsi->field(u"IdAttivita"));
        // A course without its principal course has nothing of one to
        // reduce by.
        const qint32 principale = static_cast<qint32>(CampoInNumero(corsi->field(u"IdCorsoPrincipale")));
        const QString attivita = QStringLiteral("= ") + QString::number(id);
        pubblico += ApplicaDecurtazioniImporto(sommaAziendeSez1P("ContribPubblico", 60, attivita), id, principale);
        privato += ApplicaDecurtazioniImporto(sommaAziendeSez1P("ContribPrivato", 60, attivita), id, principale);
    }
    bloccoContributiDecurtatiSez1P(s, pubblico, privato);
    kl::printer().print(QString());
}

void contributi(StatoStampaR1P& s, PaginaSez1& pg, const OpzioniDatiComplessiviP& opzioni) {
    kl::Printer& p = kl::printer();
    saltoSeBloccoOltreSez1(pg, 7 * p.textHeight());
    const double cima = p.currentY();
    const QString attivita = attivitaRendicontate();
    // The recognised block closes with its rule to the table's end.
    ColonnaContributiSez1 riconosciuti = colonnaRiconosciutoSez1P(s);
    riconosciuti.rigaACm = std::nullopt;
    stampaBloccoContributi(s, QStringLiteral("Contr. pubb. riconosciuto"),
                           sommaAziendeSez1P("ContribPubblico", 60, attivita),
                           QStringLiteral("Contr. priv. riconosciuto"),
                           sommaAziendeSez1P("ContribPrivato", 60, attivita), riconosciuti);
    if (opzioni.contributiApprovati) {
        p.setCurrentY(cima);
        stampaBloccoContributi(s, QStringLiteral("Contr. pubb. approvato"),
                               sommaAziendeSez1P("ContribPubblico", 18, attivita),
                               QStringLiteral("Contr. priv. approvato"),
                               sommaAziendeSez1P("ContribPrivato", 18, attivita), colonnaPreventivoSez1P(s));
    }
    if (opzioni.riduzioniDaCaratteristiche ? caratteristicheRiduconoContributi() : EsistonoDecurtazioni())
        contributiDecurtati(s, pg);
}

}  // namespace

void StampaSpeseDatiComplessivi(PaginaSez1& pg, const OpzioniDatiComplessiviP& opzioni) {
    StatoStampaR1P& s = static_cast<StatoStampaR1P&>(pg.stato);
    kl::Printer& p = kl::printer();
    const TotaliSpesaSez1P totali = righeSpesa(pg, opzioni);

    // The dossier's other co-financing on the line after the last cost row.
    double altroCofinanziamento = 0;
    const bool committenti = gestisceCommittentiSez1(s);
    if (committenti) {
        const QString attivita = opzioni.altroCofinanziamentoDiOgniAttivita
                                     ? QStringLiteral("IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                           sqlTesto(g_NumPratica) + QStringLiteral(")")
                                     : attivitaRendicontate();
        auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Sum(AltroCof) AS totAltCof FROM AziendeCorsi WHERE "
                                                            "StatoAvanzamento = 60 AND IDATTIVITA ") +
                                                 attivita);
        altroCofinanziamento = CampoInNumero(rs->field(u"totAltCof"));
    }
    // On a model that keeps them whole, the other co-financing with the
    // totals, the contributions and the signature blocks go to a new sheet
    // rather than reach its foot.
    altroCofinanziamentoETotaliSez1P(pg, totali,
                                     g_Autocertificato == QLatin1String("S") && !NessunaAttivitaCertificata(),
                                     altroCofinanziamento);

    // Asked again, as the page always has (unless the state keeps the
    // answer for the run).
    if (gestisceCommittentiSez1(s)) contributi(s, pg, opzioni);

    const bool revisore = g_Autocertificato == QLatin1String("S");
    const double firme = 850.5 + 2 * p.textHeight() + 567;
    saltoSeBloccoOltreSez1(pg, revisore ? 2 * firme : firme);
    StampaFirmeSoggettoAttuatore(s.OffsetX, p.currentY() + 850.5, 567);
    if (revisore) StampaFirmeRevisore(s.OffsetX, p.currentY() + 850.5, 567);
    chiudiFoglioSez1(pg);
}
