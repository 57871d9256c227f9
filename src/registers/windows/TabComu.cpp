#include "registers/windows/TabComu.h"

#include "ui_TabComu.h"

#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/windows/EnterKey.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/ui/Dialogs.h"
#include "registers/windows/PickerList.h"
#include "services/ServiceProtocol.h"

#include <QApplication>

namespace tab_comu {

// The list's columns.
enum { kCodice, kDenominazione, kProv, kCap };

}  // namespace tab_comu

TabComu::TabComu() : ui(std::make_unique<Ui::TabComu>()) {
    ui->setupUi(this);
    ApplicaFiltroTasti(ui->txtRicComu, FiltraCarattereDescrittivo);
    AlTastoInvio(ui->txtRicComu, [this] { CercaComune(); });
    on(ui->cmdCerca2, &QPushButton::clicked, [this] { CercaComune(); });
    on(ui->cmdSele2, &QPushButton::clicked, [this] { cmdSele2_Click(); });
    on(ui->cmdEsci2, &QPushButton::clicked, [this] { unload(); });
}

TabComu::~TabComu() = default;

void TabComu::onLoad() {
    elenco_ = std::make_unique<
        PickerList>(ui->GrdComu,
                    QStringLiteral(
                        "SELECT CodComune AS Codice, Denominazione, Prov, Cap FROM Comuni ORDER BY Denominazione"));
    PuntatoreNormale();
}

void TabComu::CercaComune() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool trovato = elenco_->cerca(ui->txtRicComu->text(), tab_comu::kDenominazione);
    QApplication::restoreOverrideCursor();
    if (!trovato) kl::MsgBox(QStringLiteral("Nessun comune trovato "));
}

void TabComu::cmdSele2_Click() {
    const QString codice = elenco_->testoCorrente(tab_comu::kCodice);
    if (codice.isEmpty()) {
        kl::MsgBox(QStringLiteral("Selezionare un comune oppure Uscire"));
        return;
    }
    g_ComuneScelto.CodComune = codice;
    g_ComuneScelto.Denominazione = elenco_->testoCorrente(tab_comu::kDenominazione).trimmed();
    g_ComuneScelto.Prov = elenco_->testoCorrente(tab_comu::kProv);
    g_ComuneScelto.Cap = elenco_->testoCorrente(tab_comu::kCap);
    unload();
}

#include "moc_TabComu.cpp"
