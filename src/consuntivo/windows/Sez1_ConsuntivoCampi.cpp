// The header boxes while the operator types: the date completions, the
// trainee and hour totals, the hour boxes by layout and the key filters.
// A change handler runs also when code writes the box, as the loaders
// expect.

#include "consuntivo/windows/Sez1_Consuntivo.h"

#include "ui_Sez1_Consuntivo.h"

#include "consuntivo/Sez1HeaderRules.h"
#include "consuntivo/windows/Sez1DateBoxes.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/windows/AmountTyping.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>

namespace {

const QString kFormatoOre = QStringLiteral("#,###,##0");

// "#,###,##0" holds at most 7 digits: three parts can never sum past the
// 32 bits of the hour values.
constexpr int kLunghezzaOre = 9;

}  // namespace

using namespace sez1_consuntivo_window;

void Sez1_Consuntivo::collegaCampi() {
    const auto modificati = [this] { DatiModificati = true; };
    CollegaDateSez1([this](auto* casella, auto segnale, auto gestore) { on(casella, segnale, std::move(gestore)); },
                    {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataSopprGG, ui->txtDataSopprMM},
                    {ui->txtDataFineAA, ui->txtDataSopprAA}, modificati);
    for (QLineEdit* allievi : {ui->txtMaschi_C, ui->txtFemmine_C})
        on(allievi, &QLineEdit::textChanged, [this] {
            sommaAllievi(ui->txtMaschi_C, ui->txtFemmine_C, ui->txtTotAll_C);
            DatiModificati = true;
        });
    for (QLineEdit* allievi : {ui->txtAllM_R, ui->txtAllF_R})
        on(allievi, &QLineEdit::textChanged, [this] { sommaAllievi(ui->txtAllM_R, ui->txtAllF_R, ui->txtAllTot_R); });
    on(ui->txtTotAll_C, &QLineEdit::textChanged, modificati);
    on(ui->txtTotOre_C, &QLineEdit::textChanged, [this] {
        formattaOre(ui->txtTotOre_C);
        DatiModificati = true;
    });
    for (QLineEdit* totale : {ui->txtTotOre_P, ui->txtDurata_R})
        on(totale, &QLineEdit::textChanged, [this, totale] { formattaOre(totale); });
    for (QLineEdit* parte : {ui->txtTotOreT_C, ui->txtTotOreP_C, ui->txtTotOreS_C})
        on(parte, &QLineEdit::textChanged, [this, parte] { cambioParteOre(parte, true); });
    for (QLineEdit* parte : {ui->txtOreTeoria_R, ui->txtOrePratica_R, ui->txtOreStage_R})
        on(parte, &QLineEdit::textChanged, [this, parte] { cambioParteOre(parte, false); });
    on(ui->txtVA_C, &QLineEdit::textChanged, modificati);
    on(ui->cmbCausaleSoppr, &QComboBox::currentIndexChanged, modificati);

    for (QLineEdit* parte : {ui->txtTotOreT_C, ui->txtTotOreP_C, ui->txtTotOreS_C, ui->txtOreTeoria_R,
                             ui->txtOrePratica_R, ui->txtOreStage_R})
        parte->setMaxLength(kLunghezzaOre);
    for (QLineEdit* casella :
         {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA, ui->txtDataSopprGG, ui->txtDataSopprMM,
          ui->txtDataSopprAA, ui->txtMaschi_C, ui->txtFemmine_C, ui->txtAllM_R, ui->txtAllF_R, ui->txtAllRendicontabili,
          ui->txtTotOreT_C, ui->txtTotOreP_C, ui->txtTotOreS_C, ui->txtOreTeoria_R, ui->txtOrePratica_R,
          ui->txtOreStage_R, ui->txtVA_C, ui->txtVA_R})
        ApplicaFiltroTasti(casella, FiltraCarattereNumerico);
    for (QLineEdit* allievi : {ui->txtNumAllContPriv, ui->txtNumAllContPrivRicon})
        ApplicaFiltroTasti(allievi, FiltraCarattereNumerico2);
}

// A sum past the 16-bit trainee counts is refused: the total is emptied.
void Sez1_Consuntivo::sommaAllievi(QLineEdit* maschi, QLineEdit* femmine, QLineEdit* totale) {
    try {
        totale->setText(TotaleAllieviCaselle(maschi->text(), femmine->text()));
    } catch (const kl::AppError& e) {
        if (e.number() != 6) throw;
        totale->clear();
        kl::MsgBox(QStringLiteral("Il numero complessivo di allievi non può superare 32767."), kl::vbExclamation,
                   QStringLiteral("Campo Numerico"));
    }
}

void Sez1_Consuntivo::formattaOre(QLineEdit* casella) { FormattaImportoDigitato(casella, kFormatoOre); }

void Sez1_Consuntivo::cambioParteOre(QLineEdit* casella, bool consuntivo) {
    formattaOre(casella);
    if (consuntivo) {
        CalcolaTotaleOreConsuntivo();
        DatiModificati = true;
    } else {
        CalcolaTotaleOreRiconosciuto();
    }
}

void Sez1_Consuntivo::CalcolaTotaleOreConsuntivo() {
    ui->txtTotOre_C->setText(
        TotaleOreParti(ui->txtTotOreT_C->text(), ui->txtTotOreP_C->text(), ui->txtTotOreS_C->text()));
}

void Sez1_Consuntivo::CalcolaTotaleOreRiconosciuto() {
    ui->txtDurata_R->setText(
        TotaleOreParti(ui->txtOreTeoria_R->text(), ui->txtOrePratica_R->text(), ui->txtOreStage_R->text()));
}

void Sez1_Consuntivo::AbilitaDateEOreConsuntivo(bool abilita) {
    for (QWidget* c : {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA}) c->setEnabled(abilita);
    for (QWidget* c : {ui->txtTotOreT_C, ui->txtTotOreP_C, ui->txtTotOreS_C}) c->setEnabled(oreRipartite() && abilita);
    ui->txtTotOre_C->setEnabled(!oreRipartite() && abilita);
}

void Sez1_Consuntivo::AbilitaOreRiconosciuto(bool abilita) {
    for (QWidget* c : {ui->txtOreTeoria_R, ui->txtOrePratica_R, ui->txtOreStage_R})
        c->setEnabled(oreRipartite() && abilita);
    ui->txtDurata_R->setEnabled(!oreRipartite() && abilita);
}
