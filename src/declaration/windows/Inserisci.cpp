#include "declaration/windows/Inserisci.h"

#include "ui_Inserisci.h"

#include "consuntivo/ParentCourseHours.h"
#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"

QString g_OreTotaliInserite;

namespace inserisci_ore {

const QString kTitolo = QStringLiteral("INSERIMENTO ORE TOTALI");

}  // namespace inserisci_ore

Inserisci::Inserisci() : ui(std::make_unique<Ui::Inserisci>()) {
    ui->setupUi(this);
    ApplicaFiltroTasti(ui->TxtTotOre, FiltraCarattereNumerico);
    on(ui->OKButton, &QPushButton::clicked, [this] { OKButton_Click(); });
    on(ui->CancelButton, &QPushButton::clicked, [this] { unload(kl::UnloadMode::FormControlMenu); });
}

Inserisci::~Inserisci() = default;

void Inserisci::onLoad() {
    // Any way out but "OK" is a cancellation.
    g_OreTotaliInserite.clear();
    const bool intervento = g_TipologiaCorso == QLatin1String("INTERVENTO HANDICAP");
    ui->TxtTotOre->setReadOnly(intervento);
    ui->TxtTotOre->setText(
        intervento ? kl::CStr(kl::Variant(CalcolaOreCorsoPadre(g_IdAttivita, QStringLiteral("DICHIARAZIONE DI SPESA"))))
                   : QString());
}

void Inserisci::onActivate() { ui->TxtTotOre->setFocus(); }

void Inserisci::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    (void)cancel;
    if (mode == kl::UnloadMode::FormControlMenu) g_OreTotaliInserite.clear();
}

void Inserisci::OKButton_Click() {
    const QString testo = ui->TxtTotOre->text();
    if (testo.isEmpty()) {
        kl::MsgBox(QStringLiteral("Inserire le Ore Totali svolte nel quadrimestre"), kl::vbCritical,
                   inserisci_ore::kTitolo);
        ui->TxtTotOre->setFocus();
        return;
    }
    if (!kl::IsNumeric(kl::Variant(testo))) {
        kl::MsgBox(QStringLiteral("Inserire un valore numerico"), kl::vbCritical, inserisci_ore::kTitolo);
        ui->TxtTotOre->clear();
        ui->TxtTotOre->setFocus();
        return;
    }
    g_OreTotaliInserite = testo.trimmed();
    unload();
}

#include "moc_Inserisci.cpp"
