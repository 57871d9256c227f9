#include "declaration/windows/CorsoPadre.h"

#include "ui_CorsoPadre.h"

#include "core/Globals.h"
#include "declaration/ParentCourse.h"
#include "platform/ui/Dialogs.h"

CorsoPadre::CorsoPadre() : ui(std::make_unique<Ui::CorsoPadre>()) {
    ui->setupUi(this);
    on(ui->cmdConfer, &QPushButton::clicked, [this] { unload(); });
}

CorsoPadre::~CorsoPadre() = default;

// One reading per opening: the window is unloaded when it closes.
void CorsoPadre::onLoad() {
    if (const std::optional<DatiCorsoPadre> letto = LeggiCorsoPadre(g_IdCorsoPadre))
        corso_ = std::make_unique<DatiCorsoPadre>(*letto);
}

void CorsoPadre::onActivate() {
    const DatiCorsoPadre* corso = corso_.get();
    if (!corso) {
        kl::MsgBox(QStringLiteral("Corso non trovato ! "), kl::vbCritical, QStringLiteral("Corso padre"));
        unload();
        return;
    }
    ui->lblProgrAttivita->setText(corso->ProgrAttivita);
    ui->lblAnnoInizio->setText(corso->AnnoInizio);
    ui->lblAccorp->setText(corso->ProgrAccorp);
    ui->lblAnnoFormativo->setText(g_AnnGest);
    ui->lblQualiCap->setText(corso->DenCorso);
    ui->lblCompo->setText(corso->Componente);
    ui->lblDenCompo->setText(corso->DenominazioneComponente);
    for (QWidget* c :
         {static_cast<QWidget*>(ui->Label34), static_cast<QWidget*>(ui->Shape1), static_cast<QWidget*>(ui->Shape2),
          static_cast<QWidget*>(ui->lblCompo), static_cast<QWidget*>(ui->lblDenCompo)})
        c->setVisible(!g_DirettivaMultiop);
}

#include "moc_CorsoPadre.cpp"
