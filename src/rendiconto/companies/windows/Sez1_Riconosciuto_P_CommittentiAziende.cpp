// The company page of the client companies' riconosciuto window: its
// navigation and the entry of the recognised amounts.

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

// ---- Company page and navigation -----------------------------------------

QString Sez1_Riconosciuto_P_Committenti::chiave40() const {
    return valido(rsAziende40) ? chiave(*rsAziende40) : QString();
}

void Sez1_Riconosciuto_P_Committenti::ImpostaPulsantiNavigazione(const QString& chiaveAzienda) {
    if (!EsistonoPiuAziende(g_IdAttivita))
        DisabilitaNavigazione();
    else if (chiaveAzienda == ChiavePrimaAzienda(g_IdAttivita, OrdineAziende::Chiave))
        AbilitaNavigazionePrimaAzienda();
    else if (chiaveAzienda == ChiaveUltimaAzienda(g_IdAttivita, OrdineAziende::Chiave))
        AbilitaNavigazioneUltimaAzienda();
    else
        AbilitaNavigazione();
}

void Sez1_Riconosciuto_P_Committenti::DisabilitaNavigazione() {
    ImpostaNavigazione({ui->cmdFirst, ui->cmdPrevious, ui->cmdNext, ui->cmdLast, ui->cmdVai}, false, false, false,
                       false, false);
}

void Sez1_Riconosciuto_P_Committenti::AbilitaNavigazione() {
    ImpostaNavigazione({ui->cmdFirst, ui->cmdPrevious, ui->cmdNext, ui->cmdLast, ui->cmdVai}, true, true, true, true,
                       true);
}

void Sez1_Riconosciuto_P_Committenti::AbilitaNavigazionePrimaAzienda() {
    ImpostaNavigazione({ui->cmdFirst, ui->cmdPrevious, ui->cmdNext, ui->cmdLast, ui->cmdVai}, false, false, true, true,
                       true);
}

void Sez1_Riconosciuto_P_Committenti::AbilitaNavigazioneUltimaAzienda() {
    ImpostaNavigazione({ui->cmdFirst, ui->cmdPrevious, ui->cmdNext, ui->cmdLast, ui->cmdVai}, true, true, false, false,
                       true);
}

void Sez1_Riconosciuto_P_Committenti::ContaAziendeAttivita() {
    const ::PosizioneAzienda posizione =
        CalcolaPosizioneAzienda(g_IdAttivita, g_AzStatoAvanzamento, ChiaveAziendaScelta(), OrdineAziende::Chiave);
    NumAziende = posizione.numero;
    if (posizione.posizione) PosizioneAzienda = posizione.posizione;
    ui->FrameCommittenti->setTitle(QStringLiteral("Azienda Committente - ") +
                                   (PosizioneAzienda ? QString::number(*PosizioneAzienda) : QString()) +
                                   QStringLiteral(" di ") + QString::number(NumAziende));
}

void Sez1_Riconosciuto_P_Committenti::CaricaPaginaAzienda40() {
    if (!valido(rsAziende40)) return;
    const kl::Recordset& rs = *rsAziende40;
    g_AzIpAddress = testo(rs, "AzIpAddress");
    g_AzCodice = rs.field("AzCodice").isNull() ? 0 : kl::CLng(rs.field("AzCodice"));
    g_AzCompSubCodice = rs.field("AzCompSubCodice").isNull() ? 0 : kl::CInt(rs.field("AzCompSubCodice"));
    g_AzStatoAvanzamento = 40;
    ContaAziendeAttivita();
    ui->txtNumAll40->setText(testo(rs, "NumAllievi", "num"));
    const std::optional<qint16> allievi18 =
        LeggiNumAllieviIstruttoria(g_IdAttivita, g_AzIpAddress, g_AzCodice, g_AzCompSubCodice);
    ui->lblNumAll18->setText(allievi18 ? QString::number(*allievi18) : QString());
    ui->lblQuotaPubbMat->setText(formato(rs.field("ContribPubblico"), kFormatoQuota));
    ui->lblQuotaCofMat->setText(formato(rs.field("ContribPrivato"), kFormatoQuota));
    LegaGrigliaSpese(this, ui->DBGridSpese40Committenti, DataSpese40Committenti, intestazioni40Committenti_,
                     QStringLiteral("SELECT * FROM QryRendConsuntivoAzienda_Provvi WHERE IdAttivita = %1 AND ")
                             .arg(g_IdAttivita) +
                         criterioAzienda() + QStringLiteral(" ORDER BY Cod_Gruppo_M, Cod_Spesa_M"));
    MostraTotaleConsuntivoAzienda();
}

void Sez1_Riconosciuto_P_Committenti::CaricaPaginaAzienda60() {
    if (!valido(rsAziende60)) return;
    const kl::Recordset& rs = *rsAziende60;
    g_AzIpAddress = testo(rs, "AzIpAddress");
    g_AzCodice = rs.field("AzCodice").isNull() ? 0 : kl::CLng(rs.field("AzCodice"));
    g_AzCompSubCodice = rs.field("AzCompSubCodice").isNull() ? 0 : kl::CInt(rs.field("AzCompSubCodice"));
    g_AzStatoAvanzamento = 60;
    ContaAziendeAttivita();
    ui->lblAziCodice->setText(testo(rs, "AzGruppoOperatore") + testo(rs, "AzCodOperatore"));
    ui->lblAziCompCodice->setText(testo(rs, "AzCompSubCodice"));
    ui->lblAziDenom->setText(testo(rs, "AzCompDenominazione").left(35));
    ui->lblAziCodFiscale->setText(testo(rs, "AzCodFiscale"));
    ui->txtNumAll60->setText(testo(rs, "NumAllievi", "num"));
    ui->txtCofReddAll->setText(formato(rs.field("CofRedditoAllievi"), kFormatoEuro));
    ui->txtAltroCof->setText(formato(rs.field("AltroCof"), kFormatoEuro));
    if (ui->txtCofReddAll->text().isEmpty() && AttivitaSenzaVociAziende(g_IdAttivita))
        ui->txtCofReddAll->setText(QStringLiteral("0"));
    ui->lblPercMinCof->setText(testo(rs, "PercMinPrivato"));
    ui->lblQPR_R->setText(formato(rs.field("ContribPubblico"), kFormatoQuota));
    ui->lblQCR_R->setText(formato(rs.field("ContribPrivato"), kFormatoQuota));
    LegaGrigliaSpese(this, ui->DBGridSpese60Committenti, DataSpese60Committenti, intestazioni60Committenti_,
                     QStringLiteral("SELECT * FROM QryRendRiconosciutoAzienda_Provvi WHERE IdAttivita = %1 AND ")
                             .arg(g_IdAttivita) +
                         criterioAzienda() + QStringLiteral(" ORDER BY Cod_Gruppo_M, Cod_Spesa_M"));
    if (DataSpese60Committenti->rowCount() == 0) ui->cmdIns_R_Azi->setEnabled(false);
    MostraTotaleRiconosciutoAzienda();
}

void Sez1_Riconosciuto_P_Committenti::MostraQuoteRideterminateAzienda() {
    ui->lblQuotaPubbMat_R->clear();
    ui->lblQuotaCofMat_R->clear();
    if (g_AzIpAddress.isEmpty() || !rsAziendeDich60) return;
    rsAziendeDich60->findFirst(criterioAzienda());
    // A company without its period-60 declaration row shows nothing.
    if (rsAziendeDich60->noMatch()) return;
    QuoteRideterminate quote{CampoInNumero(rsAziendeDich60->field("ContribPubblico")),
                             CampoInNumero(rsAziendeDich60->field("ContribPrivato"))};
    bool forfait = false;
    {
        ConnessioneVX7310Scope connessione(QStringLiteral("MULTIUTENZA"));
        forfait = EsisteQuotaParteForfaitCorso(g_IdAttivita);
    }
    if (forfait)
        quote = QuoteRideterminateForfait(quote, LeggiContributiApprovati(g_IdAttivita, g_AzIpAddress, g_AzCodice,
                                                                          g_AzCompSubCodice));
    ui->lblQuotaPubbMat_R->setText(kl::Format(kl::Variant(quote.pubblica), QStringLiteral("###,###.00")));
    ui->lblQuotaCofMat_R->setText(kl::Format(kl::Variant(quote.privata), QStringLiteral("###,###.00")));
}

// The two co-financing boxes go back into the company's stage-60 work row
// (not once the final report is transmitted, nor without that row).
bool Sez1_Riconosciuto_P_Committenti::AggCofAziendaCorrente() {
    if (!rsCorsi || rsCorsi->eof() || rsCorsi->field("RendicontoTrasmesso").boolValue()) return true;
    if (!valido(rsAziende60)) return true;
    auto importo = [](const QString& testo) {
        return testo.trimmed().isEmpty() ? kl::Variant::null() : kl::Variant(kl::CDbl(kl::Variant(testo)));
    };
    const kl::Variant reddito = importo(ui->txtCofReddAll->text());
    const kl::Variant altro = importo(ui->txtAltroCof->text());
    rsAziende60->edit();
    rsAziende60->setField("CofRedditoAllievi", reddito);
    rsAziende60->setField("AltroCof", altro);
    rsAziende60->update();
    return true;
}

// A step-by-step move: the boxes stored, then the move. A failure is told
// and the page stays on the company it showed.
void Sez1_Riconosciuto_P_Committenti::navigazione(const QString& direzione) {
    if (!valido(rsAziende40) || !valido(rsAziende60)) return;
    const kl::Bookmark segno40 = rsAziende40->bookmark();
    const kl::Bookmark segno60 = rsAziende60->bookmark();
    const auto chiaveMostrata = std::tuple(g_AzIpAddress, g_AzCodice, g_AzCompSubCodice, g_AzStatoAvanzamento);
    try {
        if (AggCofAziendaCorrente()) SpostaAzienda(direzione);
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".SpostaAzienda"));
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("SpostaAzienda - ") + e.numberAndDescription(), kl::vbCritical, kTitolo);
        kl::guarded([&] {
            rsAziende40->setBookmark(segno40);
            rsAziende60->setBookmark(segno60);
            std::tie(g_AzIpAddress, g_AzCodice, g_AzCompSubCodice, g_AzStatoAvanzamento) = chiaveMostrata;
            CaricaPaginaAzienda40();
            CaricaPaginaAzienda60();
            ImpostaPulsantiNavigazione(chiave40());
        });
    }
}

void Sez1_Riconosciuto_P_Committenti::SpostaAzienda(const QString& direzione) {
    if (direzione == QLatin1String("Primo")) {
        rsAziende40->moveFirst();
        rsAziende60->moveFirst();
        AbilitaNavigazionePrimaAzienda();
    } else if (direzione == QLatin1String("Precedente")) {
        rsAziende40->movePrevious();
        rsAziende60->movePrevious();
        if (chiave40() == ChiavePrimaAzienda(g_IdAttivita, OrdineAziende::Chiave))
            AbilitaNavigazionePrimaAzienda();
        else
            AbilitaNavigazione();
    } else if (direzione == QLatin1String("Successivo")) {
        rsAziende40->moveNext();
        rsAziende60->moveNext();
        if (chiave40() == ChiaveUltimaAzienda(g_IdAttivita, OrdineAziende::Chiave))
            AbilitaNavigazioneUltimaAzienda();
        else
            AbilitaNavigazione();
    } else if (direzione == QLatin1String("Ultimo")) {
        rsAziende40->moveLast();
        rsAziende60->moveLast();
        AbilitaNavigazioneUltimaAzienda();
    } else if (direzione == QLatin1String("Vai")) {
        rsAziende40->findFirst(criterioAzienda());
        rsAziende60->findFirst(criterioAzienda());
        ImpostaPulsantiNavigazione(chiave40());
    }
    CaricaPaginaAzienda40();
    CaricaPaginaAzienda60();
    MostraQuoteRideterminateAzienda();
    update();
}

void Sez1_Riconosciuto_P_Committenti::cmdVai_Click() {
    if (!valido(rsAziende40) || !valido(rsAziende60)) return;
    AggCofAziendaCorrente();
    PuntatoreClessidra();
    AziendeElenco::instance().showModal();
    onActivate();
    if (!g_AzIpAddress.isEmpty() && ChiaveAziendaScelta() != chiave40()) navigazione(QStringLiteral("Vai"));
}

// ---- Entry of recognised amounts -----------------------------------------

// The entry dialogs are modal; once one has closed the window's activation
// steps run again (they only repaint after the first).
void Sez1_Riconosciuto_P_Committenti::mostraDialogo(kl::Window& dialogo) {
    dialogo.showModal();
    onActivate();
}

void Sez1_Riconosciuto_P_Committenti::cmdIns_R_Att_Click() {
    if (!ImmettiImportoMacrovoce(ui->DbGridSpese60Attivita, *DataSpese60Attivita,
                                 QStringLiteral("Selezionare una riga dalla griglia delle spese a riconosciuto."),
                                 QStringLiteral("SEZ1_RICONOSCIUTO_SPESE_P_Committenti"),
                                 [this] { mostraDialogo(ImputaMvCommAtt::instance()); }))
        return;
    ui->lblTotSpese_RE->setValue(SommaTotaleSpesa(g_IdAttivita, QStringLiteral("QryRendRiconosciutoAttivita_Provvi")));
    ui->CmdAnnul->setText(QStringLiteral("Annulla"));
}

// The company's entry looks at the company's own grid: without a row of it
// the dialog would find no macro-item to edit.
void Sez1_Riconosciuto_P_Committenti::cmdIns_R_Azi_Click() {
    if (!DataSpese60Committenti) return;
    const auto macrovoce = ImmettiImportoMacrovoce(ui->DBGridSpese60Committenti, *DataSpese60Committenti,
                                                   QStringLiteral("Selezionare una riga dalla griglia delle spese a "
                                                                  "riconosciuto dell'azienda committente."),
                                                   QStringLiteral("SEZ1_RICONOSCIUTO_SPESE_P_Aziende"),
                                                   [this] { mostraDialogo(ImputaMvCommAzi::instance()); });
    if (!macrovoce) return;
    ui->lblTotSpese_RE->setValue(SommaTotaleSpesa(g_IdAttivita, QStringLiteral("QryRendRiconosciutoAttivita_Provvi")));
    ui->CmdAnnul->setText(QStringLiteral("Annulla"));
    AggColTotRiconAzi();
    MostraTotaleRiconosciutoAzienda();
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT TotaleSpesa FROM RiconosciutiAzienda_Provvi WHERE "
                                                             "IdAttivita = %1 AND Cod_Gruppo_M = %2 "
                                                             "AND Cod_Spesa_M = %3 AND ")
                                                      .arg(g_IdAttivita)
                                                      .arg(macrovoce->gruppo)
                                                      .arg(macrovoce->spesa) +
                                                  criterioAzienda(),
                                              kl::RecordsetType::Snapshot);
    ui->txtCofReddAll->setText(rs->eof() ? QString() : testo(*rs, "TotaleSpesa"));
}

// The companies' recognised shares computed again from the work copies.
void Sez1_Riconosciuto_P_Committenti::cmdCalcImpRicon_Click() {
    AggCofAziendaCorrente();
    bool completi = false;
    try {
        completi = VerificaDatiRicalcoloRiconosciuto(g_IdAttivita);
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".VerificaDatiRicalcoloRiconosciuto"));
        kl::MsgBox(QString::number(e.number()) + QStringLiteral("-") + e.description(), kl::vbOKOnly);
    }
    if (!completi) {
        kl::MsgBox(QStringLiteral("Verificare di avere inserito in modo completo i dati delle aziende committenti."),
                   kl::vbInformation, QStringLiteral("Ricalcolo non eseguibile."));
        return;
    }
    // A failure of the calculation or of the copy leaves the work copy as
    // it was before the command.
    bool calcolato = false;
    try {
        calcolato = RicalcolaQuoteRiconosciute(g_IdAttivita);
    } catch (const kl::AppError& e) {
        kl::logError(e, kNomeFinestra + QStringLiteral(".cmdCalcImpRicon_Click"));
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("cmdCalcImpRicon_Click - ") + e.numberAndDescription(), kl::vbCritical, kTitolo);
        return;
    }
    if (!calcolato) {
        kl::MsgBox(QStringLiteral("Si è verificata una anomalia durante il calcolo dell'importo riconosciuto per "
                                  "l'attività ") +
                       QString::number(g_IdAttivita) +
                       QStringLiteral("\r\nContattare l'assistenza riportando questo messaggio"),
                   kl::vbOKOnly);
        return;
    }
    rileggiAzienda60();
    kl::MsgBox(QStringLiteral("Ricalcolo dell'importo Riconosciuto effettuato"), kl::vbOKOnly);
    ui->CmdAnnul->setText(QStringLiteral("Annulla"));
}

void Sez1_Riconosciuto_P_Committenti::txtCofReddAll_LostFocus() {
    const QString testoBox = ui->txtCofReddAll->text();
    if (testoBox.isEmpty() || !kl::IsNumeric(kl::Variant(testoBox))) return;
    ui->txtCofReddAll->setText(kl::Format(kl::Variant(testoBox), kFormatoEuro));
}

bool Sez1_Riconosciuto_P_Committenti::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut) {
        if (oggetto == ui->txtAltroCof)
            kl::guarded([this] { FormattaImportoDigitato(ui->txtAltroCof, QStringLiteral("###,##0.00")); });
        else if (oggetto == ui->txtCofReddAll)
            kl::guarded([this] { txtCofReddAll_LostFocus(); });
    }
    return kl::Window::eventFilter(oggetto, evento);
}
