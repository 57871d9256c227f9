// The commands of the client companies' riconosciuto window: saving, exit,
// deletion, the automatic compilation, and its grids and totals.

#include "rendiconto/companies/windows/Sez1_Riconosciuto_P_Committenti.h"

#include "ui_Sez1_Riconosciuto_P_Committenti.h"

#include "rendiconto/companies/windows/Sez1_Riconosciuto_P_CommittentiParts.h"

#include "calc/PartialMaturati.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/KeyFilters.h"
#include "core/LireEuro.h"
#include "core/windows/AmountTyping.h"
#include "core/windows/Immagini.h"
#include "core/windows/KeyFilterAdapter.h"
#include "core/windows/SelectedCriteria.h"
#include "core/windows/TypingLimit.h"
#include "declaration/ClientCompanyFigures.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "declaration/ConsuntivoWorkCopies.h"
#include "declaration/MacroItemBudget.h"
#include "declaration/windows/AziendeElenco.h"
#include "declaration/windows/CommittentiWindowParts.h"
#include "declaration/windows/FlexGrid.h"
#include "declaration/windows/ImputaMvCommAtt.h"
#include "declaration/windows/ImputaMvCommAzi.h"
#include "maintenance/ExistenceChecks.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "receipts/ConnectionScope.h"
#include "receipts/FlatRateCifShares.h"
#include "rendiconto/companies/RecognisedSharesRecalc.h"
#include "rendiconto/companies/RecognitionAutoFill.h"
#include "rendiconto/companies/RecognitionFinalTables.h"
#include "rendiconto/companies/RecognitionCompanyPage.h"
#include "rendiconto/companies/RecognitionWorkCopies.h"
#include "rendiconto/companies/windows/Sez1_Committenti_Riconosciuto_SelCorso.h"
#include "selection/windows/ScreenPointer.h"
#include "services/ServiceProtocol.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

#include <tuple>

using namespace sez1_riconosciuto_p_committenti;

// ---- Saving, exit and deletion ---------------------------------------------

void Sez1_Riconosciuto_P_Committenti::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    // A command still running works on the window, its transfer object and
    // its reply members; the save and the deletion close the window by code.
    if ((comandi_.any() || inet_.StillExecuting()) && mode == kl::UnloadMode::FormControlMenu) cancel = true;
}

StatoTrasferimento Sez1_Riconosciuto_P_Committenti::statoTrasferimento() {
    return {RispostaServizio, RispostaCompletata, ErroreTrasmissione, FineRisposta};
}

void Sez1_Riconosciuto_P_Committenti::puntatoreAttesa() { PuntatoreAttesa(); }

void Sez1_Riconosciuto_P_Committenti::schedaRiconosciuto() { ui->SSTab1->setCurrentIndex(2); }

void Sez1_Riconosciuto_P_Committenti::fuocoInserimentoAziende() {
    if (ui->cmdIns_R_Azi->isEnabled()) ui->cmdIns_R_Azi->setFocus();
}

// The final tables and the completeness flag change together: a save that
// stopped half-way would leave the activity marked one way and holding the
// other's figures. The messages of completeness come once it is written.
void Sez1_Riconosciuto_P_Committenti::CmdConfer_Click() {
    bool completo = false;
    try {
        AggCofAziendaCorrente();
        if (!ControllaDatiRiconosciutoCommittenti(*this)) return;
        completo = SalvaRiconosciutoCommittenti(g_IdAttivita,
                                                [this] { return VerificaCompletezzaRiconosciutoCommittenti(*this); });
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".CmdConfer_Click"));
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("CmdConfer_Click - ") + e.numberAndDescription(), kl::vbCritical, kTitolo);
        return;
    }
    if (completo)
        kl::MsgBox(QStringLiteral("Per l'attività selezionata la scheda è stata compilata in modo completo."),
                   kl::vbInformation, QStringLiteral("Compilazione completata"));
    else
        kl::MsgBox(QStringLiteral("Per l'attività selezionata la scheda NON è stata compilata in modo completo.\r\n"
                                  "In seguito sarà necessario integrare i dati."),
                   kl::vbInformation, QStringLiteral("Salvataggio parziale."));
    ui->CmdAnnul->setText(QStringLiteral("Esci"));
    CmdAnnul_Click();
}

// "Esci": nothing is pending, the window closes without a question;
// "Annulla" asks first. Either way the window is not to be reopened.
void Sez1_Riconosciuto_P_Committenti::CmdAnnul_Click() {
    if (ui->CmdAnnul->text() != QLatin1String("Esci") &&
        kl::MsgBox(QStringLiteral("Confermi annullamento dell'operazione ?"), kl::vbYesNo,
                   QStringLiteral("Sez.1 - Dati Riconosciuto")) != kl::Answer::Yes)
        return;
    g_RiapriConsuntivo = false;
    unload();
}

// The selector opens the window again on the same activity once it is
// closed; a failure writes nothing and leaves the window open.
void Sez1_Riconosciuto_P_Committenti::cmdCancella_Click() {
    if (kl::MsgBox(QStringLiteral("Confermi la cancellazione ?"), kl::vbYesNo,
                   QStringLiteral("Cancellazione Dati di Riconosciuto")) != kl::Answer::Yes)
        return;
    try {
        CancellaRiconosciutoCommittenti(g_IdAttivita);
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".cmdCancella_Click"));
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("cmdCancella_Click - ") + e.numberAndDescription(), kl::vbCritical, kTitolo);
        return;
    }
    g_RiapriConsuntivo = true;
    unload();
}

// ---- Automatic compilation -------------------------------------------------

// The exit's caption stays: what was filled is not asked about on leaving.
void Sez1_Riconosciuto_P_Committenti::cmdCompAut_R_Att_Click() {
    bool compilato = false;
    try {
        compilato = CompilaRiconosciutoAttivitaDaSez1(g_IdAttivita);
        if (compilato) CaricaGrigliaRiconosciutoAttivita();
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".cmdCompAut_R_Att_Click"));
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("cmdCompAut_R_Att_Click - ") + e.numberAndDescription(), kl::vbCritical, kTitolo);
        return;
    }
    if (!compilato)
        kl::MsgBox(QStringLiteral("Nel riconosciuto della sezione 1 dell'attività non è indicata la macrovoce 11: non "
                                  "c'è nulla da compilare."),
                   kl::vbInformation, kTitolo);
}

void Sez1_Riconosciuto_P_Committenti::cmdCompAut_R_da60_comm_Click() {
    const bool incremento =
        kl::MsgBox(QStringLiteral("Incremento *1,2?"), kl::vbYesNo, QStringLiteral("Incrementare?")) == kl::Answer::Yes;
    CompilazioneDa60 esito;
    try {
        esito = CompilaAziendeDaDichiarazioni60(g_IdAttivita, incremento);
        rileggiAzienda60();
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".cmdCompAut_R_da60_comm_Click"));
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("cmdCompAut_R_da60_comm_Click - ") + e.numberAndDescription(), kl::vbCritical,
                   kTitolo);
        return;
    }
    if (!esito.senzaDati.isEmpty())
        kl::MsgBox(QStringLiteral("Aziende lasciate invariate: la dichiarazione del periodo 60 non indica gli allievi "
                                  "o il contributo privato.\r\n") +
                       esito.senzaDati.join(QStringLiteral("\r\n")),
                   kl::vbInformation, kTitolo);
    if (esito.oltreUnEuro) kl::MsgBox(QStringLiteral("Attenzione l_delta è maggiore di un euro!!!"), kl::vbOKOnly);
}

// The page reads the company's stage-60 row again, on the same company.
void Sez1_Riconosciuto_P_Committenti::rileggiAzienda60() {
    if (rsAziende60) {
        const QString chiaveMostrata = valido(rsAziende60) ? chiave(*rsAziende60) : QString();
        rsAziende60->requery();
        if (!chiaveMostrata.isEmpty()) rsAziende60->findFirst(criterioAzienda());
    }
    CaricaPaginaAzienda60();
}

// ---- Grids and totals -------------------------------------------------------

// The summary grid's rows are the companies' macro-items in the order the
// totals are read: a list that no longer matches them would put an amount
// beside another macro-item, so nothing is written and the user is told.
void Sez1_Riconosciuto_P_Committenti::colonnaRiepilogo(int colonna, const QStringList& totali) {
    QTableWidget* griglia = ui->GrdSpese18Committenti;
    if (totali.size() != griglia->rowCount()) {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("Le macrovoci delle aziende committenti dell'attività %1 non corrispondono alle "
                                  "righe del riepilogo: i totali per macrovoce non sono mostrati.")
                       .arg(g_IdAttivita),
                   kl::vbExclamation, kTitolo);
        return;
    }
    for (int k = 0; k < totali.size(); ++k) {
        auto* cella = new QTableWidgetItem(totali[k]);
        cella->setTextAlignment(Qt::AlignVCenter | Qt::AlignRight);
        griglia->setItem(k, colonna, cella);
    }
}

void Sez1_Riconosciuto_P_Committenti::AggColTotConsAzi() {
    colonnaRiepilogo(2, TotaliConsuntivoMacrovociAziende(g_IdAttivita, QStringLiteral("ConsuntiviAzienda_Provvi")));
}

void Sez1_Riconosciuto_P_Committenti::AggColTotRiconAzi() {
    colonnaRiepilogo(4, TotaliConsuntivoMacrovociAziende(g_IdAttivita, QStringLiteral("RiconosciutiAzienda_Provvi")));
}

void Sez1_Riconosciuto_P_Committenti::AggColTotRidetAzi() {
    const double somma = TotaleRideterminatoAziende(g_IdAttivita);
    if (ui->GrdSpese18Committenti->rowCount() == 0) {
        TotRideterminatoAziende = 0;
    } else {
        auto* cella = new QTableWidgetItem(QStringLiteral("E. ") + kl::Format(kl::Variant(somma), kFormatoEuro));
        cella->setTextAlignment(Qt::AlignVCenter | Qt::AlignRight);
        ui->GrdSpese18Committenti->setItem(0, 3, cella);
        TotRideterminatoAziende = somma;
    }
    ui->lblTotRideterminato->setValue(TotRideterminatoAziende);
}

void Sez1_Riconosciuto_P_Committenti::CaricaGrigliaConsuntivoAttivita() {
    LegaGrigliaSpese(this, ui->DbGridSpese40Attivita, DataSpese40Attivita, intestazioni40Attivita_,
                     QStringLiteral("SELECT * FROM QryRendConsuntivoAttivita_Provvi WHERE IdAttivita = %1 ORDER BY "
                                    "Cod_Gruppo_M, Cod_Spesa_M")
                         .arg(g_IdAttivita));
    const double totale = SommaTotaleSpesa(g_IdAttivita, QStringLiteral("QryRendConsuntivoAttivita_Provvi"));
    ui->lblTotSpese_C->setValue(lire(totale));
    ui->lblTotSpese_CE->setValue(totale);
    ui->cmdIns_C->setEnabled(DataSpese40Attivita->rowCount() > 0);
}

void Sez1_Riconosciuto_P_Committenti::CaricaGrigliaRiconosciutoAttivita() {
    LegaGrigliaSpese(this, ui->DbGridSpese60Attivita, DataSpese60Attivita, intestazioni60Attivita_,
                     QStringLiteral("SELECT * FROM QryRendRiconosciutoAttivita_Provvi WHERE IdAttivita = %1 ORDER BY "
                                    "Cod_Gruppo_M, Cod_Spesa_M")
                         .arg(g_IdAttivita));
    ui->lblTotSpese_RE->setValue(SommaTotaleSpesa(g_IdAttivita, QStringLiteral("QryRendRiconosciutoAttivita_Provvi")));
    ui->cmdIns_R_Att->setEnabled(DataSpese60Attivita->rowCount() > 0);
}

void Sez1_Riconosciuto_P_Committenti::MostraTotaleRideterminatoAttivita() {
    ui->lblTotSpese_PE->setValue(TotRideterminatoAttivita);
    ui->lblTotSpese_P->setValue(lire(TotRideterminatoAttivita));
}

void Sez1_Riconosciuto_P_Committenti::MostraTotaleConsuntivoAzienda() {
    ui->lblTotSpeseAzi->setValue(TotaleSpeseAzienda(g_IdAttivita, g_AzIpAddress, g_AzCodice, g_AzCompSubCodice));
}

void Sez1_Riconosciuto_P_Committenti::MostraTotaleRiconosciutoAzienda() {
    ui->lblTotRiconosciuto->setValue(TotaleSpeseAzienda(g_IdAttivita, g_AzIpAddress, g_AzCodice, g_AzCompSubCodice,
                                                        QStringLiteral("QryRendRiconosciutoAzienda_Provvi")));
}
