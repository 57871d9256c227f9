#include "r1print/rev2/DatiComplessiviII.h"

#include "r1print/rev2/Sez1AttivitaII.h"
#include "r1print/rev2/StatoRendicontiII.h"

#include "r1print/current/OverallDataPage.h"
#include "r1print/current/ReportedActivityChecks.h"
#include "r1print/current/Sez1PageFlow.h"
#include "r1print/kit/R1ApprovedBudgets.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

namespace {

const QString kCinqueSpazi = QString(5, QLatin1Char(' '));
const QString kPuntiniRevisione = QStringLiteral("............");

QString cinque(const kl::Variant& v) { return v.isNull() ? kCinqueSpazi : numeroSez1(v, 5); }

void rigaOre(PaginaSez1& pg, const StatoRendicontiII& stato) {
    cellaSez1(pg, 7.4, cinque(stato.RsOreRendicontate->field(0)));
    cellaSez1(pg, 13.0, cinque(stato.RsSezione->field(0)));
    const QString puntini = QString(25, QLatin1Char(' ')) + QStringLiteral(".....");
    const kl::Variant riconosciute =
        g_Autocertificato == QLatin1String("S") ? stato.RsOreRiconosciute->field(0) : kl::Variant::null();
    if (riconosciute.isNull())
        cellaSez1(pg, 14.2, puntini, true);
    else
        cellaSez1(pg, 18.3, cinque(riconosciute), true);
}

void rigaAllievi(PaginaSez1& pg, const StatoRendicontiII& stato) {
    const kl::Recordset& tot = *stato.RsTotaliAllievi;
    const kl::Variant m = tot.field(0), f = tot.field(1), rm = tot.field(2), rf = tot.field(3);
    cellaSez1(pg, 7.4, m.isNull() || f.isNull() ? kCinqueSpazi : numeroSez1(kl::Variant(kl::CDbl(m) + kl::CDbl(f)), 5));
    const bool nessuno = NessunaAttivitaRendicontata();
    cellaSez1(pg, 9.4, rm.isNull() || nessuno ? kCinqueSpazi : numeroSez1(rm, 5));
    cellaSez1(pg, 11.1, rf.isNull() || nessuno ? kCinqueSpazi : numeroSez1(rf, 5));
    const double totale = CampoInNumero(rm) + CampoInNumero(rf);
    cellaSez1(pg, 13.0, totale > 0 ? numeroSez1(kl::Variant(totale), 5) : kCinqueSpazi);
    if (g_Autocertificato != QLatin1String("S")) {
        cellaSez1(pg, 14.9, QStringLiteral("....."));
        cellaSez1(pg, 16.4, QStringLiteral(" ....."));
        cellaSez1(pg, 18.4, QStringLiteral("....."), true);
        return;
    }
    const kl::Variant cm = stato.RsAllieviRiconosciuti->field(0), cf = stato.RsAllieviRiconosciuti->field(1);
    if (cm.isNull())
        cellaSez1(pg, 14.9, QStringLiteral("....."));
    else
        cellaSez1(pg, 14.8, numeroSez1(cm, 5));
    if (cf.isNull())
        cellaSez1(pg, 16.4, QStringLiteral(" ....."));
    else
        cellaSez1(pg, 16.7, numeroSez1(cf, 5));
    if (cm.isNull() || cf.isNull())
        cellaSez1(pg, 18.4, QStringLiteral("....."), true);
    else
        cellaSez1(pg, 17.9, numeroSez1(kl::Variant(kl::CDbl(cm) + kl::CDbl(cf)), 5), true);
}

void rigaValoreAtteso(PaginaSez1& pg, const StatoRendicontiII& stato) {
    apriValoreAttesoSez1(pg, false);
    const bool rileva = g_RilevaAssunzioni == QLatin1String("S");
    const QString approvato = stato.TotaleValoreAtteso < 0 ? QStringLiteral("Diverso per centro di costo")
                                                           : kl::CStr(kl::Variant(stato.TotaleValoreAtteso));
    const QString dichiarato =
        rileva ? CampoInStringa(stato.RsValoreAtteso->field(u"TotRendVA"), QStringLiteral("str")) : kPuntiniVASez1;
    const kl::Variant ricon = stato.RsValoreAtteso->field(u"TotRiconVA");
    const QString riconosciuto =
        rileva && g_Autocertificato == QLatin1String("S") && !ricon.isNull() ? kl::CStr(ricon) : kPuntiniVASez1;
    cellaAncorataSez1(pg, stato.XFineTotMaturato, approvato);
    cellaAncorataSez1(pg, stato.XFineTotConsuntivo, dichiarato);
    cellaAncorataSez1(pg, stato.XFineTotRiconosciuto, riconosciuto, true);
    chiudiValoreAttesoSez1(stato);
    AggiornaAvanzamento(stato, 50);
}

// Whether an amount of a macro-item group counts in its total: the first
// Centri_di_Costo row of the group says "S"; without one it does not.
bool concorre(int gruppo) {
    auto rs =
        snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Concorre_Calcolo FROM Centri_di_Costo WHERE Cod_Gruppo = %1")
                                       .arg(gruppo));
    return !rs->eof() && CampoInStringa(rs->field(0), QStringLiteral("str")) == QLatin1String("S");
}

struct SpeseDossier {
    std::unique_ptr<kl::Recordset> approvati, dichiarati, riconosciuti;
};

SpeseDossier apriSpese(R1PageState& stato) {
    const QString pratica = QStringLiteral("Corsi.NumPratica = ") + sqlTesto(g_NumPratica) +
                            QStringLiteral(" AND Corsi.GrupOpe = ") + sqlTesto(g_GrupOpe) +
                            QStringLiteral(" AND Corsi.AnnGest = ") + sqlTesto(g_AnnGest) +
                            QStringLiteral(" AND Corsi.Operatore = ") + QString::number(g_Operatore);
    const QString struttura = QStringLiteral(" AND ") + AccorpamentoDatiComplessivi();
    const auto somme = [&](const char* tabella, const char* flag) {
        return snapshotAperto(g_dbKL5500,
                              QStringLiteral(
                                  "SELECT %1.Cod_Gruppo_M, Sum(%1.Totale_Spesa) AS SommaDiTotale_Spesa, "
                                  "Sum(%1.Totale_Spesa_Euro) AS SommaDiTotale_Spesa_Euro FROM Corsi INNER JOIN %1 ON "
                                  "Corsi.IdAttivita = %1.IdAttivita WHERE ")
                                      .arg(QLatin1String(tabella)) +
                                  pratica + QStringLiteral(" AND Corsi.%1 = 'S'").arg(QLatin1String(flag)) + struttura +
                                  QStringLiteral(" GROUP BY %1.Cod_Gruppo_M ORDER BY %1.Cod_Gruppo_M")
                                      .arg(QLatin1String(tabella)));
    };
    SpeseDossier s;
    RicostruisciPreventiviPratica(stato);
    s.approvati =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral(
                           "SELECT QryMacrovoci.Cod_Gruppo_M, QryMacrovoci.Descrizione, "
                           "Sum(QryMacrovoci.Tot_Spesa) AS SommaDiTot_Spesa FROM Corsi INNER JOIN QryMacrovoci "
                           "ON Corsi.IdAttivita = QryMacrovoci.IdAttivita WHERE ") +
                           pratica + QStringLiteral(" AND Corsi.Rendicontato = 'S'") + struttura +
                           QStringLiteral(" GROUP BY QryMacrovoci.Cod_Gruppo_M, QryMacrovoci.Descrizione"));
    s.dichiarati = somme("Consuntivi", "Rendicontato");
    s.riconosciuti = somme("Riconosciuti", "Certificato");
    return s;
}

// The declared or recognised cell of a row, its amount added to `totale`
// when its group counts; a Null lire sum shows "E.  " and a blank.
QString cellaSomma(const kl::Recordset& riga, int gruppo, double& totale) {
    if (riga.field(u"SommaDiTotale_Spesa").isNull()) return cellaEuro(QStringLiteral(" "));
    const ImportoStampato importo =
        importoStampato(CampoInNumero(riga.field(u"SommaDiTotale_Spesa_Euro")), QStringLiteral("#,##0.00"));
    if (concorre(gruppo)) totale += importo.valore;
    return cellaEuro(importo.testo);
}

void tabellaSpese(PaginaSez1& pg) {
    kl::Printer& p = kl::printer();
    const bool moduloVuoto = pg.stato.StampaBozza && g_StampaModuloVuoto;
    SpeseDossier spese;
    if (!moduloVuoto) spese = apriSpese(pg.stato);
    pg.y = p.currentY() + 0.2 * kTwipsPerCm;
    double approvato = 0, dichiarato = 0, riconosciuto = 0;
    const bool autocertificato = g_Autocertificato == QLatin1String("S");
    for (; spese.dichiarati && !spese.dichiarati->eof(); spese.dichiarati->moveNext()) {
        saltoSeFondoSez1(pg, TitoliSez1::SenzaDurata);
        const int gruppo = static_cast<int>(CampoInNumero(spese.dichiarati->field(u"Cod_Gruppo_M")));
        kl::Recordset& approvati = *spese.approvati;
        const bool conApprovato = cercaGruppoSez1(approvati, gruppo);
        cellaSez1(pg, 0.7,
                  conApprovato ? CampoInStringa(approvati.field(u"Descrizione"), QStringLiteral("str")).left(20)
                               : QString(),
                  true);
        QString testoApprovato = QStringLiteral(" ");
        if (conApprovato && !approvati.field(u"SommaDiTot_Spesa").isNull()) {
            if (gruppo == 17) {
                testoApprovato = QStringLiteral(" approvato ");
            } else {
                const ImportoStampato importo =
                    importoStampato(CampoInNumero(approvati.field(u"SommaDiTot_Spesa")), QStringLiteral("###,##0.00"));
                approvato += importo.valore;
                testoApprovato = QStringLiteral("E.  ") + importo.testo;
            }
        }
        cellaSez1(pg, 4.8, CompletaConSpazi(testoApprovato, 18));
        cellaSez1(pg, 23.5, kPuntiniRevisione, true);
        cellaSez1(pg, 10.5, cellaSomma(*spese.dichiarati, gruppo, dichiarato), true);
        // The recognised row of the same group, found rather than walked in
        // step, so that a group without one never shows another's amount.
        kl::Recordset& riconosciuti = *spese.riconosciuti;
        if (autocertificato && cercaGruppoSez1(riconosciuti, gruppo) &&
            !riconosciuti.field(u"SommaDiTotale_Spesa").isNull())
            cellaSez1(pg, 16.2, cellaSomma(riconosciuti, gruppo, riconosciuto), true);
        else
            cellaSez1(pg, 15.5, kPuntiniSpesaSez1, true);
        pg.y += kPassoSez1;
    }
    spese.dichiarati.reset();
    spese.riconosciuti.reset();

    const bool committenti = gestisceCommittentiSez1(pg.stato);
    double altroCofinanziamento = 0;
    if (committenti) {
        auto altro = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Sum(AltroCof) AS totAltCof FROM AziendeCorsi "
                                                               "WHERE StatoAvanzamento = 60 AND IDATTIVITA IN (SELECT "
                                                               "IdAttivita FROM Corsi WHERE NumPratica = ") +
                                                    sqlTesto(g_NumPratica) + QStringLiteral(")"));
        altroCofinanziamento = CampoInNumero(altro->field(u"totAltCof"));
    }
    if (saltoSeFondoSez1(pg, TitoliSez1::SenzaDurata)) {
        p.setCurrentY(kYInizioSez1);
        if (altroCofinanziamento != 0) pg.y += kPassoSez1;
    }
    stampaAltroCofinanziamento(pg.stato, altroCofinanziamento);
    stampaTotaliSpesaSez1(pg, approvato, dichiarato, riconosciuto, autocertificato && !NessunaAttivitaCertificata());

    if (committenti) {
        const auto somma = [](const char* campo) {
            auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Sum(%1) FROM AziendeCorsi WHERE "
                                                                "StatoAvanzamento = 60 AND IdAttivita IN (SELECT "
                                                                "IdAttivita FROM Corsi WHERE Rendicontato = 'S' AND "
                                                                "NumPratica = ")
                                                         .arg(QLatin1String(campo)) +
                                                     sqlTesto(g_NumPratica) + QStringLiteral(")"));
            const QString testo = CampoInStringa(rs->field(0), QStringLiteral("str"));
            return testo.isEmpty() ? 0.0 : kl::CDbl(rs->field(0));
        };
        saltoSeBloccoOltreSez1(pg, 7 * p.textHeight());
        stampaBloccoContributi(pg.stato, QStringLiteral("Contr. pubb. riconosciuto"), somma("ContribPubblico"),
                               QStringLiteral("Contr. priv. riconosciuto"), somma("ContribPrivato"));
    }
}

}  // namespace

void StampaDatiComplessivi(StatoRendicontiII& stato) {
    PaginaSez1 pg{stato, StampaTitoloDatiComplessivi, 0, ModelloSez1II(stato)};
    kl::Printer& p = kl::printer();
    ApriPaginaR1(stato, -113.4, -396.9, kl::Orientation::Landscape);
    StampaTitoloDatiComplessivi(stato);
    StampaTitoliColonneSez1(stato, true, pg.modello.primoGruppo);
    pg.y = kYInizioSez1;
    rigaOre(pg, stato);
    const double cima = apriAllieviSez1(pg);
    rigaAllievi(pg, stato);
    chiudiAllieviSez1(stato, cima);
    rigaValoreAtteso(pg, stato);
    apriSpesaSez1(pg);
    tabellaSpese(pg);

    const double firme = 850.5 + 2 * p.textHeight() + 567;
    saltoSeBloccoOltreSez1(pg, g_Autocertificato == QLatin1String("S") ? 2 * firme : firme);
    StampaFirmeSoggettoAttuatore(stato.OffsetX, p.currentY() + 850.5, 567);
    if (g_Autocertificato == QLatin1String("S")) StampaFirmeRevisore(stato.OffsetX, p.currentY() + 850.5, 567);
    chiudiFoglioSez1(pg);
}
