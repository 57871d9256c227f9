#include "transmission/windows/IndMail.h"

#include "ui_IndMail.h"

#include "core/Globals.h"
#include "core/windows/EmailField.h"
#include "core/windows/Immagini.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsLink.h"
#include "services/ServiceProtocol.h"
#include "transmission/DeclarationFile.h"
#include "transmission/FinalReportFile.h"
#include "transmission/OperatorEmail.h"
#include "transmission/ReceiptsHold.h"
#include "transmission/TransmissionGlobals.h"

#include <QEvent>
#include <QMouseEvent>

namespace ind_mail {

void coloreEtichetta(QLabel* etichetta, const QColor& colore) {
    QPalette p = etichetta->palette();
    p.setColor(QPalette::WindowText, colore);
    etichetta->setPalette(p);
}

}  // namespace ind_mail

IndMail::IndMail() : ui(std::make_unique<Ui::IndMail>()) {
    ui->setupUi(this);
    // A borderless box without a title bar.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    on(ui->Cmd_X, &QPushButton::clicked, [this] { unload(); });
    for (QWidget* w :
         {static_cast<QWidget*>(ui->Img_Conferma), static_cast<QWidget*>(ui->Label1), static_cast<QWidget*>(ui->Label2),
          static_cast<QWidget*>(ui->Txt_EMail), static_cast<QWidget*>(ui->lblConferma), static_cast<QWidget*>(this)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

IndMail::~IndMail() {
    for (QWidget* w :
         {static_cast<QWidget*>(ui->Img_Conferma), static_cast<QWidget*>(ui->Label1), static_cast<QWidget*>(ui->Label2),
          static_cast<QWidget*>(ui->Txt_EMail), static_cast<QWidget*>(ui->lblConferma)})
        w->removeEventFilter(this);
}

void IndMail::onLoad() {
    ui->Img_Conferma->setPixmap(Immagini::instance().immagine(QStringLiteral("ImgConferma")));
    ui->Panel_Attesa->setVisible(false);
    kl::yieldToMessageLoop();
}

void IndMail::onActivate() {
    if (g_ChiamanteIndMail == QLatin1String("TrasmissioneSuFloppy"))
        ui->Txt_EMail->setText(IndirizzoEmailMemorizzato());
}

void IndMail::onUnload(bool& cancel) {
    if (g_EmailValida) return;
    const kl::Answer risposta =
        kl::MsgBox(QStringLiteral("E' indispensabile inserire  e confermare un indirizzo e-mail.\r\n"
                                  "Inserire e confermare ora?"),
                   kl::vbInformation + kl::vbYesNo, QStringLiteral("Esci"));
    if (risposta == kl::Answer::Yes) {
        cancel = true;
        ui->Txt_EMail->setFocus();
    }
}

bool IndMail::eventFilter(QObject* oggetto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
        ind_mail::coloreEtichetta(ui->lblConferma, oggetto == ui->Img_Conferma ? QColor(0, 0, 255) : QColor(0, 0, 0));
        break;
    case QEvent::MouseButtonRelease:
        if (oggetto == ui->Img_Conferma && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
            handle([this] { Img_Conferma_Click(); });
            return true;
        }
        break;
    case QEvent::FocusIn:
        if (oggetto == ui->Txt_EMail) {
            // The box always shows the stored address when it is entered.
            ui->Txt_EMail->setText(IndirizzoEmailMemorizzato());
            ui->Txt_EMail->selectAll();
        }
        break;
    default: break;
    }
    return kl::Window::eventFilter(oggetto, evento);
}

void IndMail::attesa(bool inCorso) {
    ui->Panel_Attesa->setVisible(inCorso);
    if (inCorso)
        PuntatoreAttesa();
    else
        PuntatoreNormale();
    kl::yieldToMessageLoop();
}

void IndMail::memorizzaIndirizzo() {
    MemorizzaIndirizzoEmail(ui->Txt_EMail->text());
    g_Email = ui->Txt_EMail->text();
}

void IndMail::Img_Conferma_Click() {
    attesa(true);
    if (g_ChiamanteIndMail == QLatin1String("Trasmis"))
        confermaDichiarazione();
    else if (g_ChiamanteIndMail == QLatin1String("TrasmissioneSuFloppy"))
        confermaFinalReport();
    else
        attesa(false);
}

void IndMail::confermaDichiarazione() {
    ControllaEmailCampo(ui->Txt_EMail);
    if (!g_EmailValida) {
        attesa(false);
        return;
    }
    memorizzaIndirizzo();
    // The caller holds the receipts database.
    scrivi([] {
        g_FileDPS = CreaFileDPS(g_AnnoSolare.toInt(), g_QuadrimestreNum, g_NumPratica);
        return true;
    });
}

void IndMail::confermaFinalReport() {
    g_EmailValida = false;
    ControllaEmailCampo(ui->Txt_EMail);
    if (!g_EmailValida) {
        attesa(false);
        ui->Txt_EMail->setFocus();
        return;
    }
    memorizzaIndirizzo();
    scrivi([] {
        if (!TieniDbVX7310PerTrasmissione()) return false;
        // The riconosciuto file only after a complete consuntivo file: the
        // two travel together.
        if (!CreaFileR1(40, QStringLiteral("senza qqpp")) || !CreaFileR1(60, QStringLiteral("con qqpp")))
            g_FileDPS.clear();
        return true;
    });
}

void IndMail::scrivi(const std::function<bool()>& scrittura) {
    try {
        if (!scrittura()) {
            attesa(false);
            return;
        }
        ChiudiDbVX7310();
    } catch (const kl::AppError& errore) {
        attesa(false);
        FileTrasmissioneNonCreato(errore);
        unload();
        return;
    }
    attesa(false);
    unload();
}

#include "moc_IndMail.cpp"
