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

void preparaGrigliaMaturatoVoci(QTableWidget* griglia, const QString& ultimaIntestazione) {
    preparaGrigliaFlessibile(griglia,
                             {QString(), QString(), QString(), QStringLiteral("Param. Spesa"), QStringLiteral("Ore"),
                              QStringLiteral("V.A."), ultimaIntestazione},
                             {300, 300, 2670, 1170, 525, 585, 2295});
}

void aggiungiRigaMaturatoVoci(QTableWidget* griglia, const QStringList& celle) {
    aggiungiRigaFlessibile(griglia, celle, 2, 5);
}
