#include "services/windows/FinestraTrasferimento.h"

#include "platform/ui/Guarded.h"
#include "services/ServiceGlobals.h"
#include "services/windows/ProgressBarLink.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QProgressBar>

#include <memory>

FinestraTrasferimento::FinestraTrasferimento(QWidget* parent) : kl::Window(parent) {}

StatoTrasferimento FinestraTrasferimento::statoTrasferimento() {
    return {risposta_, g_BloccoRisposta, codice_, g_RispostaCompleta};
}

void FinestraTrasferimento::mostraAttesa(bool visibile) {
    if (!panAttesa_) return;
    panAttesa_->setVisible(visibile);
    panAttesa_->repaint();
}

void FinestraTrasferimento::collegaTrasferimento(QLabel* lblInf2, QProgressBar* prgBar, QWidget* panAttesa,
                                                 bool dimensioneInTesta) {
    lblInf2_ = lblInf2;
    prgBar_ = prgBar;
    panAttesa_ = panAttesa;
    auto barra = std::make_shared<BarraFinestra>(*prgBar_);
    OpzioniStato opzioni;
    opzioni.etichettaStato = [this](const QString& testo) { statoLinea(testo); };
    opzioni.barra = barra.get();
    opzioni.dimensioneInTesta = dimensioneInTesta;
    on(&inet_, &kl::HttpTransfer::StateChanged,
       [this, barra, opzioni](int stato) { GestisciStatoTrasferimento(stato, inet_, statoTrasferimento(), opzioni); });
}

void FinestraTrasferimento::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    if (occupata() && mode == kl::UnloadMode::FormControlMenu) cancel = true;
}

void FinestraTrasferimento::statoLinea(const QString& testo) {
    if (!lblInf2_) return;
    lblInf2_->setText(testo);
    lblInf2_->repaint();
}

void FinestraTrasferimento::azzeraBarra() {
    if (prgBar_) prgBar_->setValue(0);
}

void FinestraTrasferimento::barraCompleta() {
    if (prgBar_) prgBar_->setValue(1);
}

void FinestraTrasferimento::puntatoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }

#include "moc_FinestraTrasferimento.cpp"
