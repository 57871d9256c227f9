#include "menu/windows/AnomalyListWindow.h"

#include "core/PlainTextPrint.h"
#include "menu/windows/Main.h"
#include "platform/base/DoEvents.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "core/PrinterSetup.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QProgressBar>
#include <QTableWidget>

namespace anomaly_window {

// The grid's property holding each column's alignment.
const char* const kAllineamenti = "allineamentiColonne";

void impostaGriglia(QTableWidget& griglia, const QList<Colonna>& colonne) {
    griglia.clear();
    griglia.setRowCount(0);
    griglia.setColumnCount(static_cast<int>(colonne.size()));
    QStringList intestazioni;
    QVariantList allineamenti;
    for (const Colonna& c : colonne) {
        intestazioni << c.intestazione;
        allineamenti << static_cast<int>(c.allineamento | Qt::AlignVCenter);
    }
    griglia.setHorizontalHeaderLabels(intestazioni);
    griglia.setProperty(kAllineamenti, allineamenti);
    for (int i = 0; i < colonne.size(); ++i) {
        if (colonne[i].larghezzaTwips > 0)
            griglia.setColumnWidth(i, kl::twipsToPixelsX(colonne[i].larghezzaTwips));
        else
            griglia.horizontalHeader()->setSectionResizeMode(i, QHeaderView::Stretch);
    }
}

QList<Colonna> colonneAttivita(double larghezzaDenominazione) {
    return {{QStringLiteral("Num.Corso"), 930, Qt::AlignHCenter},
            {QStringLiteral("Anno Inizio"), 915, Qt::AlignHCenter},
            {QStringLiteral("Accorp."), 735, Qt::AlignHCenter},
            {QStringLiteral("Denominazione"), larghezzaDenominazione, Qt::AlignLeft}};
}

void aggiungiRiga(QTableWidget& griglia, const QStringList& celle) {
    const QVariantList allineamenti = griglia.property(kAllineamenti).toList();
    const int riga = griglia.rowCount();
    griglia.insertRow(riga);
    for (int colonna = 0; colonna < griglia.columnCount(); ++colonna) {
        auto* cella = new QTableWidgetItem(celle.value(colonna));
        cella->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        cella->setTextAlignment(Qt::Alignment(allineamenti.value(colonna, int(Qt::AlignVCenter)).toInt()));
        griglia.setItem(riga, colonna, cella);
    }
}

QList<QStringList> righe(const QTableWidget& griglia) {
    QList<QStringList> elenco;
    for (int riga = 0; riga < griglia.rowCount(); ++riga) {
        QStringList celle;
        for (int colonna = 0; colonna < griglia.columnCount(); ++colonna) {
            const QTableWidgetItem* cella = griglia.item(riga, colonna);
            celle << (cella ? cella->text() : QString());
        }
        elenco << celle;
    }
    return elenco;
}

AvanzamentoElenco avanzamentoMenu() {
    if (!Main::isLoaded()) return {};
    auto* barra = Main::instance().control<QProgressBar>(QStringLiteral("ProgressBar1"));
    return {[barra](int massimo) { barra->setMaximum(massimo); }, [barra] { barra->setValue(barra->value() + 1); }};
}

void attiva(QWidget& finestra, QWidget& fuoco) {
    finestra.repaint();
    if (Main::isLoaded()) Main::instance().control<QGroupBox>(QStringLiteral("Panel_Attesa"))->hide();
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    kl::DoEvents();
    fuoco.setFocus();
}

void stampa(const QString& testo) {
    bool stampato = false;
    if (!EseguiStampa({.titolo = QString(), .nomeStampa = QStringLiteral("Elenco anomalie")}, [&] {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            kl::DoEvents();
            try {
                stampato = StampaTestoSuStampante(testo, QStringLiteral("L"));
            } catch (...) {
                QGuiApplication::restoreOverrideCursor();
                throw;
            }
            QGuiApplication::restoreOverrideCursor();
        }))
        return;
    kl::DoEvents();
    if (stampato) kl::MsgBox(TestoStampaEffettuata(), kl::vbInformation, QString());
}

}  // namespace anomaly_window
