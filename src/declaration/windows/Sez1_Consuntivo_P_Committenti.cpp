#include "declaration/windows/Sez1_Consuntivo_P_Committenti.h"

#include "ui_Sez1_Consuntivo_P_Committenti.h"

#include "calc/PartialMaturati.h"
#include "consuntivo/Sez1HeaderData.h"
#include "core/ClientCompanyPredicates.h"
#include "core/FieldProcedures.h"
#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/LireEuro.h"
#include "core/windows/Immagini.h"
#include "core/windows/SelectedCriteria.h"
#include "declaration/ClientCompanyFigures.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "declaration/ConsuntivoWorkCopies.h"
#include "declaration/MacroItemBudget.h"
#include "declaration/windows/CommittentiWindowParts.h"
#include "declaration/windows/FlexGrid.h"
#include "declaration/windows/Sez1_Committenti_SelCorso.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "selection/windows/GridCaptions.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "services/ServiceProtocol.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTimer>

namespace sez1_consuntivo_p_committenti {

const QString kInserisci = QStringLiteral("Inserisci");
const QString kModifica = QStringLiteral("Modifica");
const QString kFormatoLire = QStringLiteral("###,###,###,##0");
const QString kFormatoEuro = QStringLiteral("###,###,##0.00");
const QString kFormatoQuota = QStringLiteral("########0.00");

QString lire(double euro) { return kl::Format(kl::Variant(kl::roundHalfEven(euro * kLirePerEuro, 0)), kFormatoLire); }
QString euro(double valore) { return kl::Format(kl::Variant(valore), kFormatoEuro); }

QString criterioAzienda() {
    return QStringLiteral(" AND ") + CriterioAzienda(g_AzIpAddress, g_AzCodice, g_AzCompSubCodice);
}

}  // namespace sez1_consuntivo_p_committenti

using namespace sez1_consuntivo_p_committenti;

Sez1_Consuntivo_P_Committenti::Sez1_Consuntivo_P_Committenti()
    : ui(std::make_unique<Ui::Sez1_Consuntivo_P_Committenti>()) {
    ui->setupUi(this);
    ui->txtNumAll40->installEventFilter(this);
    on(ui->cmdAiuto, &QToolButton::clicked, [] { MostraAiuto(ContestoAiuto); });
    collegaComandi();
}

Sez1_Consuntivo_P_Committenti::~Sez1_Consuntivo_P_Committenti() = default;

void Sez1_Consuntivo_P_Committenti::onLoad() {
    ui->cmdAiuto->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgHelp"))));
    ui->cmdAiuto->setEnabled(true);
    ui->CmdConfer->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("ImgConferma"))));
    ui->CmdAnnul->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("ImgAnnulla"))));
    abilitaCancella(true);
    setWindowTitle(QStringLiteral("Sez. 1 - Dati di Consuntivo - Gestione Committenti"));
    setHelpContext(ContestoAiuto);
    g_PrimaAttivazioneSez1 = true;
    preparaGrigliaFlessibile(ui->GrdSpese18Attivita, {QString(), QStringLiteral("Totale Preventivo")}, {6000, 2000});
    preparaGrigliaFlessibile(ui->GrdSpese18Committenti,
                             {QStringLiteral("Descrizione"), QStringLiteral("Totale Preventivo"),
                              QStringLiteral("Totale Consuntivo")},
                             {4000, 1500, 1500});
    ui->lbl17->setVisible(false);
}

// Later activations (a dialog of the window has closed) only repaint.
void Sez1_Consuntivo_P_Committenti::onActivate() {
    update();
    if (!g_PrimaAttivazioneSez1) return;
    g_PrimaAttivazioneSez1 = false;
    ui->SSTab1->setCurrentIndex(0);
    ui->SSTab2->setCurrentIndex(0);
    // A database failure stops the opening: it is told, and the window
    // stays read-only so that half-loaded work tables cannot be saved.
    try {
        primaAttivazione();
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Sez1_Consuntivo_P_Committenti.Form_Activate"));
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("Sez1_Consuntivo_P_Committenti - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("Contattare il servizio di assistenza V.M.T. riportando questo messaggio"));
        bloccaModifiche();
    }
}

void Sez1_Consuntivo_P_Committenti::primaAttivazione() {
    MostraCriteriSelezionati(*this);
    const QString corso = Sez1_Committenti_SelCorso::isLoaded()
                              ? Sez1_Committenti_SelCorso::instance().cmbCorsi()->currentText()
                              : QString();
    ui->lblAttivitaFormativa->setText(corso + QStringLiteral(" - id attività: ") + QString::number(g_IdAttivita));

    rsCorsi = g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Corsi WHERE IdAttivita = %1").arg(g_IdAttivita),
                                        kl::RecordsetType::Dynaset);
    const std::optional<AnomaliaAziende40> anomalia = ControllaAziende40(g_IdAttivita);
    if (anomalia && anomalia->rifiuta) {
        PuntatoreNormale();
        kl::MsgBox(anomalia->messaggio, kl::vbExclamation, QStringLiteral("Sez.1 - Dati di Consuntivo"));
        // The window is being shown: it unloads once the showing is done.
        bloccaModifiche();
        QTimer::singleShot(0, this, [this] {
            kl::guarded([this] {
                g_RiapriConsuntivo = false;
                unload();
            });
        });
        return;
    }
    if (EsisteConsuntivoSez1(g_IdAttivita)) {
        CaricaSez1ConsuntivoCommittenti();
        CreaAziendeCorsi40Provvi();
    } else {
        for (QWidget* cornice : {ui->FrameConsAtt, ui->FramePrevAtt, ui->FrameConsAzi, ui->FramePrevAzi})
            cornice->setVisible(false);
        CreaAziendeCorsi40Provvi();
        PuntatoreNormale();
    }
    if (rsAziende40 && !rsAziende40->eof())
        AggiornaPulsantiNavigazione(TestoChiaveAzienda(rsAziende40->field("AzIpAddress"),
                                                       rsAziende40->field("AzCodice"),
                                                       rsAziende40->field("AzCompSubCodice")));
    else
        DisabilitaNavigazione();
    ui->CmdAnnul->setText(QStringLiteral("Esci"));

    if (rsCorsi->eof()) return;
    if (rsCorsi->field("RendicontoTrasmesso").boolValue()) {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("Per l'attività selezionata è già stato stampato il mod. R/1 in definitivo.\r\n"
                                  "Non sarà pertanto possibile apportare alcuna modifica alla situazione di rendiconto "
                                  "già dichiarata/certificata"),
                   kl::vbInformation, QStringLiteral("Rendiconto già trasmesso"));
        bloccaModifiche();
    } else if ((LeggiDataRichiestaRevisore(g_NumPratica) || g_ConsuntivoStampato) &&
               CommittentiTuttiGestiti(g_NumPratica) && AttivitaNonRendicontateCommittenti()) {
        bloccaModifiche();
    } else if (anomalia) {
        PuntatoreNormale();
        kl::MsgBox(anomalia->messaggio, kl::vbExclamation, QStringLiteral("Sez.1 - Dati di Consuntivo"));
        bloccaModifiche();
    }
}

void Sez1_Consuntivo_P_Committenti::bloccaModifiche() {
    ui->SSTab1->setCurrentIndex(0);
    ui->SSTab2->setCurrentIndex(0);
    ui->CmdAnnul->setText(QStringLiteral("Esci"));
    ui->CmdAnnul->setFocus();
    for (QWidget* comando : {static_cast<QWidget*>(ui->cmdIns_C), static_cast<QWidget*>(ui->CmdConfer),
                             static_cast<QWidget*>(ui->cmdCompAut), static_cast<QWidget*>(ui->cmdCancella),
                             static_cast<QWidget*>(ui->cmdRicalcolo), static_cast<QWidget*>(ui->cmdIns_C_Aziende),
                             static_cast<QWidget*>(ui->txtNumAll40)})
        comando->setEnabled(false);
}

void Sez1_Consuntivo_P_Committenti::CaricaSez1ConsuntivoCommittenti() {
    const QString modo = ConsuntivoCommittentiSalvato(g_IdAttivita) ? kModifica : kInserisci;
    RicaricaParziali(CaricaMaturatiParzialiAttivita, TabellaParziali::Attivita);
    CaricaMacrovociAttivita();
    if (modo == kModifica) {
        RicaricaParziali(CaricaMaturatiParzialiAziende, TabellaParziali::Aziende);
        CaricaMacrovociAziende();
        PreparaConsuntiviAttivitaProvvi(g_IdAttivita, kModifica);
        PreparaConsuntiviAziendaProvvi(kModifica);
        AggColTotConsAzi();
        MostraTotalePreventivo();
        CaricaGrigliaConsuntivoAttivita();
        abilitaCancella(true);
    } else {
        PreparaConsuntiviAttivitaProvvi(g_IdAttivita, kInserisci);
        RicaricaParziali(CaricaMaturatiParzialiAziende, TabellaParziali::Aziende);
        CaricaMacrovociAziende();
        PreparaConsuntiviAziendaProvvi(kInserisci);
        MostraTotalePreventivo();
        CaricaGrigliaConsuntivoAttivita();
    }
    PuntatoreNormale();
    ui->SSTab1->setCurrentIndex(0);
}

void Sez1_Consuntivo_P_Committenti::CaricaMacrovociAttivita() {
    const PreventivoMacrovoci preventivo = CaricaMacrovoci(g_IdAttivita, LivelloMacrovoci::Attivita);
    for (const RigaPreventivo& riga : preventivo.righe)
        aggiungiRigaFlessibile(ui->GrdSpese18Attivita, {riga.descrizione, riga.importo});
    TotPreventivoAttivita = preventivo.totale;
    if (preventivo.contributoPrivato) ui->lbl17->setVisible(true);
}

void Sez1_Consuntivo_P_Committenti::CaricaMacrovociAziende() {
    const PreventivoMacrovoci preventivo = CaricaMacrovoci(g_IdAttivita, LivelloMacrovoci::Aziende);
    for (const RigaPreventivo& riga : preventivo.righe)
        aggiungiRigaFlessibile(ui->GrdSpese18Committenti, {riga.descrizione, riga.importo, QString()});
    TotPreventivoAziende = preventivo.totale;
    if (preventivo.contributoPrivato) ui->lbl17->setVisible(true);
    ui->lblTotPreventivo->setText(euro(TotPreventivoAziende));
}

void Sez1_Consuntivo_P_Committenti::AggColTotConsAzi() {
    const QStringList totali = TotaliConsuntivoMacrovociAziende(g_IdAttivita);
    for (int k = 0; k < totali.size() && k < ui->GrdSpese18Committenti->rowCount(); ++k) {
        auto* cella = new QTableWidgetItem(totali[k]);
        cella->setTextAlignment(Qt::AlignVCenter | Qt::AlignRight);
        ui->GrdSpese18Committenti->setItem(k, 2, cella);
    }
}

void Sez1_Consuntivo_P_Committenti::PreparaConsuntiviAziendaProvvi(const QString& modo) {
    ::PreparaConsuntiviAziendaProvvi(g_IdAttivita, modo);
    abilitaCancella(modo == kModifica);
}

void Sez1_Consuntivo_P_Committenti::abilitaCancella(bool abilita) { AbilitaCancella(ui->cmdCancella, abilita); }

void Sez1_Consuntivo_P_Committenti::impostaGriglia(QTableView* griglia, std::unique_ptr<kl::RecordsetModel>& dati,
                                                   GridCaptions*& intestazioni, const QString& sorgente) {
    LegaGrigliaSpese(this, griglia, dati, intestazioni, sorgente);
}

void Sez1_Consuntivo_P_Committenti::CaricaGrigliaConsuntivoAttivita() {
    impostaGriglia(ui->DbGridSpese40Attivita, DataSpese40Attivita, intestazioniAttivita_,
                   QStringLiteral("SELECT * FROM QryRendConsuntivoAttivita_Provvi WHERE IdAttivita = %1 ORDER BY "
                                  "Cod_Gruppo_M, Cod_Spesa_M")
                       .arg(g_IdAttivita));
    const double T = SommaTotaleSpesa(g_IdAttivita, QStringLiteral("QryRendConsuntivoAttivita_Provvi"));
    ui->lblTotSpese_C->setText(lire(T));
    ui->lblTotSpese_CE->setText(euro(T));
    ui->cmdIns_C->setEnabled(DataSpese40Attivita->rowCount() > 0);
}

void Sez1_Consuntivo_P_Committenti::MostraTotalePreventivo() {
    ui->lblTotSpese_PE->setText(euro(TotPreventivoAttivita));
    ui->lblTotSpese_P->setText(lire(TotPreventivoAttivita));
}

void Sez1_Consuntivo_P_Committenti::CreaAziendeCorsi40Provvi() {
    if (rsAziende40) rsAziende40->close();
    rsAziende40.reset();
    ::CreaAziendeCorsi40Provvi(g_IdAttivita);
    rsAziende40 = g_dbKL5500->openRecordset(QStringLiteral("AziendeCorsi40_Provvi"), kl::RecordsetType::Dynaset);
    MostraAziendaCorrente();
}

void Sez1_Consuntivo_P_Committenti::MostraAziendaCorrente() {
    if (!rsAziende40 || rsAziende40->eof() || rsAziende40->bof()) {
        // No company to show: the page stays empty.
        ui->FrameCommittenti->setTitle(QStringLiteral("Azienda Committente"));
        for (QLabel* etichetta : {ui->lblAziCodice, ui->lblAziCompCodice, ui->lblAziDenom, ui->lblAziCodFiscale,
                                  ui->lblNumAll18, ui->lblPercMinCof, ui->lblQuotaPubbMat, ui->lblQuotaCofMat,
                                  ui->lblQuotaPubblicaConsuntivo, ui->lblQuotaPrivataConsuntivo, ui->lblTotSpeseAzi})
            etichetta->clear();
        ui->txtNumAll40->clear();
        return;
    }
    const kl::Recordset& rs = *rsAziende40;
    g_AzIpAddress = CampoInStringa(rs.field("AzIpAddress"), "str");
    g_AzCodice = rs.field("AzCodice").isNull() ? 0 : kl::CLng(rs.field("AzCodice"));
    g_AzCompSubCodice = rs.field("AzCompSubCodice").isNull() ? 0 : kl::CInt(rs.field("AzCompSubCodice"));
    g_AzStatoAvanzamento = 40;
    const ::PosizioneAzienda posizione =
        CalcolaPosizioneAzienda(g_IdAttivita, g_AzStatoAvanzamento,
                                TestoChiaveAzienda(rs.field("AzIpAddress"), rs.field("AzCodice"),
                                                   rs.field("AzCompSubCodice")));
    NumeroAziende = posizione.numero;
    if (posizione.posizione) PosizioneAzienda = posizione.posizione;
    ui->FrameCommittenti->setTitle(QStringLiteral("Azienda Committente - ") +
                                   (PosizioneAzienda ? QString::number(*PosizioneAzienda) : QString()) +
                                   QStringLiteral(" di ") + QString::number(NumeroAziende));
    ui->lblAziCodice->setText(CampoInStringa(rs.field("AzGruppoOperatore"), "str") +
                              CampoInStringa(rs.field("AzCodOperatore"), "str"));
    ui->lblAziCompCodice->setText(CampoInStringa(rs.field("AzCompSubCodice"), "str"));
    ui->lblAziDenom->setText(CampoInStringa(rs.field("AzCompDenominazione"), "str").left(30));
    ui->lblAziCodFiscale->setText(CampoInStringa(rs.field("AzCodFiscale"), "str"));
    {
        Loading caricamento(*this);
        ui->txtNumAll40->setText(CampoInStringa(rs.field("NumAllievi"), "num"));
    }
    const std::optional<qint16> allievi18 =
        LeggiNumAllieviIstruttoria(g_IdAttivita, g_AzIpAddress, g_AzCodice, g_AzCompSubCodice);
    ui->lblNumAll18->setText(allievi18 ? QString::number(*allievi18) : QString());
    ui->lblPercMinCof->setText(CampoInStringa(rs.field("PercMinPrivato"), "str"));
    auto quota = [](const kl::Variant& v) { return v.isNull() ? QString() : kl::Format(v, kFormatoQuota); };
    ui->lblQuotaPubbMat->setText(quota(rs.field("ContribPubblico")));
    ui->lblQuotaCofMat->setText(quota(rs.field("ContribPrivato")));
    if (!ui->FrameConsAzi->isHidden()) {
        impostaGriglia(ui->DBGridSpese40Committenti, DataSpese40Committenti, intestazioniCommittenti_,
                       QStringLiteral("SELECT * FROM QryRendConsuntivoAzienda_Provvi WHERE IdAttivita = %1")
                               .arg(g_IdAttivita) +
                           criterioAzienda() + QStringLiteral(" ORDER BY Cod_Gruppo_M, Cod_Spesa_M"));
        ui->DBGridSpese40Committenti->viewport()->update();
        if (DataSpese40Committenti->rowCount() == 0) ui->cmdIns_C_Aziende->setEnabled(false);
        AggTotaleSpeseAzienda();
    }
    CalcolaQuoteConsuntivoAzienda();
}

void Sez1_Consuntivo_P_Committenti::AggTotaleSpeseAzienda() {
    ui->lblTotSpeseAzi->setText(
        kl::Format(kl::Variant(TotaleSpeseAzienda(g_IdAttivita, g_AzIpAddress, g_AzCodice, g_AzCompSubCodice)),
                   kFormatoQuota));
}

void Sez1_Consuntivo_P_Committenti::CalcolaQuoteConsuntivoAzienda() {
    ui->lblQuotaPubblicaConsuntivo->clear();
    ui->lblQuotaPrivataConsuntivo->clear();
    const std::optional<QuoteAzienda> quote =
        ::CalcolaQuoteConsuntivoAzienda(ui->lblPercMinCof->text(), ui->txtNumAll40->text(), TotaleAllieviAziende40(),
                                        ui->lblTotSpese_CE->text(), ui->lblTotSpeseAzi->text());
    if (!quote) return;
    ui->lblQuotaPubblicaConsuntivo->setText(kl::CStr(kl::Variant(quote->pubblica)));
    ui->lblQuotaPrivataConsuntivo->setText(kl::CStr(kl::Variant(quote->privata)));
}

void Sez1_Consuntivo_P_Committenti::AggiornaPulsantiNavigazione(const QString& chiave) {
    if (!PiuAziendeCommittenti())
        DisabilitaNavigazione();
    else if (chiave == ChiavePrimaAzienda(g_IdAttivita))
        NavigazioneSuPrima();
    else if (chiave == ChiaveUltimaAzienda(g_IdAttivita))
        NavigazioneSuUltima();
    else
        AbilitaNavigazione();
}

void Sez1_Consuntivo_P_Committenti::statoNavigazione(bool primo, bool dietro, bool avanti, bool ultimo, bool vai) {
    ImpostaNavigazione({ui->cmdFirst, ui->cmdPrevious, ui->cmdNext, ui->cmdLast, ui->cmdVai}, primo, dietro, avanti,
                       ultimo, vai);
}

void Sez1_Consuntivo_P_Committenti::DisabilitaNavigazione() { statoNavigazione(false, false, false, false, false); }
void Sez1_Consuntivo_P_Committenti::NavigazioneSuPrima() { statoNavigazione(false, false, true, true, true); }
void Sez1_Consuntivo_P_Committenti::NavigazioneSuUltima() { statoNavigazione(true, true, false, false, true); }
void Sez1_Consuntivo_P_Committenti::AbilitaNavigazione() { statoNavigazione(true, true, true, true, true); }

bool Sez1_Consuntivo_P_Committenti::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == ui->txtNumAll40 && evento->type() == QEvent::MouseButtonPress && ui->txtNumAll40->isEnabled())
        kl::guarded([this] { txtNumAll40_Click(); });
    return kl::Window::eventFilter(oggetto, evento);
}

void Sez1_Consuntivo_P_Committenti::txtNumAll40_Click() { ui->CmdAnnul->setText(QStringLiteral("Annulla")); }

void Sez1_Consuntivo_P_Committenti::onUnload(bool& cancel) {
    (void)cancel;  // the closing is never refused
    try {
        ChiudiSez1ConsuntivoCommittenti();
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Sez1_Consuntivo_P_Committenti.Form_Unload"));
        kl::MsgBox(QStringLiteral("Sez1_Consuntivo_P_Committenti - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("Contattare il servizio di assistenza V.M.T. riportando questo messaggio"));
    }
    if (rsAziende40) rsAziende40->close();
    if (rsCorsi) rsCorsi->close();
}

void Sez1_Consuntivo_P_Committenti::ChiudiSez1ConsuntivoCommittenti() {
    SvuotaTabelleLavoroConsuntivoCommittenti();
    if (rsCorsi && !rsCorsi->eof()) {
        rsCorsi->requery();
        const QString gestiti = CampoInStringa(rsCorsi->field("CommittentiGestiti"), "str");
        QLabel* etichetta = Sez1_Committenti_SelCorso::instance().lblRendicontato();
        if (gestiti == QLatin1String("N"))
            ColoraStato(etichetta,
                        QStringLiteral(
                            "GESTIONE COMMITTENTI A CONSUNTIVO NON ANCORA EFFETTUATA PER L'ATTIVITA' FORMATIVA"),
                        QColor(255, 0, 0));
        else if (gestiti == QLatin1String("S"))
            ColoraStato(etichetta,
                        QStringLiteral("GESTIONE COMMITTENTI A CONSUNTIVO EFFETTUATA PER L'ATTIVITA' FORMATIVA."),
                        QColor(0, 128, 0));
    }
}

#include "moc_Sez1_Consuntivo_P_Committenti.cpp"
