#include "transmission/windows/SendWindow.h"

#include "core/HelpDisplay.h"
#include "core/windows/Immagini.h"
#include "platform/base/DoEvents.h"
#include "platform/ui/Guarded.h"
#include "services/ServiceProtocol.h"
#include "transmission/OperatorEmail.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

FinestraInvioDati::FinestraInvioDati(QWidget* parent) : kl::Window(parent) {
    on(&Inet, &kl::HttpTransfer::StateChanged,
       [this](int stato) { GestisciStatoTrasferimento(stato, Inet, statoTrasferimento()); });
}

FinestraInvioDati::~FinestraInvioDati() {
    if (c_.txFrom) c_.txFrom->removeEventFilter(this);
}

void FinestraInvioDati::collega(const Controlli& controlli) {
    c_ = controlli;
    on(c_.Cmd_Esci, &QPushButton::clicked, [this] {
        if (!inCorso_) esci();
    });
    const int aiuto = c_.aiuto;
    on(c_.cmdAiuto, &QPushButton::clicked, [aiuto] { MostraAiuto(aiuto); });
    c_.txFrom->installEventFilter(this);
}

StatoTrasferimento FinestraInvioDati::statoTrasferimento() {
    return {TestoRisposta, TrasferimentoCompletato, CodiceErroreTrasferimento, FineRisposta};
}

void FinestraInvioDati::mostraAttesa(bool visibile) {
    c_.Panel_Attesa->setVisible(visibile);
    c_.Panel_Attesa->repaint();
}

void FinestraInvioDati::caricaParteComune() {
    c_.Panel_Attesa->setVisible(false);
    kl::yieldToMessageLoop();
    setHelpContext(c_.aiuto);
    c_.cmdAiuto->setIcon(Immagini::instance().immagine(QStringLiteral("imgHelp")));
    c_.Cmd_Esci->setIcon(Immagini::instance().immagine(QStringLiteral("imgExit")));
}

void FinestraInvioDati::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    if (inCorso_ && mode == kl::UnloadMode::FormControlMenu) cancel = true;
}

bool FinestraInvioDati::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == c_.txFrom && evento->type() == QEvent::FocusIn) {
        // The box always shows the stored address when it is entered.
        c_.txFrom->setText(IndirizzoEmailMemorizzato());
        c_.txFrom->selectAll();
    }
    return kl::Window::eventFilter(oggetto, evento);
}

#include "moc_SendWindow.cpp"
