// The spending entry of both tabs (the amount dialog, the compilation from
// the budget, the copy of the saved consuntivo), their totals, and the
// private contribution: its trainee parameters and the recognised amount.

#include "consuntivo/windows/Sez1_Consuntivo_P.h"

#include "ui_Sez1_Consuntivo_P.h"

#include "calc/MacroItemMaturati.h"
#include "consuntivo/Sez1PPrivateParameters.h"
#include "consuntivo/Sez1PrivateRow.h"
#include "consuntivo/Sez1StatementCopies.h"
#include "consuntivo/Sez1StatementFill.h"
#include "consuntivo/windows/Sez1SpendingEntry.h"
#include "consuntivo/windows/Sez1StatusLabels.h"
#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/windows/KeyFilterAdapter.h"
#include "declaration/windows/DeclarationGrid.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <QTableView>

namespace sez1_p_spese {

const QString kTagImporto = QStringLiteral("SEZ1_CONSUNTIVO_SPESE_P");

}  // namespace sez1_p_spese

using sez1_p_spese::kTagImporto;

void Sez1_Consuntivo_P::collegaSpese() {
    on(ui->cmdIns_C, &QPushButton::clicked, [this] { cmdIns_C_Click(); });
    on(ui->cmdIns_R, &QPushButton::clicked, [this] { cmdIns_R_Click(); });
    on(ui->cmdCompAut, &QPushButton::clicked, [this] { cmdCompAut_Click(); });
    on(ui->cmdCopia_R, &QPushButton::clicked, [this] { cmdCopia_R_Click(); });
    on(ui->dbGridSpese_C, &QTableView::doubleClicked, [this] { ui->cmdIns_C->click(); });
    on(ui->GridSpese_R, &QTableView::doubleClicked, [this] { ui->cmdIns_R->click(); });
    for (QLineEdit* c : {ui->txtNumAllContPriv, ui->txtNumAllContPrivRicon})
        ApplicaFiltroTasti(c, FiltraCarattereNumerico2);
    for (QLineEdit* c :
         {ui->txtNumAllContPriv, ui->txtNumAllContPrivUFC, ui->txtNumAllContPrivRicon, ui->txtNumAllContPrivRiconUFC})
        on(c, &QLineEdit::editingFinished, [this, c] { parametroLasciato(c); });
}

void Sez1_Consuntivo_P::mostraTotaliConsuntivo() {
    scriviTotaleSpese(TotaleSpeseAttivita(g_IdAttivita, QStringLiteral("QryRendConsuntivo_Provvi"), QStringLiteral("E"),
                                          false),
                      ui->lblTotSpese_C, ui->lblTotSpese_CE);
}

void Sez1_Consuntivo_P::mostraTotaliRiconosciuto() {
    scriviTotaleSpese(TotaleSpeseAttivita(g_IdAttivita, QStringLiteral("QryRendRiconosciuto_Provvi"),
                                          QStringLiteral("E"), false),
                      ui->lblTot_R, ui->lblTot_E_R);
}

void Sez1_Consuntivo_P::cmdIns_C_Click() {
    DeclarationGrid& g = *speseConsuntivo_;
    if (!RigaSelezionataSez1(g, QStringLiteral("Selezionare una riga dalla griglia delle spese a consuntivo."))) return;
    if (!ImputaRigaSez1(*this, g, kTagImporto)) return;
    variabili().DatiModificati = true;
    mostraTotaliConsuntivo();
}

void Sez1_Consuntivo_P::cmdIns_R_Click() {
    DeclarationGrid& g = *speseRiconosciuto_;
    if (!RigaSelezionataSez1(g, QStringLiteral("Selezionare una riga dalla tabella delle spese a riconosciuto.")))
        return;
    if (ImportoRiconosciutoRifiutato(g, !ui->txtNumAllContPriv->isHidden(), ui->txtNumAllContPrivRicon)) return;
    if (!ImputaRigaSez1(*this, g, kTagImporto)) return;
    if (AttivitaConFontiPrivate(g_IdAttivita)) CalcolaContributoPrivatoRiconosciuto();
    mostraTotaliRiconosciuto();
}

// Every macro-item takes its budget amount, without a question; a
// macro-item missing from the budget stops the compilation, the ones
// before it keeping their new amounts.
void Sez1_Consuntivo_P::cmdCompAut_Click() {
    const std::optional<MacrovoceSez1> mancante =
        CompilaConsuntivoDaMaturato(g_IdAttivita, {.fermaSenzaRiscontro = true, .perMacrovoce = true});
    mostraTotaliConsuntivo();
    speseConsuntivo_->aggiorna();
    variabili().DatiModificati = true;
    if (mancante)
        compilazioneInterrotta(mancante->gruppo, mancante->spesa,
                               QStringLiteral("non ha un importo nella cartella «Preventivo»"));
}

// The saved consuntivo copied into the recognised amounts but the private
// contribution, which is computed; a macro group never saved stops the copy.
void Sez1_Consuntivo_P::cmdCopia_R_Click() {
    const std::optional<MacrovoceSez1> mancante =
        CopiaRiconosciutoDaConsuntivo(g_IdAttivita, {.fermaSenzaRiscontro = true});
    if (!mancante && AttivitaConFontiPrivate(g_IdAttivita)) CalcolaContributoPrivatoRiconosciuto();
    mostraTotaliRiconosciuto();
    speseRiconosciuto_->aggiorna();
    if (mancante)
        compilazioneInterrotta(mancante->gruppo, mancante->spesa,
                               QStringLiteral("non ha un importo nel consuntivo salvato"));
}

void Sez1_Consuntivo_P::compilazioneInterrotta(int gruppo, int spesa, const QString& riscontro) {
    kl::MsgBox(QStringLiteral("La macrovoce %1-%2 ").arg(gruppo).arg(spesa) + riscontro +
                   QStringLiteral(": la compilazione automatica si è interrotta.\r\nGli importi delle macrovoci "
                                  "precedenti sono stati compilati."),
               kl::vbExclamation, QStringLiteral("Compilazione automatica"));
}

// The recognised parameters as the boxes show them: an empty box, or one
// refused, counts 0.
void Sez1_Consuntivo_P::CalcolaContributoPrivatoRiconosciuto() {
    const auto parametro = [](const QLineEdit* c) { return int(ParametroAllievi(c->text()).value_or(0)); };
    if (::CalcolaContributoPrivatoRiconosciutoP(g_IdAttivita, m_rsCorso->field("ConteggioContrPrivato"),
                                                parametro(ui->txtNumAllContPrivRicon),
                                                parametro(ui->txtNumAllContPrivRiconUFC)))
        speseRiconosciuto_->aggiorna();
}

// A trainee parameter left: stored with its period, macro group 17 of the
// tab's work copy given the sum of the tab's two parameters; at
// riconosciuto the contribution and the totals then recomputed, also after
// an empty box. A text that is not a whole number of trainees within 16
// bits, or a sum beyond them, is refused and the last stored value shown
// again.
void Sez1_Consuntivo_P::parametroLasciato(QLineEdit* casella) {
    const bool riconosciuto = casella == ui->txtNumAllContPrivRicon || casella == ui->txtNumAllContPrivRiconUFC;
    const bool privato = casella == ui->txtNumAllContPriv || casella == ui->txtNumAllContPrivRicon;
    QLineEdit* partner = riconosciuto ? (privato ? ui->txtNumAllContPrivRiconUFC : ui->txtNumAllContPrivRicon)
                                      : (privato ? ui->txtNumAllContPrivUFC : ui->txtNumAllContPriv);
    if (!casella->text().isEmpty()) {
        const std::optional<qint16> proprio = ParametroAllievi(casella->text());
        const std::optional<qint16> altro =
            partner->text().isEmpty() ? std::optional<qint16>(0) : ParametroAllievi(partner->text());
        if (!proprio || (altro && int(*proprio) + int(*altro) > 32767)) {
            kl::MsgBox(QStringLiteral("Il parametro allievi deve essere un numero intero da 0 a 32767 (anche "
                                      "sommato all'altro parametro)."),
                       kl::vbExclamation, QStringLiteral("Campo Numerico"));
            casella->setText(parametriValidi_.value(casella));
            return;
        }
        // A partner refused earlier shows its last stored value: it counts
        // as it stands.
        RegistraParametroAllievi(g_IdAttivita, privato ? 3 : 4,
                                 riconosciuto ? kParametriRiconosciuto : kParametriConsuntivo,
                                 riconosciuto ? QStringLiteral("Riconosciuti_Provvi")
                                              : QStringLiteral("Consuntivi_Provvi"),
                                 *proprio, qint16(int(*proprio) + int(altro.value_or(0))));
        parametriValidi_[casella] = casella->text();
    }
    if (!riconosciuto) return;
    CalcolaContributoPrivatoRiconosciuto();
    mostraTotaliRiconosciuto();
}
