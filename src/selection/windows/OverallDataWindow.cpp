#include "selection/windows/OverallDataWindow.h"

#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/ErrorLog.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "selection/OverallDataExpenses.h"
#include "selection/OverallDataTotals.h"
#include "selection/windows/ScreenPointer.h"
#include "services/ServiceProtocol.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

namespace overall_data_window {

// Boxes and labels written by name; "Label11(8)" names element 8 of the
// array Label11.
class ScritturaControlli : public ScritturaDatiComplessivi {
public:
    explicit ScritturaControlli(kl::Window& finestra) : finestra_(finestra) {}
    void testo(const QString& controllo, const QString& valore) override {
        finestra_.control<QLineEdit>(controllo)->setText(valore);
    }
    void visibile(const QString& controllo, bool visibile) override {
        finestra_.control<QWidget>(controllo)->setVisible(visibile);
    }

private:
    kl::Window& finestra_;
};

}  // namespace overall_data_window

OverallDataWindow::OverallDataWindow(QWidget* parent) : kl::Window(parent) {}

void OverallDataWindow::collegaUscita() {
    auto* esci = control<QToolButton>(QStringLiteral("CmdEsci"));
    on(esci, &QToolButton::clicked, [this] { unload(); });
}

void OverallDataWindow::onLoad() {
    auto* esci = control<QToolButton>(QStringLiteral("CmdEsci"));
    esci->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgExit"))));
    esci->setIconSize(esci->size() - QSize(8, 8));
    control<QLabel>(QStringLiteral("lblProgrConvenzione"))->setText(QString::number(g_ProgrConvenzione));
    control<QLabel>(QStringLiteral("LblObiettivo"))->setText(g_Obiettivo);
    control<QLabel>(QStringLiteral("lblDirettiva"))
        ->setText(QString::number(g_CodDiret) + QStringLiteral(" - ") + g_AnnGest);
    control<QLabel>(QStringLiteral("lblNumPratica"))->setText(g_NumPratica);
    control<QLabel>(QStringLiteral("lblNumDetermina"))->setText(g_NumDetermina);
    control<QLabel>(QStringLiteral("lblDataDetermina"))->setText(g_DataDetermina);
    control<QLabel>(QStringLiteral("lblConvenzioneRep"))->setText(g_ConvenzioneRep);
    if (g_ModoSezione == QLatin1String("CONSUNTIVO"))
        setHelpContext(20700);
    else if (g_ModoSezione == QLatin1String("RICONOSCIUTO"))
        setHelpContext(30030);
    const bool autocertificato = g_Autocertificato == QLatin1String("S");
    if (g_RilevaAssunzioni == QLatin1String("S") || g_RilevaAssunzioni == QLatin1String("N")) {
        const bool rileva = g_RilevaAssunzioni == QLatin1String("S");
        control<QLabel>(QStringLiteral("Label11"), 8)->setVisible(rileva);
        control<QLineEdit>(QStringLiteral("txtTotVA_C"))->setVisible(rileva);
        control<QLabel>(QStringLiteral("Label11"), 9)->setVisible(rileva && autocertificato);
        control<QLineEdit>(QStringLiteral("txtTotVA_R"))->setVisible(rileva && autocertificato);
    }
    MostraColonnaRiconosciuto(autocertificato);
    try {
        caricaTotali();
    } catch (const kl::AppError& e) {
        const QString origine = nomeFinestra() + QStringLiteral(" (Load)");
        kl::logError(e, origine);
        kl::MsgBox(origine + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("Contattare il V.M.T."));
        return;
    }
    caricaGriglia();
    if (const auto ren = ControllaRen(nomeFinestra())) control<QLabel>(QStringLiteral("LblMsg"))->setVisible(*ren);
    if (const auto ricon = ControllaRicon(nomeFinestra()))
        control<QLabel>(QStringLiteral("LblMsg2"))->setVisible(*ricon);
}

void OverallDataWindow::caricaTotali() {
    overall_data_window::ScritturaControlli scrittura(*this);
    CaricaTotaliDatiComplessivi(finestraP(), scrittura);
}

void OverallDataWindow::caricaGriglia() {
    auto* griglia = control<QTableWidget>(QStringLiteral("GrdSpese"));
    griglia->clear();
    griglia->setRowCount(0);
    griglia->setColumnCount(4);
    griglia->setHorizontalHeaderLabels(
        {QStringLiteral("Spesa"), finestraP() ? QStringLiteral("Totale Preventivo") : QStringLiteral("Totale Maturato"),
         QStringLiteral("Totale Consuntivo"), QStringLiteral("Totale Riconosciuto")});
    griglia->verticalHeader()->setVisible(false);
    const int larghezze[] = {3640, 1940, 1940, 1940};
    for (int c = 0; c < 4; ++c) griglia->setColumnWidth(c, kl::twipsToPixelsX(larghezze[c]));
    CaricaSpese(nomeFinestra(), [griglia](const RigaSpese& riga) {
        const int r = griglia->rowCount();
        griglia->insertRow(r);
        const QString celle[] = {riga.descrizione, riga.maturato, riga.consuntivo, riga.riconosciuto};
        for (int c = 0; c < 4; ++c) {
            auto* cella = new QTableWidgetItem(celle[c]);
            cella->setTextAlignment(Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignRight));
            griglia->setItem(r, c, cella);
        }
    });
    griglia->setColumnWidth(3, g_Autocertificato == QLatin1String("S") ? kl::twipsToPixelsX(1940) : 0);
}

void OverallDataWindow::onActivate() {
    repaint();
    PuntatoreNormale();
    kl::DoEvents();
}

#include "moc_OverallDataWindow.cpp"
