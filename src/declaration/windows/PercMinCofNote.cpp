#include "declaration/windows/PercMinCofNote.h"

#include "ui_PercMinCofNote.h"

#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "declaration/MinimumPercentage.h"
#include "declaration/MinimumPercentageService.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/Twips.h"
#include "platform/ui/widgets/GridHeadings.h"
#include "services/ServiceGlobals.h"

#include <QHeaderView>
#include <QTableWidgetItem>

namespace {

const QStringList kIntestazioni{QStringLiteral("Dimensione"), QStringLiteral("Percentuale"),
                                QStringLiteral("Zona Prior."), QStringLiteral("Tipo Formaz."),
                                QStringLiteral("Dest. Svant.")};

}  // namespace

PercMinCofNote::PercMinCofNote() : ui(std::make_unique<Ui::PercMinCofNote>()) {
    ui->setupUi(this);
    on(&inet_, &kl::HttpTransfer::StateChanged,
       [this](int stato) { GestisciStatoTrasferimento(stato, inet_, statoTrasferimento()); });
    on(ui->CmdScarica, &QPushButton::clicked, [this] { comandi_.run([this] { CmdScarica_Click(); }); });
    on(ui->CmdConfer, &QPushButton::clicked, [this] { comandi_.run([this] { CmdConfer_Click(); }); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] {
        if (!comandi_.any()) unload();
    });
}

PercMinCofNote::~PercMinCofNote() = default;

void PercMinCofNote::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    // A download still running works on the window, its transfer object and
    // its reply members; the confirmation closes the window by code.
    if ((comandi_.any() || inet_.StillExecuting()) && mode == kl::UnloadMode::FormControlMenu) cancel = true;
}

StatoTrasferimento PercMinCofNote::statoTrasferimento() {
    return {risposta_, g_BloccoRisposta, codice_, g_RispostaCompleta};
}

void PercMinCofNote::mostraAttesa(bool visibile) {
    ui->Panel_Attesa->setVisible(visibile);
    ui->Panel_Attesa->repaint();
}

void PercMinCofNote::onLoad() {
    const Immagini& immagini = Immagini::instance();
    ui->CmdScarica->setIcon(immagini.immagine(QStringLiteral("imgScarica")));
    ui->CmdConfer->setIcon(immagini.immagine(QStringLiteral("ImgConferma")));
    ui->CmdAnnul->setIcon(immagini.immagine(QStringLiteral("imgExit")));
    mostraAttesa(false);
    const DatiPercMin& d = g_DatiPercMin;
    ui->lblParametriA->setText(d.CodAsse + QStringLiteral(" - ") + d.CodMisura + QStringLiteral(" - ") + d.CodAzione);
    ui->lblParametriB->setText(d.CodPercorso + QStringLiteral(" - ") + d.Dimensioni + QStringLiteral(" (") +
                               d.DescrDimensione + QStringLiteral(" )") + QStringLiteral(" - ") + d.PercMinIstruttoria);
    ui->cmbPerc->clear();
    ui->cmbPerc->addItem(d.PercMinPrivato);
    ui->cmbPerc->setCurrentIndex(0);
    ui->txtNotePercMinPriv->setText(d.NotePercMin);
    if (g_RendicontoTrasmesso) {
        ui->LblMsg->show();
        ui->CmdConfer->setEnabled(false);
        ui->CmdScarica->setEnabled(false);
    }
    impostaGriglia();
}

void PercMinCofNote::impostaGriglia() {
    QTableWidget* g = ui->GrdPercDim;
    g->clear();
    g->setRowCount(0);
    g->setColumnCount(kIntestazioni.size());
    g->setHorizontalHeaderLabels(kIntestazioni);
    g->verticalHeader()->hide();
    for (int c = 0; c < kIntestazioni.size(); ++c) g->setColumnWidth(c, kl::twipsToPixelsX(1000));
    kl::widenToHeadings(*g);
}

void PercMinCofNote::CmdScarica_Click() {
    if (kl::MsgBox(QStringLiteral("Procedere con lo scarico delle percentuali minime previste per l'attività?"),
                   kl::vbYesNo, QStringLiteral("Aggiornamento dati")) != kl::Answer::Yes)
        return;
    mostraAttesa(true);
    const bool scaricate = ScaricaPercentualiMinime(*this);
    if (!scaricate) {
        mostraAttesa(false);
        return;
    }
    ui->cmbPerc->clear();
    ui->cmbPerc->addItem(QString());
    ui->cmbPerc->setCurrentIndex(-1);
    const std::optional<int> attuale = PercentualeIntera(g_DatiPercMin.PercMinPrivato);
    for (const qint16 p : PercentualiScaricate()) {
        ui->cmbPerc->addItem(QString::number(p));
        if (attuale && *attuale == p) ui->cmbPerc->setCurrentIndex(ui->cmbPerc->count() - 1);
    }
    impostaGriglia();
    for (const RigaPercMin& r : RighePercMinScaricate()) {
        const int riga = ui->GrdPercDim->rowCount();
        ui->GrdPercDim->insertRow(riga);
        const QStringList celle{ParolaDimensione(r.Dimensioni), r.PercMinPrivato, r.ZonaPrior, r.TipoFormaz,
                                r.DestSvantaggio};
        for (int c = 0; c < celle.size(); ++c) {
            auto* cella = new QTableWidgetItem(celle[c]);
            cella->setTextAlignment(Qt::AlignCenter);
            ui->GrdPercDim->setItem(riga, c, cella);
        }
    }
    mostraAttesa(false);
    kl::MsgBox(QStringLiteral("L'elenco delle percentuali minime è stato aggiornato."), kl::vbInformation,
               QStringLiteral("Aggiornamento"));
    PuntatoreNormale();
}

void PercMinCofNote::CmdConfer_Click() {
    const QString P = ui->cmbPerc->currentIndex() < 0 ? QString() : ui->cmbPerc->currentText();
    const QString N = ui->txtNotePercMinPriv->text();
    const EsitoConfermaPercMin esito = VerificaConfermaPercMin(P, N, g_DatiPercMin);
    switch (esito.azione) {
    case EsitoConfermaPercMin::Azione::Rifiuta:
        kl::MsgBox(esito.messaggio, kl::vbInformation, QStringLiteral("Dati incoerenti."));
        return;
    case EsitoConfermaPercMin::Azione::ScriviEChiudi:
        g_DatiPercMin.PercMinPrivato = P;
        g_DatiPercMin.NotePercMin = N;
        break;
    case EsitoConfermaPercMin::Azione::Chiudi: break;
    }
    unload();
}

#include "moc_PercMinCofNote.cpp"
