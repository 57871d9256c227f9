#include "rendiconto/recognition/windows/MonitoraggioItinere.h"

#include "ui_MonitoraggioItinere.h"

#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/recognition/InspectionReport.h"

MonitoraggioItinere::MonitoraggioItinere() : ui(std::make_unique<Ui::MonitoraggioItinere>()) {
    ui->setupUi(this);
    on(ui->CmdAnnul, &QPushButton::clicked, [this] { unload(); });
}

MonitoraggioItinere::~MonitoraggioItinere() = default;

void MonitoraggioItinere::onLoad() {
    const Immagini& immagini = Immagini::instance();
    ui->cmdAiuto->setIcon(immagini.immagine(QStringLiteral("imgHelp")));
    ui->cmdAiuto->setEnabled(true);
    ui->CmdAnnul->setIcon(immagini.immagine(QStringLiteral("ImgAnnulla")));
    primaAttivazione_ = true;
}

void MonitoraggioItinere::onActivate() {
    if (!primaAttivazione_) return;
    primaAttivazione_ = false;
    ui->lblProgrConvenzione->setText(QString::number(g_ProgrConvenzione));
    ui->LblObiettivo->setText(g_Obiettivo);
    ui->lblDirettiva->setText(QString::number(g_CodDiret) + QStringLiteral(" - ") + g_AnnGest);
    ui->lblNumPratica->setText(g_NumPratica);
    ui->lblNumDetermina->setText(g_NumDetermina);
    ui->lblDataDetermina->setText(g_DataDetermina);
    ui->lblConvenzioneRep->setText(g_ConvenzioneRep);
    AggControl();
}

void MonitoraggioItinere::AggControl() {
    std::optional<VerbaleItinere> verbale;
    try {
        verbale = LeggiVerbaleItinere();
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Errore in Form.MonitoraggioItinere::AggControl :") + QString::number(e.number()) +
                       QStringLiteral(" - ") + e.description(),
                   kl::vbCritical, QStringLiteral("ERRORE"));
        return;
    }
    if (!verbale) return;
    ui->txtNumVerbale->setText(verbale->numVerbale);
    ui->txtDataVerbaleGG->setText(verbale->giorno);
    ui->txtDataVerbaleMM->setText(verbale->mese);
    ui->txtDataVerbaleAA->setText(verbale->anno);
    ui->TxtPunteggio->setText(verbale->punteggio);
    ui->txtNote->setPlainText(verbale->note);
    ui->TxtOss->setPlainText(verbale->osservazioni);
    ui->TxtEsito->setText(verbale->esito);
}

#include "moc_MonitoraggioItinere.cpp"
