// The declaration window's approved items, work copies and the amounts of
// an existing declaration.

#include "declaration/windows/DichiarazioneCosti.h"

#include "ui_DichiarazioneCosti.h"

#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "declaration/DeclarationWorkCopies.h"
#include "declaration/ReceiptsOffice.h"
#include "declaration/windows/DeclarationGrid.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/Dialogs.h"

namespace {

bool tipologia(const char* nome) { return g_TipologiaCorso == QLatin1String(nome); }

}  // namespace

void DichiarazioneCosti::CaricaSpeseApprovate() {
    DeclarationGrid& g = *spesePreventivo_;
    const QString sorgente = dichiarazione::SorgenteSpeseApprovate(g_TipologiaCorso);
    if (g.sorgente().isEmpty()) {
        g.intestazione(QStringLiteral("Parametro_Spesa"), QStringLiteral("Par. Spesa"));
        g.formato(QStringLiteral("Parametro_Spesa"), QStringLiteral("Scientific"));
        g.intestazione(QStringLiteral("Euro"), QStringLiteral("Par. Spesa"));
        g.formato(QStringLiteral("Euro"), QStringLiteral("E   #,##0.00000"));
        g.intestazione(QStringLiteral("Totale_Allievi"), QStringLiteral("Tot all."));
        g.intestazione(QStringLiteral("Totale_Spesa"), QStringLiteral("Tot. Spesa"));
        g.formato(QStringLiteral("Totale_Spesa"), QStringLiteral("L   ###,##0"));
        g.intestazione(QStringLiteral("TotEuro"), QStringLiteral("Tot. Spesa"));
        g.formato(QStringLiteral("TotEuro"), QStringLiteral("E   ###,###.#0"));
        g.intestazione(QStringLiteral("Ore_Spesa"), QStringLiteral("Ore"));
        g.intestazione(QStringLiteral("Allievi_Valore"), QStringLiteral("All. V.A."));
    }
    if (!sorgente.isEmpty()) g.imposta(sorgente);
    g.aggiorna();
    // Both totals cover only the items that count for the calculation, the
    // lire one derived from the euro one.
    const double euro =
        dichiarazione::SommaSpeseApprovate(QStringLiteral("Qry_Corsi_Spese_Approvate"), QStringLiteral("E"));
    ui->lblTotSpese_P->setText(
        kl::Format(kl::Variant(kl::roundHalfEven(euro * kLirePerEuro, 0)), QStringLiteral("###,###,###,##0")));
    ui->lblTotSpese_PE->setText(kl::Format(kl::Variant(euro), QStringLiteral("###,##0.00")));
}

void DichiarazioneCosti::CaricaGrigliaValAttOre() {
    if (tipologia("PROGETTOtipo82")) dichiarazione::AzzeraValAttOreProgetto();
    DeclarationGrid& g = *speseConsuntivo_;
    if (g.sorgente().isEmpty()) {
        g.mostraSolo({QStringLiteral("Cod_Gruppo"), QStringLiteral("Cod_Spesa"), QStringLiteral("Descr_Breve"),
                      QStringLiteral("Val_Att"), QStringLiteral("Ore")});
        g.intestazione(QStringLiteral("Cod_Gruppo"), QStringLiteral("Gruppo"));
        g.intestazione(QStringLiteral("Cod_Spesa"), QStringLiteral("Spesa"));
        g.intestazione(QStringLiteral("Descr_Breve"), QStringLiteral("Descrizione"));
        g.intestazione(QStringLiteral("Val_Att"), QStringLiteral("V.A."));
        g.intestazione(QStringLiteral("Ore"), QStringLiteral("Ore"));
    }
    g.imposta(dichiarazione::SorgenteValAttOre());
    ui->cmdIns_C->setEnabled(!g.vuota() && !tipologia("PROGETTOtipo82"));
}

void DichiarazioneCosti::AggiornaGrigliaValAttOre() { speseConsuntivo_->aggiorna(); }

kl::Variant DichiarazioneCosti::CellaValAttOre(int colonna) const { return speseConsuntivo_->cellaCorrente(colonna); }

void DichiarazioneCosti::PreparaNuovaDichiarazione() {
    try {
        ui->txtMaschi_C->clear();
        ui->txtSpeseSostenute->clear();
        ui->txtSpeseSostenuteE->clear();
        if (tipologia("PROGETTOtipo82")) {
            ui->txtMaschi_C->setText(QStringLiteral("0"));
            speseConsuntivo_->aggiorna();
        }
        const bool senzaImporto = tipologia("MODULOtipo82") || tipologia("CORSO ACCORPATO");
        ui->Label16->setEnabled(!senzaImporto);
        ui->cmdCalcola->setEnabled(!senzaImporto);
        const bool importi = !senzaImporto && !LeggiObbligoGiustificativi();
        ui->txtSpeseSostenute->setEnabled(importi);
        ui->txtSpeseSostenuteE->setEnabled(importi);
    } catch (const kl::AppError& e) {
        kl::MsgBox(e.description());
    }
}

void DichiarazioneCosti::CaricaSpeseSostenute() {
    const dichiarazione::SpeseSostenute spese = dichiarazione::LeggiSpeseSostenute();
    ui->txtMaschi_C->setText(spese.allievi);
    regoleImportoEsistente();
    if (tipologia("CORSO ACCORPATO") || spese.importo.isNull()) {
        ui->txtSpeseSostenute->clear();
        ui->txtSpeseSostenuteE->clear();
    } else {
        ui->txtSpeseSostenute->setText(kl::CStr(spese.importo));
        ui->txtSpeseSostenuteE->setText(kl::Format(spese.euro, QStringLiteral("###,##0.00")));
    }
    MostraImportoPrivato();
}

void DichiarazioneCosti::regoleImportoEsistente() {
    if (tipologia("CORSO ACCORPATO")) {
        ui->Label16->setEnabled(false);
        ui->txtSpeseSostenute->setEnabled(false);
        ui->txtSpeseSostenuteE->setEnabled(false);
        ui->cmdCalcola->setEnabled(false);
        return;
    }
    ui->Label16->setEnabled(true);
    const bool importi = !LeggiObbligoGiustificativi();
    ui->txtSpeseSostenute->setEnabled(importi);
    ui->txtSpeseSostenuteE->setEnabled(importi);
    if (!tipologia("MODULOtipo82")) ui->cmdCalcola->setEnabled(true);
}
