// The header boxes: trainees, hours, dates, the withdrawal and its causes,
// the private-contribution trainees and the need of the re-determined
// maturato. A change handler runs also when code writes the box, as the
// loading expects.

#include "consuntivo/windows/Sez1_ConsuntivoOLD.h"

#include "ui_Sez1_ConsuntivoOLD.h"

#include "consuntivo/windows/Sez1ConsuntivoOLDFields.h"
#include "consuntivo/windows/Sez1WithdrawalLayout.h"
#include "consuntivo/RideterminatoNeed.h"
#include "consuntivo/Sez1HeaderRules.h"
#include "consuntivo/windows/Sez1DateBoxes.h"
#include "consuntivo/Sez1StatementCopies.h"
#include "consuntivo/SuppressionCauses.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/LocalReads.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>

namespace {

constexpr qint32 kMassimoAllievi = 32767;

}  // namespace

void Sez1_ConsuntivoOLD::collegaCampi() {
    const auto modificati = [this] { DatiModificati = true; };
    CollegaDateSez1([this](auto* casella, auto segnale, auto gestore) { on(casella, segnale, std::move(gestore)); },
                    {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataSopprGG, ui->txtDataSopprMM},
                    {ui->txtDataFineAA, ui->txtDataSopprAA}, modificati);
    for (QLineEdit* allievi : {ui->txtMaschi_C, ui->txtFemmine_C, ui->txtAllM_R, ui->txtAllF_R}) {
        ultimiAllieviValidi_.insert(allievi, QString());
        on(allievi, &QLineEdit::textChanged, [this, allievi] { sommaAllievi(allievi); });
    }
    on(ui->txtTotAll_C, &QLineEdit::textChanged, modificati);
    on(ui->txtTotOre_C, &QLineEdit::textChanged, [this] {
        formattaOre(ui->txtTotOre_C);
        DatiModificati = true;
    });
    for (QLineEdit* ore : {ui->txtDurata_R, ui->txtTotOre_P})
        on(ore, &QLineEdit::textChanged, [this, ore] { formattaOre(ore); });
    on(ui->txtVA_C, &QLineEdit::textChanged, modificati);
    for (QLineEdit* riconosciuto : {ui->txtAllM_R, ui->txtAllF_R, ui->txtDurata_R})
        on(riconosciuto, &QLineEdit::editingFinished, [this] { VerificaRiconosciutoSpese(); });
    on(ui->txtNumAllContPriv, &QLineEdit::editingFinished, [this] { txtNumAllContPriv_LostFocus(); });
    on(ui->txtNumAllContPrivRicon, &QLineEdit::editingFinished, [this] { txtNumAllContPrivRicon_LostFocus(); });
    // The loading ticks and clears the box to lay the window out: the
    // handler follows the box's state, whoever changes it.
    on(ui->chkNonRendicontato, &QCheckBox::stateChanged, [this] { chkNonRendicontato_Click(); });

    for (QLineEdit* casella : {ui->txtMaschi_C, ui->txtFemmine_C, ui->txtVA_C, ui->txtAllM_R, ui->txtAllF_R,
                               ui->txtVA_R, ui->txtAllRendicontabili, ui->txtDataFineGG, ui->txtDataFineMM,
                               ui->txtDataFineAA, ui->txtDataSopprGG, ui->txtDataSopprMM, ui->txtDataSopprAA})
        ApplicaFiltroTasti(casella, FiltraCarattereNumerico);
    for (QLineEdit* allievi : {ui->txtNumAllContPriv, ui->txtNumAllContPrivRicon})
        ApplicaFiltroTasti(allievi, FiltraCarattereNumerico2);
}

// The total of the tab's two trainee boxes. A count, or a total, beyond the
// 16-bit trainee counts is refused: the box changed takes back its last
// valid text.
void Sez1_ConsuntivoOLD::sommaAllievi(QLineEdit* modificata) {
    const bool consuntivo = modificata == ui->txtMaschi_C || modificata == ui->txtFemmine_C;
    QLineEdit* maschi = consuntivo ? ui->txtMaschi_C : ui->txtAllM_R;
    QLineEdit* femmine = consuntivo ? ui->txtFemmine_C : ui->txtAllF_R;
    QString totale;
    try {
        totale = TotaleAllieviCaselle(maschi->text(), femmine->text());
    } catch (const kl::AppError& e) {
        if (e.number() != 6) throw;
    }
    if (totale.isEmpty() || ValoreCasella(modificata->text()) > kMassimoAllievi) {
        kl::MsgBox(QStringLiteral("Il numero di allievi non può superare 32767."), kl::vbExclamation,
                   QStringLiteral("Campo Numerico"));
        modificata->setText(ultimiAllieviValidi_.value(modificata));
        return;
    }
    ultimiAllieviValidi_.insert(modificata, modificata->text());
    (consuntivo ? ui->txtTotAll_C : ui->txtAllTot_R)->setText(totale);
    if (consuntivo) DatiModificati = true;
}

// The hours in "#,###,##0"; a text that is no number stays. The caret keeps
// its distance from the end, where the operator types.
void Sez1_ConsuntivoOLD::formattaOre(QLineEdit* casella) {
    const QString testo = casella->text();
    const kl::Variant valore(testo);
    if (testo.trimmed().isEmpty() || !kl::IsNumeric(valore)) return;
    const QString formattato = kl::Format(kl::Variant(kl::CDbl(valore)), QStringLiteral("#,###,##0"));
    if (formattato == testo) return;
    const int dallaFine = int(testo.size()) - casella->cursorPosition();
    casella->setText(formattato);
    casella->setCursorPosition(std::max(0, int(formattato.size()) - dallaFine));
}

void Sez1_ConsuntivoOLD::CaricaCausaliSoppressione() {
    ui->cmbCausaleSoppr->clear();
    ui->cmbCausaleSoppr->addItems(VociCausaliSoppressione());
}

void Sez1_ConsuntivoOLD::CaricaCampiConsuntivo() {
    ui->txtTotOre_C->setText(sez1_old::testoCampo(rsCorsi->field("RendOre")));
    ui->txtMaschi_C->setText(sez1_old::testoCampo(rsCorsi->field("RendAllM")));
    ui->txtFemmine_C->setText(sez1_old::testoCampo(rsCorsi->field("RendAllF")));
    if (g_RilevaAssunzioni == QLatin1String("S"))
        ui->txtVA_C->setText(sez1_old::testoCampo(rsCorsi->field("RendVA")));
    else if (g_RilevaAssunzioni == QLatin1String("N"))
        ui->txtVA_C->clear();
}

void Sez1_ConsuntivoOLD::CaricaCampiRiconosciuto() {
    ui->txtDurata_R->setText(sez1_old::testoCampo(rsCorsi->field("RiconOre")));
    ui->txtAllM_R->setText(sez1_old::testoCampo(rsCorsi->field("RiconAllM")));
    ui->txtAllF_R->setText(sez1_old::testoCampo(rsCorsi->field("RiconAllF")));
    if (g_RilevaAssunzioni == QLatin1String("S"))
        ui->txtVA_R->setText(sez1_old::testoCampo(rsCorsi->field("RiconVA")));
    else if (g_RilevaAssunzioni == QLatin1String("N"))
        ui->txtVA_R->clear();
    if (GestioneAllieviRendicontabili)
        ui->txtAllRendicontabili->setText(
            kl::CStr(kl::Variant(CampoInNumero(rsCorsi->field("AllieviRendicontabili")))));
}

void Sez1_ConsuntivoOLD::PulisciCampiConsuntivo() {
    for (QLineEdit* c : {ui->txtTotOre_C, ui->txtMaschi_C, ui->txtFemmine_C, ui->txtVA_C}) c->clear();
    if (g_TipologiaCorso == QLatin1String("INTERVENTO HANDICAP")) return;
    if (g_SaltaCopiaOre) {
        g_SaltaCopiaOre = false;
        return;
    }
    ui->txtTotOre_C->setText(ui->txtTotOre_P->text());
}

void Sez1_ConsuntivoOLD::PulisciCampiRiconosciuto() {
    for (QLineEdit* c : {ui->txtDurata_R, ui->txtAllM_R, ui->txtAllF_R, ui->txtVA_R}) c->clear();
    if (g_TipologiaCorso == QLatin1String("INTERVENTO HANDICAP")) return;
    if (g_SaltaCopiaOre) {
        g_SaltaCopiaOre = false;
        return;
    }
    ui->txtDurata_R->setText(ui->txtTotOre_C->text());
}

void Sez1_ConsuntivoOLD::AbilitaCampiConsuntivo(bool abilita) {
    for (QWidget* c : {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA, ui->txtTotOre_C})
        c->setEnabled(abilita);
}

void Sez1_ConsuntivoOLD::AbilitaDurataRiconosciuta(bool abilita) { ui->txtDurata_R->setEnabled(abilita); }

void Sez1_ConsuntivoOLD::chkNonRendicontato_Click() {
    const bool accorpato = g_TipologiaCorso == QLatin1String("CORSO ACCORPATO");
    const ControlliRitiro controlli = ControlliRitiroDi(*ui, ui->Label18, ui->Label19);
    // An intervention has no dates of its own here: they stay blank and
    // locked as the loading left them.
    const bool date = rsCorsi && rsCorsi->isOpen() && g_TipologiaCorso != QLatin1String("INTERVENTO HANDICAP");
    ImpostaRitiro(controlli, ui->chkNonRendicontato->isChecked(),
                  {.causaleRichiesta = AttivitaRendicontabile,
                   .accorpato = accorpato,
                   .valoreAtteso = !accorpato && g_RilevaAssunzioni == QLatin1String("S"),
                   .riconosciuto = g_ModoSezione == QLatin1String("RICONOSCIUTO"),
                   .cancellabile = CancellazioneAbilitata,
                   .date = date ? std::optional(DateAttivitaDelCorso(rsCorsi.get())) : std::nullopt,
                   .abilitaSchedaSpese = [this](bool abilita) { abilitaScheda(1, abilita); }});
    DatiModificati = true;
}

// A trainee parameter left: a number written into the work copy's trainee
// row when it differs (an empty box shows 0 and writes nothing); one beyond
// the 16-bit counts is refused and the stored number shown again. False
// when nothing changed.
bool Sez1_ConsuntivoOLD::scriviAllieviContributo(QLineEdit* casella, const QString& tabella, bool soloValorizzati) {
    const QString testo = casella->text();
    if (testo.isEmpty()) {
        casella->setText(QStringLiteral("0"));
        return true;
    }
    const kl::Variant valore(testo);
    const double numero = kl::IsNumeric(valore) ? kl::CDbl(valore) : -1;
    if (numero < 0 || kl::roundHalfEven(numero) > kMassimoAllievi) {
        kl::MsgBox(QStringLiteral("Il numero di allievi non può superare 32767."), kl::vbExclamation,
                   QStringLiteral("Campo Numerico"));
        casella->setText(QString::number(LeggiNumAllievi(tabella)));
        return false;
    }
    ScriviNumAllievi(tabella, g_IdAttivita, kl::CInt(valore), soloValorizzati);
    return true;
}

void Sez1_ConsuntivoOLD::txtNumAllContPriv_LostFocus() {
    scriviAllieviContributo(ui->txtNumAllContPriv, QStringLiteral("Consuntivi_Provvi"), false);
    mostraTotaliConsuntivo();
}

void Sez1_ConsuntivoOLD::txtNumAllContPrivRicon_LostFocus() {
    scriviAllieviContributo(ui->txtNumAllContPrivRicon, QStringLiteral("Riconosciuti_Provvi"), true);
    CalcolaContrPrivatoRiconosciuto();
    mostraTotaliRiconosciuto();
}

void Sez1_ConsuntivoOLD::VerificaRiconosciutoSpese() {
    const QString& t = g_TipologiaCorso;
    if (t == QLatin1String("CORSO ACCORPATO")) {
        abilitaScheda(3, false);
        return;
    }
    if (t != QLatin1String("CORSO PRINCIPALE") && t != QLatin1String("INTERVENTO HANDICAP") &&
        t != QLatin1String("CORSO DI PROGETTO"))
        return;
    const ValoriAttesiRideterminato valori = ValoriAttesiRiconosciutoSpese(g_IdAttivita);
    const std::optional<bool> superati = LimitiRiconosciutoSuperati({ui->txtAllTot_R->text(), ui->txtTotAll_P->text(),
                                                                     ui->txtDurata_R->text(), ui->txtTotOre_P->text()},
                                                                    valori);
    if (!superati.value_or(false)) {
        abilitaScheda(3, false);
        update();
        return;
    }
    if (!schedaAbilitata(3))
        kl::MsgBox(QStringLiteral("Il valore delle ore o degli allievi specificato supera quello inserito nella "
                                  "dichiarazione di chiusura.\r\nSarà necessario compilare la sezione 'Riconosciuto "
                                  "Spese' per poter rideterminare il maturato pubblico."),
                   kl::vbInformation, QStringLiteral("Riconosciuto Spese"));
    abilitaScheda(3, true);
    const bool privato = EsisteContributoPrivatoApprovato();
    for (QWidget* c : {static_cast<QWidget*>(ui->txtImpPrivRideterm60), static_cast<QWidget*>(ui->lblImpPrivRideter60),
                       static_cast<QWidget*>(ui->ImgEuro60)})
        c->setVisible(privato);
    update();
}
