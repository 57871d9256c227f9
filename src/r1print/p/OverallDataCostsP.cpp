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

const QString kEuroSpese = QStringLiteral("E.  ");

QString testoCampo(const kl::Variant& v) { return CampoInStringa(v, QStringLiteral("str")); }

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

std::unique_ptr<kl::Recordset> righeApprovate(R1PageState& stato, bool macrocorsi) {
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
    RicostruisciPreventiviPratica(stato);
    return snapshotAperto(g_dbKL5500,
                          QStringLiteral(
                              "SELECT QryMacrovoci.Cod_Gruppo_M, QryMacrovoci.Descrizione, Sum(QryMacrovoci.Tot_Spesa) "
                              "AS SommaDiTot_Spesa FROM QryMacrovoci INNER JOIN Corsi ON QryMacrovoci.IdAttivita = "
                              "Corsi.IdAttivita WHERE ") +
                              filtroPratica() + QStringLiteral(" AND Corsi.Rendicontato = 'S' AND ") + corsi +
                              QStringLiteral(" GROUP BY QryMacrovoci.Cod_Gruppo_M, QryMacrovoci.Descrizione ORDER BY "
                                             "QryMacrovoci.Cod_Gruppo_M, QryMacrovoci.Descrizione"));
}

// The declared (Consuntivi, reported courses) or recognised (Riconosciuti,
// certified courses) sums by macro-item group, in group order.
std::unique_ptr<kl::Recordset> righeImporti(const char* tabella, const char* condizione) {
    const QString corsi = corsiDellaTabella();
    return snapshotAperto(g_dbKL5500,
                          QStringLiteral("SELECT %1.Cod_Gruppo_M, Sum(%1.Totale_Spesa) AS SommaDiTotale_Spesa, "
                                         "Sum(%1.Totale_Spesa_Euro) AS SommaDiTotale_Spesa_Euro FROM %1 INNER JOIN "
                                         "Corsi ON %1.IdAttivita = Corsi.IdAttivita WHERE ")
                                  .arg(QLatin1String(tabella)) +
                              filtroPratica() + QStringLiteral(" AND Corsi.%1 AND ").arg(QLatin1String(condizione)) +
                              corsi +
                              QStringLiteral(" GROUP BY %1.Cod_Gruppo_M ORDER BY %1.Cod_Gruppo_M")
                                  .arg(QLatin1String(tabella)));
}

int gruppo(const kl::Recordset& rs) { return static_cast<int>(CampoInNumero(rs.field(u"Cod_Gruppo_M"))); }

// Whether a macro-item group counts in the declared and recognised totals:
// its Centri_di_Costo row says "S"; a group without a row does not count.
bool conta(int codice) {
    auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Concorre_Calcolo FROM Centri_di_Costo WHERE "
                                                        "Cod_Gruppo = %1")
                                             .arg(codice));
    return !rs->eof() && testoCampo(rs->field(0)) == QLatin1String("S");
}

// The euro of a group's sums: its euro sum, or the euro of its lire when
// that is Null.
double euro(const kl::Recordset& rs) {
    const kl::Variant e = rs.field(u"SommaDiTotale_Spesa_Euro");
    return e.isNull() ? euroDaLire(CampoInNumero(rs.field(u"SommaDiTotale_Spesa"))) : CampoInNumero(e);
}

QString cellaImporto(const kl::Recordset& rs, double& totale) {
    const ImportoStampato stampato = importoStampato(euro(rs), QStringLiteral("#,##0.00"));
    if (conta(gruppo(rs))) totale += stampato.valore;
    return kEuroSpese + stampato.testo;
}

TotaliSpesaSez1P righeSpesa(PaginaSez1& pg, const OpzioniDatiComplessiviP& opzioni) {
    const StatoStampaR1P& s = static_cast<const StatoStampaR1P&>(pg.stato);
    pg.y = kl::printer().currentY() + 113.4;
    TotaliSpesaSez1P totali;
    // The blank module's draft has no rows to show: the table's frame alone.
    if (opzioni.moduloVuotoSenzaRighe && s.StampaBozza && g_StampaModuloVuoto) return totali;
    auto approvati = righeApprovate(pg.stato, opzioni.macrocorsi);
    auto dichiarati = righeImporti("Consuntivi", "Rendicontato = 'S'");
    auto riconosciuti = righeImporti("Riconosciuti", "Certificato = 'S'");
    const bool autocertificato = g_Autocertificato == QLatin1String("S");
    // A row without its lire (or, where the model says, its euro) has no
    // amount to show.
    const auto senzaImporto = [&pg](const kl::Recordset& riga) {
        return riga.field(u"SommaDiTotale_Spesa").isNull() ||
               (pg.modello.importoVuotoSeEuroNull && riga.field(u"SommaDiTotale_Spesa_Euro").isNull());
    };
    for (; !dichiarati->eof(); dichiarati->moveNext()) {
        saltoSeFondoSez1(pg, TitoliSez1::SenzaDurata);
        const int codice = gruppo(*dichiarati);
        const bool approvato = cercaGruppoSez1(*approvati, codice);
        QString descrizione;
        if (approvato)
            descrizione = testoCampo(approvati->field(u"Descrizione")).left(20);
        else if (!opzioni.senzaApprovatoInBianco)
            descrizione = DescrizioneMacrovoce(QString::number(codice));
        cellaSez1(pg, 0.7, descrizione, true);

        QString preventivo = opzioni.senzaApprovatoInBianco ? QStringLiteral(" ") : QStringLiteral("   /   ");
        if (approvato) {
            const kl::Variant importo = approvati->field(u"SommaDiTot_Spesa");
            if (importo.isNull()) {
                preventivo = QStringLiteral(" ");
            } else if (codice == 17) {
                preventivo = QStringLiteral(" approvato ");
            } else {
                const ImportoStampato stampato = importoStampato(CampoInNumero(importo), QStringLiteral("###,##0.00"));
                totali.preventivo += stampato.valore;
                preventivo = kEuroSpese + stampato.testo;
            }
        }
        cellaAncorataSez1(pg, s.XTotalePreventivo, preventivo, true);

        cellaAncorataSez1(pg, s.XTotaleConsuntivo,
                          senzaImporto(*dichiarati) ? kEuroSpese + QStringLiteral(" ")
                                                    : cellaImporto(*dichiarati, totali.consuntivo),
                          true);

        // The recognised sums of the same group: by their position they
        // would pair with another group's row whenever a group has none.
        QString cellaRiconosciuto = kPuntiniSpesaSez1;
        if (autocertificato && cercaGruppoSez1(*riconosciuti, codice) &&
            !riconosciuti->field(u"SommaDiTotale_Spesa").isNull())
            cellaRiconosciuto = senzaImporto(*riconosciuti) ? kEuroSpese + QStringLiteral(" ")
                                                            : cellaImporto(*riconosciuti, totali.riconosciuto);
        cellaAncorataSez1(pg, s.XTotaleRiconosciuto, cellaRiconosciuto, !s.ColonnaIIRevisioneSez1);
        if (s.ColonnaIIRevisioneSez1) cellaSez1(pg, 23.5, kPuntiniIIRevisione, true);
        pg.y += kPassoSez1;
    }
    return totali;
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
