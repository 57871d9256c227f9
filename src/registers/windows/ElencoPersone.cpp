#include "registers/windows/ElencoPersone.h"

#include "ui_ElencoPersone.h"

#include "core/KeyFilters.h"
#include "core/windows/EnterKey.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "registers/PersonaScelta.h"
#include "registers/windows/PickerList.h"
#include "services/ServiceProtocol.h"

#include <QApplication>

namespace elenco_persone {

// The list's columns.
enum { kCodFiscale, kCognome, kNome };

}  // namespace elenco_persone

ElencoPersone::ElencoPersone(QWidget* parent) : kl::Window(parent), ui(std::make_unique<Ui::ElencoPersone>()) {
    ui->setupUi(this);
    ApplicaFiltroTasti(ui->txtRicCognome, FiltraCarattereDescrittivo);
    AlTastoInvio(ui->txtRicCognome, [this] { cerca(); });
    on(ui->cmdCerca2, &QPushButton::clicked, [this] { cerca(); });
    on(ui->cmdSele2, &QPushButton::clicked, [this] { cmdSele2_Click(); });
    on(ui->cmdEsci2, &QPushButton::clicked, [this] { unload(); });
}

ElencoPersone::~ElencoPersone() = default;

void ElencoPersone::imposta(Opzioni opzioni) {
    opzioni_ = std::move(opzioni);
    setWindowTitle(opzioni_.titolo);
    // Named after the list that calls this, not after the shared layout.
    setObjectName(QString::fromLatin1(metaObject()->className()));
}

void ElencoPersone::onLoad() {
    setHelpContext(opzioni_.aiuto);
    elenco_ = std::make_unique<PickerList>(ui->GrdAllievi, opzioni_.sorgente);
    elenco_->intesta(elenco_persone::kCodFiscale, QStringLiteral("Codice Fiscale"));
    for (int colonna = 0; colonna < opzioni_.larghezze.size(); ++colonna)
        ui->GrdAllievi->setColumnWidth(colonna, kl::twipsToPixelsX(opzioni_.larghezze[colonna]));
    if (opzioni_.nascosta >= 0) ui->GrdAllievi->setColumnHidden(opzioni_.nascosta, true);
    elenco_->posiziona(opzioni_.scelta ? *opzioni_.scelta : g_PersonaScelta.CodFiscale, opzioni_.chiave);
    PuntatoreNormale();
}

void ElencoPersone::onActivate() { ui->GrdAllievi->viewport()->update(); }

void ElencoPersone::cerca() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool trovato = elenco_->cerca(ui->txtRicCognome->text(), elenco_persone::kCognome);
    QApplication::restoreOverrideCursor();
    if (!trovato) kl::MsgBox(opzioni_.nessunoTrovato);
}

void ElencoPersone::cmdSele2_Click() {
    const QString codice = elenco_->testoCorrente(elenco_persone::kCodFiscale);
    if (codice.isEmpty()) {
        kl::MsgBox(opzioni_.selezionare);
        return;
    }
    if (opzioni_.scelta) {
        *opzioni_.scelta = elenco_->testoCorrente(opzioni_.chiave);
    } else {
        g_PersonaScelta.CodFiscale = codice;
        g_PersonaScelta.Cognome = elenco_->testoCorrente(elenco_persone::kCognome);
        g_PersonaScelta.Nome = elenco_->testoCorrente(elenco_persone::kNome);
    }
    unload();
}

#include "moc_ElencoPersone.cpp"
