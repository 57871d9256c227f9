#include "declaration/windows/FlexGrid.h"

#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QTableWidget>

void preparaGrigliaFlessibile(QTableWidget* griglia, const QStringList& intestazioni, const QList<int>& larghezze) {
    griglia->clear();
    griglia->setRowCount(0);
    griglia->setColumnCount(int(intestazioni.size()));
    griglia->setHorizontalHeaderLabels(intestazioni);
    griglia->verticalHeader()->setVisible(false);
    for (int c = 0; c < larghezze.size(); ++c) griglia->setColumnWidth(c, kl::twipsToPixelsX(larghezze[c]));
}

void aggiungiRigaFlessibile(QTableWidget* griglia, const QStringList& celle, int colonnaSinistra, int celleSfondo) {
    const int riga = griglia->rowCount();
    griglia->insertRow(riga);
    for (int c = 0; c < celle.size(); ++c) {
        auto* cella = new QTableWidgetItem(celle[c]);
        cella->setTextAlignment(Qt::AlignVCenter | (c == colonnaSinistra ? Qt::AlignLeft : Qt::AlignRight));
        if (celleSfondo < 0 || c < celleSfondo) cella->setBackground(griglia->palette().color(QPalette::Window));
        griglia->setItem(riga, c, cella);
    }
}
