// The declaration window's receipts office and pupils.

#include "declaration/windows/DichiarazioneCosti.h"

#include "ui_DichiarazioneCosti.h"

#include "core/Globals.h"
#include "declaration/ReceiptsOffice.h"
#include "declaration/windows/TrackedField.h"
#include "platform/ui/Dialogs.h"
#include "registers/windows/TabComu.h"
#include "selection/windows/ScreenPointer.h"

void DichiarazioneCosti::mostraSede(const dichiarazione::SedeGiustificativi* sede) {
    if (!sede) {
        ui->txtIndir->clear();
        ui->txtComune->clear();
        ui->txtCAP->clear();
        ui->txtPref->clear();
        ui->txtTel->clear();
        ui->lblCodIstat->clear();
        ui->lblProv->setText(QStringLiteral("(  )"));
        return;
    }
    ui->txtIndir->setText(sede->IndirSedeGiust);
    ui->txtComune->setText(sede->Denominazione);
    ui->lblProv->setText(sede->Prov);
    ui->lblCodIstat->setText(sede->CodComSedeGiust);
    ui->txtCAP->setText(sede->CAPSedeGiust);
    ui->txtTel->setText(sede->TelSedeGiust);
    ui->txtPref->clear();
}

void DichiarazioneCosti::CaricaSedeGiustPredefinita() {
    const auto sede = dichiarazione::SedeGiustPredefinita();
    mostraSede(sede ? &*sede : nullptr);
}

void DichiarazioneCosti::CaricaSedeGiust() {
    const dichiarazione::SedeDichiarazione trovata = dichiarazione::SedeGiustDichiarazione();
    mostraSede(trovata.sede ? &*trovata.sede : nullptr);
    // An office taken from another activity of the dossier is this
    // declaration's at once.
    if (trovata.altraAttivita) {
        dichiarazione::SedeGiustificativi sede = *trovata.sede;
        sede.CodComSedeGiust = ui->lblCodIstat->text();
        sede.CAPSedeGiust = ui->txtCAP->text();
        sede.IndirSedeGiust = ui->txtIndir->text();
        sede.TelSedeGiust = ui->txtTel->text();
        dichiarazione::SalvaSedeGiustificativi(sede);
    }
}

void DichiarazioneCosti::cmdComune_Click() {
    PuntatoreClessidra();
    g_ComuneScelto.CodComune.clear();
    g_ComuneScelto.Denominazione.clear();
    g_ComuneScelto.Prov.clear();
    g_ComuneScelto.Cap.clear();
    attivazione_.showModal(TabComu::instance());
    if (g_ComuneScelto.CodComune.isEmpty()) return;
    ui->txtComune->setText(g_ComuneScelto.Denominazione);
    ui->lblProv->setText(QStringLiteral("(") + g_ComuneScelto.Prov + QStringLiteral(")"));
    ui->lblCodIstat->setText(g_ComuneScelto.CodComune);
    ui->txtCAP->setText(g_ComuneScelto.Cap);
}

void DichiarazioneCosti::txtComune_Change() {
    if (ui->txtComune->text().trimmed().isEmpty()) {
        ui->lblCodIstat->clear();
        ui->txtCAP->clear();
        ui->lblProv->setText(QStringLiteral("(  )"));
    }
    segnaModifica(*comune_);
}

void DichiarazioneCosti::txtComune_LostFocus() {
    const QString nome = ui->txtComune->text().trimmed();
    if (nome.isEmpty()) return;
    if (const auto comune = dichiarazione::CercaComuneDenominazione(nome)) {
        ui->lblCodIstat->setText(comune->CodComune);
        ui->lblProv->setText(QStringLiteral("(") + comune->Prov + QStringLiteral(")"));
        ui->txtCAP->setText(comune->Cap);
        return;
    }
    kl::MsgBox(QStringLiteral("Il comune inserito non è stato trovato nell'elenco dei comuni italiani. "
                              "Selezionarne un'altro, oppure cancellarlo."),
               kl::vbCritical, QStringLiteral("Verifica Comune"));
    ui->txtComune->setFocus();
}

void DichiarazioneCosti::txtMaschi_C_Change() {
    dichiarazione::ScriviAllieviValAtt(ui->txtMaschi_C->text(), [this] { AggiornaGrigliaValAttOre(); });
    segnaModifica(*maschi_);
}
