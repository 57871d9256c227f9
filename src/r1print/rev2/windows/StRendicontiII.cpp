#include "r1print/rev2/windows/StRendicontiII.h"

#include "ui_StRendicontiII.h"

#include "r1print/rev2/DatiIntestazioneII.h"

#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "platform/base/DoEvents.h"
#include "platform/ui/RunMode.h"

StRendicontiII::StRendicontiII() : ui(std::make_unique<Ui::StRendicontiII>()) {
    ui->setupUi(this);
    stato.avanzamento = this;
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
}

StRendicontiII::~StRendicontiII() = default;

std::optional<qint32> StRendicontiII::attivitaScelta() const {
    const QVariant chiave = ui->CmbCorso->currentData();
    if (!chiave.isValid()) return std::nullopt;
    return chiave.toInt();
}

void StRendicontiII::onLoad() {
    ui->cmdAnteprima->setVisible(g_ModoEsecuzione == QLatin1String("DEBUG") ||
                                 g_ModoEsecuzione == QLatin1String("FUNZIONARIO"));
    ui->LblStampaDi->setVisible(false);
    CaricaComboAttivita();
    ImpostaTipoStampa(stato);
}

void StRendicontiII::onActivate() {
    repaint();
    ui->CmdEsci->setIcon(Immagini::instance().immagine(QStringLiteral("imgExit")));
    MostraCriteriSelezionati();
    kl::DoEvents();
    CaricaDatiIntestazione(stato);
    ui->LblTipStampa->setText(QStringLiteral("Tipo stampa : ") + stato.TipoStampaTesto);
}

void StRendicontiII::impostaStato(const QString& testo) {
    ui->LblStampaDi->setText(testo);
    ui->LblStampaDi->repaint();
}

void StRendicontiII::impostaAvanzamento(int percentuale) { ui->PrgBar1->setValue(percentuale); }

void StRendicontiII::CaricaComboAttivita() {
    const std::vector<VoceAttivitaII> voci = ElencoAttivitaRendicontate();
    ui->CmbCorso->clear();
    ui->CmbCorso->addItem(kTutteLeAttivita);
    for (const VoceAttivitaII& v : voci) ui->CmbCorso->addItem(v.testo, v.IdAttivita);
    ui->CmbCorso->setCurrentIndex(0);
}

void StRendicontiII::MostraCriteriSelezionati() {
    ui->lblAnnoFormativo->setText(g_AnnGestEsteso);
    ui->lblDirettiva->setText(QString::number(g_CodDiret));
    ui->lblNumPratica->setText(g_NumPratica);
    ui->lblNumDetermina->setText(g_NumDetermina);
    ui->lblDataDetermina->setText(g_DataDetermina);
    ui->lblProgrConvenzione->setText(QString::number(g_ProgrConvenzione));
    ui->lblConvenzioneRep->setText(g_ConvenzioneRep);
    ui->LblObiettivo->setText(g_Obiettivo);
}
