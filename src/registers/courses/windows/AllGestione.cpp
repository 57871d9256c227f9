#include "registers/courses/windows/AllGestione.h"

#include "ui_AllGestione.h"

#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "platform/ui/Dialogs.h"
#include "registers/courses/windows/AllCorsi.h"
#include "registers/windows/AllAnagrafe.h"

#include <QEvent>
#include <QIcon>
#include <QMouseEvent>

AllGestione::AllGestione() : ui(std::make_unique<Ui::AllGestione>()) {
    ui->setupUi(this);
    on(ui->CmdAnagAll, &QToolButton::clicked, [] { AllAnagrafe::instance().showModal(); });
    on(ui->CmdCorsiAll, &QToolButton::clicked, [this] { CmdCorsiAll_Click(true); });
    on(ui->CmdEsci, &QToolButton::clicked, [this] { unload(); });
    for (QWidget* w : std::initializer_list<QWidget*>{ui->CmdAnagAll, ui->LblAnagAll, ui->CmdCorsiAll, ui->LblCorsiAll,
                                                      ui->SSPanel1}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

AllGestione::~AllGestione() = default;

void AllGestione::onLoad() {
    setHelpContext(21000);
    ui->CmdEsci->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgExit"))));
    ui->CmdAnagAll->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgSelezion"))));
    ui->CmdCorsiAll->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgSelezion"))));
}

// The notice tells that the dossier's data can no longer change; the
// window opens all the same.
void AllGestione::CmdCorsiAll_Click(bool avviso) {
    if (avviso && !g_RendicontoTrasmesso && g_ConsuntivoStampato)
        kl::MsgBox(
            QStringLiteral("Per la pratica ") + g_NumPratica +
            QStringLiteral(" è stata prodotta la stampa del Consuntivo. Non sarà possibile apportare modifiche ai "
                           "dati."));
    AllCorsi::instance().showModal();
}

void AllGestione::sottolinea(bool anagrafe, bool corsi) {
    for (const auto& [etichetta, attiva] : {std::pair{ui->LblAnagAll, anagrafe}, std::pair{ui->LblCorsiAll, corsi}}) {
        QFont carattere = etichetta->font();
        carattere.setUnderline(attiva);
        etichetta->setFont(carattere);
    }
}

bool AllGestione::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == ui->CmdAnagAll || watched == ui->LblAnagAll)
            sottolinea(true, false);
        else if (watched == ui->CmdCorsiAll || watched == ui->LblCorsiAll)
            sottolinea(false, true);
        else if (watched == ui->SSPanel1)
            sottolinea(false, false);
    }
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == ui->LblAnagAll) {
            handle([] { AllAnagrafe::instance().showModal(); });
            return true;
        }
        if (watched == ui->LblCorsiAll) {
            handle([this] { CmdCorsiAll_Click(false); });
            return true;
        }
    }
    return kl::Window::eventFilter(watched, event);
}

#include "moc_AllGestione.cpp"
