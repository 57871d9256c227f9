#include "registers/windows/TabNaz.h"

#include "ui_TabNaz.h"

#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/windows/EnterKey.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/ui/Dialogs.h"
#include "registers/windows/PickerList.h"
#include "services/ServiceProtocol.h"

#include <QApplication>

namespace tab_naz {

enum { kCodice, kDenominazione };

}  // namespace tab_naz

TabNaz::TabNaz() : ui(std::make_unique<Ui::TabNaz>()) {
    ui->setupUi(this);
    ApplicaFiltroTasti(ui->txtRicNaz, FiltraCarattereDescrittivo);
    AlTastoInvio(ui->txtRicNaz, [this] { CercaNazione(); });
    on(ui->cmdCerca2, &QPushButton::clicked, [this] { CercaNazione(); });
    on(ui->cmdSele2, &QPushButton::clicked, [this] { cmdSele2_Click(); });
    on(ui->cmdEsci2, &QPushButton::clicked, [this] { unload(); });
}

TabNaz::~TabNaz() = default;

void TabNaz::onLoad() {
    elenco_ =
        std::make_unique<PickerList>(ui->GrdNaz,
                                     QStringLiteral(
                                         "SELECT CodStato AS CodiceStato, DenomStato AS Denominazione FROM StatiEsteri "
                                         "ORDER BY DenomStato"));
    PuntatoreNormale();
}

void TabNaz::CercaNazione() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool trovata = elenco_->cerca(ui->txtRicNaz->text(), tab_naz::kDenominazione);
    QApplication::restoreOverrideCursor();
    if (!trovata) kl::MsgBox(QStringLiteral("  Nessuna nazione trovata "));
}

void TabNaz::cmdSele2_Click() {
    const QString codice = elenco_->testoCorrente(tab_naz::kCodice);
    if (codice.isEmpty()) {
        kl::MsgBox(QStringLiteral("Selezionare una nazione oppure uscire"));
        return;
    }
    g_StatoEsteroScelto.CodStato = codice;
    g_StatoEsteroScelto.DenomStato = elenco_->testoCorrente(tab_naz::kDenominazione);
    unload();
}

#include "moc_TabNaz.cpp"
