#include "services/windows/FrmListPrat.h"

#include "ui_FrmListPrat.h"

#include "core/DatabaseHandles.h"
#include "core/DossierActivityPredicates.h"
#include "core/DossierState.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/DoEvents.h"
#include "services/ServiceGlobals.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "services/DecodingTableDownload.h"
#include "services/DossierDataDownload.h"
#include "services/DossierListEntries.h"
#include "services/ServiceGlobals.h"
#include "services/windows/FrmPwd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

FrmListPrat::FrmListPrat() : ui(std::make_unique<Ui::FrmListPrat>()) {
    ui->setupUi(this);
    collegaTrasferimento(ui->LblInf2, ui->PrgBar, ui->PanAttesa, false);
    on(ui->CmdScar, &QPushButton::clicked, [this] {
        if (!occupata()) CmdScar_Click();
    });
    on(ui->Command1, &QPushButton::clicked, [this] {
        if (!occupata()) unload();
    });
    for (QWidget* w :
         {static_cast<QWidget*>(ui->CmdScar), static_cast<QWidget*>(ui->Command1), static_cast<QWidget*>(ui->Image4)})
        w->installEventFilter(this);
}

FrmListPrat::~FrmListPrat() {
    // The controls outlive ui while the window is destroyed: no event may
    // reach the filter then.
    for (QWidget* w :
         {static_cast<QWidget*>(ui->CmdScar), static_cast<QWidget*>(ui->Command1), static_cast<QWidget*>(ui->Image4)})
        w->removeEventFilter(this);
}

void FrmListPrat::onLoad() {
    setHelpContext(20300);
    primaAttivazione_ = true;
}

void FrmListPrat::onActivate() {
    if (!primaAttivazione_) return;
    primaAttivazione_ = false;
    // The login and the list request run once the window is on screen,
    // from the event loop of its modal showing.
    QTimer::singleShot(0, this, [this] { handle([this] { primaAttivazione(); }); });
}

bool FrmListPrat::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::Enter || evento->type() == QEvent::MouseMove) {
        if (oggetto == ui->CmdScar) {
            if (ui->lstPratiche->currentRow() >= 0) ui->ShpScar->setVisible(true);
        } else if (oggetto == ui->Command1) {
            ui->ShpEsci->setVisible(true);
        } else if (oggetto == ui->Image4) {
            ui->ShpScar->setVisible(false);
            ui->ShpEsci->setVisible(false);
        }
    }
    return FinestraTrasferimento::eventFilter(oggetto, evento);
}

void FrmListPrat::primaAttivazione() {
    FrmPwd::instance().showModal();
    if (g_Email.isEmpty()) {
        unload();
        return;
    }
    Occupata occupata(*this);
    puntatoreAttesa();
    repaint();
    mostraAttesa(true);
    azzeraBarra();
    const Destinazione destinazione = RisolviDestinazione({QStringLiteral("LISTAPRATICHE"), TipoServizio::Ponte,
                                                           InterruttoreTest::SceltaDatabase, true},
                                                          *this);
    if (!destinazione.pronta) {
        PuntatoreNormale();
        mostraAttesa(false);
        return;
    }
    const bool inviata = InviaRichiesta(*this, destinazione,
                                        {{QStringLiteral("gruppo"), g_GrupOpe},
                                         {QStringLiteral("codice"), QString::number(g_Operatore)}});
    barraCompleta();
    if (inviata && RispostaAccettata(risposta_, g_BloccoRisposta, {false, true})) {
        PuntatoreNormale();
        mostraAttesa(false);
        CaricaListaPratiche();
    } else {
        if (inviata) RapportoFallimento(0, risposta_);
        PuntatoreNormale();
        kl::DoEvents();
        risposta_.clear();
        mostraAttesa(false);
    }
    repaint();
}

void FrmListPrat::CaricaListaPratiche() {
    const ListaPratiche lista = LeggiListaPratiche(risposta_);
    ui->lstPratiche->clear();
    ui->lstPratiche->addItems(lista.voci);
    AvvisaRigheListaRifiutate(lista.righeRifiutate);
}

QString FrmListPrat::voceSelezionata() const {
    const QListWidgetItem* voce = ui->lstPratiche->currentItem();
    return voce && voce->isSelected() ? voce->text() : QString();
}

void FrmListPrat::CmdScar_Click() {
    const QString voce = voceSelezionata();
    // Nothing selected: nothing to download (the keyboard reaches the
    // command as the mouse does).
    if (voce.isEmpty()) return;
    const PraticaDellaVoce pratica = LeggiVocePratica(voce);
    avvisiStatoPratica(pratica.codDiret, pratica.annGest, pratica.numPratica);
    if (AggiornaTabelleDaLista()) ScaricaPraticaSelezionata();
}

void FrmListPrat::avvisiStatoPratica(const QString& codDiret, const QString& annGest, const QString& numPratica) {
    const QString selezionata = QStringLiteral("Per la pratica selezionata (") + numPratica + QStringLiteral(")");
    const QString titoloSolo356 = QStringLiteral("Aggiornamento solo dati spesa 35-6");
    const QString titoloNonPossibile = QStringLiteral("Non è possibile effettuare lo scarico dei dati.");
    if (RendicontoTrasmessoPratica(numPratica)) {
        if (EsistonoSpeseApprovateNulle(numPratica))
            kl::MsgBox(selezionata + QStringLiteral(" risulta già essere stato stampato il modello R1.") + kACapo +
                           QStringLiteral("verranno aggiornati solo i parametri della spesa 35.6 che non risultano "
                                          "corretti."),
                       kl::vbInformation, titoloSolo356);
        else
            kl::MsgBox(selezionata + QStringLiteral(" risulta già essere stato stampato il modello R1. Verrà "
                                                    "aggiornato solo il codice CUP delle attività."),
                       kl::vbInformation, titoloNonPossibile);
    }
    if (LeggiConsuntivoStampato(numPratica)) {
        if (codDiret == QLatin1String("13") && annGest == QLatin1String("2005"))
            kl::MsgBox(selezionata + QStringLiteral(" risulta essere stato stampato il Consuntivo.") + kACapo +
                           QStringLiteral("E' possibile procedere con l'aggiornamento dei dati perchè per le pratiche "
                                          "rientranti nella direttiva 13-2005 ") +
                           kACapo + QStringLiteral("potrebbe essere stato variato l'anno gestione."),
                       kl::vbInformation, QStringLiteral("Aggiornamento pratica"));
        else if (EsistonoSpeseApprovateNulle(numPratica))
            kl::MsgBox(selezionata + QStringLiteral(" risulta già essere stato stampato il Consuntivo.") + kACapo +
                           QStringLiteral("verranno aggiornati solo i parametri della spesa 35.6 che non risultano "
                                          "corretti."),
                       kl::vbInformation, titoloSolo356);
        else
            kl::MsgBox(selezionata + QStringLiteral(" risulta già essere stato stampato il Consuntivo. Verranno "
                                                    "aggiornati solo i codici CUP delle attività."),
                       kl::vbInformation, titoloNonPossibile);
    }
}

bool FrmListPrat::AggiornaTabelleDaLista() {
    const QString voce = voceSelezionata();
    if (voce.isEmpty()) return false;
    const PraticaDellaVoce pratica = LeggiVocePratica(voce);
    {
        const auto rs =
            snapshotAperto(g_dbKL5500, QStringLiteral("SELECT RendicontoTrasmesso FROM Corsi WHERE GrupOpe = ") +
                                           sqlTesto(g_GrupOpe) + QStringLiteral(" AND Operatore = ") +
                                           QString::number(g_Operatore) + QStringLiteral(" AND AnnGest = ") +
                                           sqlTesto(pratica.annGest.trimmed()) + QStringLiteral(" AND NumPratica = ") +
                                           sqlTesto(pratica.numPratica.trimmed()));
        if (!rs->eof() && valoreVero(rs->field("RendicontoTrasmesso"))) {
            const kl::Answer risposta =
                kl::MsgBox(QStringLiteral("La pratica è gia stata rendicontata e trasmessa. La si vuole riscaricare "
                                          "comunque?"),
                           kl::vbYesNo, QStringLiteral("Riacquisizione Pratica"));
            if (risposta != kl::Answer::Yes) return false;
        }
    }
    Occupata occupata(*this);
    puntatoreAttesa();
    mostraAttesa(true);
    azzeraBarra();
    risposta_.clear();
    const bool scaricate = RichiestaTabelleDecodifica(*this, [this](const QString& testo) { statoLinea(testo); });
    barraCompleta();
    PuntatoreNormale();
    if (!scaricate) mostraAttesa(false);
    return scaricate;
}

void FrmListPrat::ScaricaPraticaSelezionata() {
    const PraticaDellaVoce pratica = LeggiVocePratica(voceSelezionata());
    EsitoScaricoPratica esito;
    {
        Occupata occupata(*this);
        puntatoreAttesa();
        mostraAttesa(true);
        azzeraBarra();
        esito =
            ScaricaPratica(*this,
                           {QStringLiteral("DATIPRATICHE"), TipoServizio::Ponte, InterruttoreTest::SceltaDatabase,
                            true},
                           pratica.annGest, pratica.numPratica, [this](const QString& testo) { statoLinea(testo); });
        barraCompleta();
        PuntatoreNormale();
    }
    if (esito == EsitoScaricoPratica::IdentitaMancante) {
        mostraAttesa(false);
        return;
    }
    unload();
}

#include "moc_FrmListPrat.cpp"
