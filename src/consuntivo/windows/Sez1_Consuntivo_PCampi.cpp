// The boxes while the operator types (key filters, date completions, the
// trainee and hour totals, the modified flag) and the withdrawal switch.
// A change handler runs also when code writes its box, as the loading
// relies on; so does the withdrawal switch's, on any change of its value.

#include "consuntivo/windows/Sez1_Consuntivo_P.h"

#include "ui_Sez1_Consuntivo_P.h"

#include "consuntivo/Sez1HeaderRules.h"
#include "consuntivo/windows/Sez1DateBoxes.h"
#include "consuntivo/Sez1PActivity.h"
#include "consuntivo/windows/Sez1WithdrawalLayout.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/LocalReads.h"
#include "core/windows/AmountTyping.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/base/AppError.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>

namespace {

const QString kFormatoOre = QStringLiteral("#,###,##0");

// A box rewritten with its own text formatted; an unchanged text is not
// written again, so the change it raises settles.
void formattaOre(QLineEdit* casella) {
    const QString testo = kl::Format(kl::Variant(casella->text()), kFormatoOre);
    if (testo != casella->text()) casella->setText(testo);
}

}  // namespace

void Sez1_Consuntivo_P::collegaCampi() {
    const auto modificati = [] { variabili().DatiModificati = true; };
    for (QLineEdit* c : {ui->txtMaschi_C, ui->txtFemmine_C, ui->txtTotOreT_C, ui->txtTotOreP_C, ui->txtTotOreS_C,
                         ui->txtVA_C, ui->txtAllM_R, ui->txtAllF_R, ui->txtOreTeoria_R, ui->txtOrePratica_R,
                         ui->txtOreStage_R, ui->txtVA_R, ui->txtAllRendicontabili, ui->txtDataFineGG, ui->txtDataFineMM,
                         ui->txtDataFineAA, ui->txtDataSopprGG, ui->txtDataSopprMM, ui->txtDataSopprAA})
        ApplicaFiltroTasti(c, FiltraCarattereNumerico);

    CollegaDateSez1([this](auto* casella, auto segnale, auto gestore) { on(casella, segnale, std::move(gestore)); },
                    {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataSopprGG, ui->txtDataSopprMM},
                    {ui->txtDataFineAA, ui->txtDataSopprAA}, modificati);

    for (QLineEdit* c : {ui->txtMaschi_C, ui->txtFemmine_C})
        on(c, &QLineEdit::textChanged, [this, c] {
            allieviCambiati(c, ui->txtMaschi_C, ui->txtFemmine_C, ui->txtTotAll_C);
            variabili().DatiModificati = true;
        });
    for (QLineEdit* c : {ui->txtAllM_R, ui->txtAllF_R})
        on(c, &QLineEdit::textChanged,
           [this, c] { allieviCambiati(c, ui->txtAllM_R, ui->txtAllF_R, ui->txtAllTot_R); });

    for (QLineEdit* c : {ui->txtTotOreT_C, ui->txtTotOreP_C, ui->txtTotOreS_C})
        on(c, &QLineEdit::textChanged, [this, c] {
            FormattaImportoDigitato(c, kFormatoOre);
            CalcolaTotaleOreConsuntivo();
            variabili().DatiModificati = true;
        });
    for (QLineEdit* c : {ui->txtOreTeoria_R, ui->txtOrePratica_R, ui->txtOreStage_R})
        on(c, &QLineEdit::textChanged, [this, c] {
            FormattaImportoDigitato(c, kFormatoOre);
            CalcolaTotaleOreRiconosciuto();
        });
    for (QLineEdit* c : {ui->txtTotOreT_P, ui->txtTotOreP_P, ui->txtTotOreS_P})
        on(c, &QLineEdit::textChanged, [this, c] {
            formattaOre(c);
            CalcolaTotaleOrePreventivo();
        });
    for (QLineEdit* c : {ui->txtTotOre_P, ui->txtTotOre_R}) on(c, &QLineEdit::textChanged, [c] { formattaOre(c); });
    on(ui->txtTotOre_C, &QLineEdit::textChanged, [this] {
        formattaOre(ui->txtTotOre_C);
        variabili().DatiModificati = true;
    });
    on(ui->txtTotAll_C, &QLineEdit::textChanged, modificati);
    on(ui->txtVA_C, &QLineEdit::textChanged, modificati);

    // Only a cause of the list may be chosen: the save keeps the first three
    // characters of the text, which typed text would turn into garbage.
    ui->cmbCausaleSoppr->setEditable(false);
    on(ui->cmbCausaleSoppr, &QComboBox::currentTextChanged, modificati);
    on(ui->chkNonRendicontato, &QCheckBox::stateChanged, [this] { chkNonRendicontato_Click(); });
}

// Trainee counts are 16-bit: a count or a sum beyond 32767 is refused and
// the box goes back to the last count it held within the limit.
void Sez1_Consuntivo_P::allieviCambiati(QLineEdit* casella, QLineEdit* maschi, QLineEdit* femmine, QLineEdit* totale) {
    try {
        totale->setText(TotaleAllieviCaselle(maschi->text(), femmine->text()));
        allieviValidi_[casella] = casella->text();
    } catch (const kl::AppError& e) {
        if (e.number() != kl::err::Overflow) throw;
        kl::MsgBox(QStringLiteral("Il numero di allievi non può superare 32767."), kl::vbExclamation,
                   QStringLiteral("Campo Numerico"));
        casella->setText(allieviValidi_.value(casella));
    }
}

void Sez1_Consuntivo_P::CalcolaTotaleOrePreventivo() {
    ui->txtTotOre_P->setText(
        TotaleOreParti(ui->txtTotOreT_P->text(), ui->txtTotOreP_P->text(), ui->txtTotOreS_P->text()));
}

void Sez1_Consuntivo_P::CalcolaTotaleOreConsuntivo() {
    ui->txtTotOre_C->setText(
        TotaleOreParti(ui->txtTotOreT_C->text(), ui->txtTotOreP_C->text(), ui->txtTotOreS_C->text()));
}

void Sez1_Consuntivo_P::CalcolaTotaleOreRiconosciuto() {
    ui->txtTotOre_R->setText(
        TotaleOreParti(ui->txtOreTeoria_R->text(), ui->txtOrePratica_R->text(), ui->txtOreStage_R->text()));
}

void Sez1_Consuntivo_P::chkNonRendicontato_Click() {
    const bool accorpato = g_TipologiaCorso == QLatin1String("CORSO ACCORPATO");
    const ControlliRitiro controlli = ControlliRitiroDi(*ui, ui->Label26, ui->Label25);
    ImpostaRitiro(controlli, ui->chkNonRendicontato->isChecked(),
                  {.causaleRichiesta = variabili().AttivitaAvviata,
                   .accorpato = accorpato,
                   .valoreAtteso = !accorpato && g_RilevaAssunzioni == QLatin1String("S"),
                   .riconosciuto = g_ModoSezione == QLatin1String("RICONOSCIUTO"),
                   .cancellabile = variabili().DatiCancellabili,
                   .date = DateAttivitaDelCorso(m_rsCorso.get()),
                   .abilitaSchedaSpese = [this](bool abilita) { ui->SSTab1->setTabEnabled(1, abilita); }});
    variabili().DatiModificati = true;
}
