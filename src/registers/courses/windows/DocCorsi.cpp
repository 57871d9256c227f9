#include "registers/courses/windows/DocCorsi.h"

#include "ui_DocCorsi.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/windows/Immagini.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/ErrorLog.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "registers/courses/windows/DocCorsDettagli.h"
#include "services/ServiceProtocol.h"

#include <QIcon>

DocCorsi::DocCorsi() : ui(std::make_unique<Ui::DocCorsi>()) {
    ui->setupUi(this);
    const QString crLf = QStringLiteral("\r\n");
    imposta({
                .sqlDettaglio = [](qint32 corso) { return SqlDocentiAssociati(corso); },
                .sqlTotale = [](qint32 corso) { return SqlDocentiNonAssociati(corso); },
                .associa = [](qint32 corso, const QStringList& codici) { AssociaDocenti(*g_dbKL5500, corso, codici); },
                .rimuovi = [](qint32 corso, const QStringList& codici) { RimuoviDocenti(*g_dbKL5500, corso, codici); },
                .domandaTutti = QStringLiteral("Confermando l'operazione verranno associati all'attività tutti i "
                                               "docenti presenti in archivio.") +
                                crLf +
                                QStringLiteral("Per ognuno di essi dovranno essere specificati le ore di docenza, il "
                                               "costo orario e la tipologia.") +
                                crLf + QStringLiteral("Procedere all'associazione di %1 docenti?"),
                .titoloTutti = QStringLiteral("Conferma associazione di TUTTI i docenti"),
                .chiediSempreTutti = true,
                .dettaglioSegueScorrimento = false,
            },
            {ui->cmbCorsi, ui->GrdDet, ui->GrdTot, ui->CmdAggUno, ui->CmdAggTutti, ui->CmdRimUno, ui->CmdRimTutti,
             ui->CmdDettDoc});
    on(ui->cmbCorsi, &QComboBox::activated, [this](int indice) { cmbCorsi_Click(indice); });
    on(ui->cmdAiuto, &QToolButton::clicked, [] { MostraAiuto(21100); });
    on(ui->CmdEsci, &QToolButton::clicked, [this] { unload(); });
    ui->LblTrasmesso->hide();
    ui->LblFineCorso->hide();
}

DocCorsi::~DocCorsi() = default;

void DocCorsi::onLoad() {
    setHelpContext(21100);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Label19, ui->lblComp, ui->lblDenComp})
        w->setVisible(!g_DirettivaMultiop);
    primaAttivazione_ = true;
}

void DocCorsi::onActivate() {
    if (!primaAttivazione_) return;
    primaAttivazione_ = false;
    update();
    ui->cmdAiuto->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgHelp"))));
    ui->CmdEsci->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgExit"))));
    AbilitaPulsantiAssociazione();
    MostraCriteriSelezionati();
    corsi_ = CaricaElencoCorsi();
}

// A course chosen: the locks of a printed consuntivo or a transmitted final
// report, then its grids.
void DocCorsi::cmbCorsi_Click(int indice) {
    ui->cmbCorsi->setToolTip(ui->cmbCorsi->currentText());
    if (indice < 0 || indice >= corsi_.size()) {
        ui->lblComp->clear();
        ui->lblDenComp->clear();
        return;
    }
    const CorsoElenco& corso = corsi_[indice];
    ui->lblComp->setText(corso.componente);
    ui->lblDenComp->setText(corso.denComponente);
    const bool bloccato = g_RendicontoTrasmesso || g_ConsuntivoStampato;
    if (bloccato)
        DisabilitaPulsantiAssociazione();
    else
        AbilitaPulsantiAssociazione();
    ui->LblTrasmesso->setVisible(bloccato);
    ui->LblFineCorso->hide();
    PuntatoreAttesa();
    kl::yieldToMessageLoop();
    CaricaGriglie(corso.idAttivita);
    PuntatoreNormale();
}

void DocCorsi::GrigliaCaricata() {
    ui->TxtIdAttivita->setText(QString::number(CorsoCorrente()));
    modelloDettaglio()->setColumnAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    modelloDettaglio()->setColumnAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    if (modelloDettaglio()->columnCount() > 8) ui->GrdDet->setColumnWidth(7, 0);
    // Every assignment without a cost gets its details now, one after the
    // other, in grid order.
    DettagliMancanti([this](int r) { return cella(ui->GrdDet, r, 6).isEmpty(); });
}

bool DocCorsi::DettaglioDisponibile() const { return ui->LblTrasmesso->isHidden(); }

// The details window's confirmed cells are stored; closed without its
// confirmation it leaves nothing to store.
void DocCorsi::Dettaglio() {
    const int riga = ui->GrdDet->currentIndex().row();
    if (righe(ui->GrdDet) == 0 || riga < 0) return;
    celle_ = CelleAssegnazione(kColonneAssegnazione);
    for (int colonna = 1; colonna < kColonneAssegnazione; ++colonna) celle_[colonna] = cella(ui->GrdDet, riga, colonna);
    confermate_ = false;
    DocCorsDettagli::instance().showModal();
    if (!confermate_) return;
    try {
        SalvaDettagliDocente(*g_dbKL5500, CorsoCorrente(), celle_);
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("CmdDettDoc_Click"));
        kl::MsgBox(QStringLiteral("CmdDettDoc_Click - ") + e.numberAndDescription(), kl::vbCritical);
    }
    RileggiDettaglio(celle_.value(1));
}

#include "moc_DocCorsi.cpp"
