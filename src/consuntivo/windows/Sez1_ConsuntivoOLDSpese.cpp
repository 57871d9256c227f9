// The statement grids over the work copies, their totals and amount entry,
// and the automatic filling from the maturato.

#include "consuntivo/windows/Sez1SpendingColumns.h"
#include "consuntivo/windows/Sez1_ConsuntivoOLD.h"

#include "ui_Sez1_ConsuntivoOLD.h"

#include "calc/PrivateContribution.h"
#include "consuntivo/PercentageSummary.h"
#include "consuntivo/Sez1PPrivateParameters.h"
#include "consuntivo/Sez1PrivateRow.h"
#include "consuntivo/Sez1StatementCopies.h"
#include "consuntivo/Sez1StatementFill.h"
#include "consuntivo/windows/Sez1RideterminatoGrid.h"
#include "consuntivo/windows/Sez1SpendingEntry.h"
#include "consuntivo/windows/Sez1StatusLabels.h"
#include "core/ActivityLookups.h"
#include "core/Globals.h"
#include "declaration/PrivateContribution.h"
#include "declaration/windows/DeclarationGrid.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "receipts/QuoteShareSums.h"

namespace {

const QString kTagImporto = QStringLiteral("SEZ1_CONSUNTIVO_SPESE_M_OLD");

// What this window builds otherwise than the current one.
OpzioniCopieSez1 opzioniCopie() {
    OpzioniCopieSez1 o;
    o.principaleProprio = true;
    o.principaleCopiatoProprio = true;
    o.aziendeCommittenti = false;
    o.riaperturaSempreAzzerata = true;
    o.padreVuotoZeroOre = true;
    return o;
}

// The grid's rows of the activity in a fixed order, as the dialogs read
// them by position.
QString sorgente(const char* query) {
    return QStringLiteral("SELECT * FROM ") + QLatin1String(query) + QStringLiteral(" WHERE IdAttivita = ") +
           QString::number(g_IdAttivita) + QStringLiteral(" ORDER BY Cod_Gruppo_M, Cod_Spesa_M");
}

bool contributoConParametro(const kl::Variant& conteggio) {
    return (!conteggio.isNull() && kl::CLng(conteggio) == 14) || EsisteSpesaApprovata(g_IdAttivita, 17, 3);
}

}  // namespace

// Each grid shows the macro-item's description and the amount of the
// working currency; the other columns stay bound for the readers by
// position.
void Sez1_ConsuntivoOLD::preparaGriglie() {
    speseConsuntivo_ = std::make_unique<DeclarationGrid>(ui->dbGridSpese_C);
    speseRiconosciuto_ = std::make_unique<DeclarationGrid>(ui->GridSpese_R);
    speseRideterminato_ = std::make_unique<DeclarationGrid>(ui->dbGridSpese_60);
    PreparaGrigliaRideterminatoSez1(*speseRideterminato_);
    PreparaGriglieSpeseSez1({speseConsuntivo_.get(), speseRiconosciuto_.get()});
}

void Sez1_ConsuntivoOLD::PreparaConsuntiviProvvi(const QString& modo) {
    ::PreparaConsuntiviProvvi(g_IdAttivita, g_TipologiaCorso, modo, rsCorsi->field("ConteggioContrPrivato"),
                              opzioniCopie());
}

void Sez1_ConsuntivoOLD::PreparaRiconosciutiProvvi(const QString& modo) {
    ::PreparaRiconosciutiProvvi(g_IdAttivita, g_TipologiaCorso, modo, rsCorsi->field("ConteggioContrPrivato"),
                                opzioniCopie());
    PreparaValAttOreProvvi(g_IdAttivita, g_TipologiaCorso, opzioniCopie());
    VerificaRiconosciutoSpese();
}

bool Sez1_ConsuntivoOLD::EsisteContributoPrivatoApprovato() { return dichiarazione::AttivitaConContributoPrivato(); }

void Sez1_ConsuntivoOLD::CaricaGrigliaSpeseConsuntivo() {
    DeclarationGrid& g = *speseConsuntivo_;
    g.imposta(sorgente("QryRendConsuntivo_Provvi"));
    LarghezzeColonneSpese(*ui->dbGridSpese_C, 6900, 2100);
    mostraTotaliConsuntivo();
    ui->cmdIns_C->setEnabled(!g.vuota());
    if (EsisteContributoPrivatoApprovato() && contributoConParametro(rsCorsi->field("ConteggioContrPrivato"))) {
        ui->lblNumAllContribPriv->setVisible(true);
        ui->txtNumAllContPriv->setVisible(true);
        ui->txtNumAllContPriv->setText(QString::number(LeggiNumAllievi(QStringLiteral("Consuntivi_Provvi"))));
    }
}

void Sez1_ConsuntivoOLD::CaricaGrigliaSpeseRiconosciuto() {
    DeclarationGrid& g = *speseRiconosciuto_;
    g.imposta(sorgente("QryRendRiconosciuto_Provvi"));
    LarghezzeColonneSpese(*ui->GridSpese_R, 6900, 2100);
    mostraTotaliRiconosciuto();
    ui->cmdIns_R->setEnabled(!g.vuota());
    if (!ui->txtNumAllContPriv->isHidden()) {
        ui->lblNumAllContribPrivRicon->setVisible(true);
        ui->txtNumAllContPrivRicon->setVisible(true);
        ui->txtNumAllContPriv->setText(QString::number(LeggiNumAllievi(QStringLiteral("Consuntivi_Provvi"))));
        ui->txtNumAllContPrivRicon->setText(QString::number(LeggiNumAllievi(QStringLiteral("Riconosciuti_Provvi"))));
    }
    CaricaGrigliaRideterminato();
}

void Sez1_ConsuntivoOLD::mostraTotaliConsuntivo() {
    const double totale =
        TotaleSpeseAttivita(g_IdAttivita, QStringLiteral("QryRendConsuntivo_Provvi"), QStringLiteral("E"), false);
    ScriviTotaliSez1(ui->lblTotSpese_C, ui->lblTotSpese_CE, totale);
}

void Sez1_ConsuntivoOLD::mostraTotaliRiconosciuto() {
    const double totale =
        TotaleSpeseAttivita(g_IdAttivita, QStringLiteral("QryRendRiconosciuto_Provvi"), QStringLiteral("E"), false);
    ScriviTotaliSez1(ui->lblTot_R, ui->lblTot_E_R, totale);
}

void Sez1_ConsuntivoOLD::cmdIns_C_Click() {
    DeclarationGrid& g = *speseConsuntivo_;
    if (!RigaSelezionataSez1(g, QStringLiteral("Selezionare una riga dalla tabella delle spese a consuntivo."))) return;
    if (!ImputaRigaSez1(*this, g, kTagImporto)) return;
    mostraTotaliConsuntivo();
    DatiModificati = true;
}

void Sez1_ConsuntivoOLD::cmdIns_R_Click() {
    DeclarationGrid& g = *speseRiconosciuto_;
    if (!RigaSelezionataSez1(g, QStringLiteral("Selezionare una riga dalla tabella delle spese a riconosciuto.")))
        return;
    if (ImportoRiconosciutoRifiutato(g, !ui->txtNumAllContPriv->isHidden(), ui->txtNumAllContPrivRicon)) return;
    if (!ImputaRigaSez1(*this, g, kTagImporto)) return;
    if (EsisteContributoPrivatoApprovato()) CalcolaContrPrivatoRiconosciuto();
    mostraTotaliRiconosciuto();
}

// The recognised trainee parameter as the box shows it: an empty box, or
// one refused, counts 0. A calculation that cannot be made was told and
// left the private row as it was.
void Sez1_ConsuntivoOLD::CalcolaContrPrivatoRiconosciuto() {
    const int allievi = ParametroAllievi(ui->txtNumAllContPrivRicon->text()).value_or(0);
    if (CalcolaContributoPrivatoRiconosciutoOLD(g_IdAttivita, rsCorsi->field("ConteggioContrPrivato"), allievi))
        speseRiconosciuto_->aggiorna();
}

// The saved consuntivo copied into the recognised amounts but the private
// contribution, which is computed; a macro group never saved stops the
// copy, the rows copied before it staying so.
void Sez1_ConsuntivoOLD::cmdCopia_R_Click() {
    const std::optional<MacrovoceSez1> mancante =
        CopiaRiconosciutoDaConsuntivo(g_IdAttivita, {.fermaSenzaRiscontro = true});
    if (!mancante && EsisteContributoPrivatoApprovato()) CalcolaContrPrivatoRiconosciuto();
    mostraTotaliRiconosciuto();
    speseRiconosciuto_->aggiorna();
    if (mancante)
        kl::MsgBox(QStringLiteral("Per il macrogruppo ") + QString::number(mancante->gruppo) +
                       QStringLiteral(" non è presente un importo nel consuntivo salvato: la copia si è interrotta.") +
                       QStringLiteral("\r\nGli importi delle macrovoci precedenti sono stati copiati."),
                   kl::vbExclamation, QStringLiteral("Copia dal Consuntivo"));
}

// The indirect costs are measured against the direct ones (the total less
// them); a total of 0, or no direct costs, gives 0. When the receipts
// database cannot be read, or the total shown is not a number, the user is
// told so and nothing else is shown; the connection is closed either way.
void Sez1_ConsuntivoOLD::cmd_RiepilogoPercent_Click() {
    if (CorsoAccorpatoDir13(g_IdAttivita)) {
        kl::MsgBox(QStringLiteral("L'attività selezionata è un modulo, i valori delle percentuali sono gestiti a "
                                  "livello di progetto."),
                   kl::vbInformation, QStringLiteral("Modulo Apprendistato"));
        return;
    }
    ImportiRiepilogoPercentuali importi;
    try {
        const kl::Variant totale(ui->lblTot_E_R->text());
        if (!kl::IsNumeric(totale)) throw kl::AppError(13, kl::standardErrorDescription(13));
        importi = LeggiImportiRiepilogoPercentuali(g_IdAttivita, kl::CDbl(totale));
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Sez1_ConsuntivoOLD.cmd_RiepilogoPercent_Click"));
        AvvisoTotaleRiconosciutoNonCalcolato();
        return;
    }
    const PercentualiRiepilogo percentuali = CalcolaPercentualiRiepilogo(importi, true);
    kl::MsgBox(TestoRiepilogoPercentuali(kl::CStr(kl::Variant::fromDouble(importi.totale)), importi, percentuali),
               kl::vbOKOnly, QStringLiteral("Riepilogo Percentuali importi Riconosciuti"));
}

// Every row of the work copy takes its macro group's maturato; a group
// without maturato stops the filling with its message, the rows filled
// before it staying so.
void Sez1_ConsuntivoOLD::cmdCompAut_Click() {
    const std::optional<MacrovoceSez1> mancante =
        CompilaConsuntivoDaMaturato(g_IdAttivita, {.fermaSenzaRiscontro = true});
    mostraTotaliConsuntivo();
    speseConsuntivo_->aggiorna();
    DatiModificati = true;
    if (mancante)
        kl::MsgBox(QStringLiteral("Per il macrogruppo ") + QString::number(mancante->gruppo) +
                       QStringLiteral(" non è stato trovato l'importo maturato: la compilazione automatica si è "
                                      "interrotta."),
                   kl::vbCritical, QStringLiteral("Compilazione automatica"));
}
