#include "consuntivo/windows/Sez1SpendingColumns.h"

#include "declaration/windows/DeclarationGrid.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>

void LarghezzeColonne(QTableView& griglia, std::initializer_list<LarghezzaColonna> colonne, int elastica) {
    // The room inside the frame, beside the row numbers and the vertical
    // scroll bar that more rows bring.
    const QHeaderView* righe = griglia.verticalHeader();
    int spazio = griglia.width() - 2 * griglia.frameWidth() - (righe->isHidden() ? 0 : righe->sizeHint().width()) -
                 griglia.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &griglia);
    int larghezzaElastica = 0;
    for (const LarghezzaColonna& c : colonne) {
        const int pixel = kl::twipsToPixelsX(c.twips);
        if (c.colonna == elastica) {
            larghezzaElastica = pixel;
            continue;
        }
        griglia.setColumnWidth(c.colonna, pixel);
        if (!griglia.isColumnHidden(c.colonna)) spazio -= pixel;
    }
    griglia.setColumnWidth(elastica, std::max(0, std::min(larghezzaElastica, spazio)));
}

void LarghezzeColonneSpese(QTableView& griglia, int descrizioneTwips, int importoTwips) {
    LarghezzeColonne(griglia, {{7, descrizioneTwips}, {9, importoTwips}, {10, importoTwips}}, 7);
}

void PreparaGriglieSpeseSez1(std::initializer_list<DeclarationGrid*> griglie, bool euroNascosto) {
    for (DeclarationGrid* g : griglie) {
        g->mostraSolo(
            {QStringLiteral("Descrizione"), QStringLiteral("Totale_Spesa"), QStringLiteral("Totale_Spesa_Euro")});
        g->intestazione(QStringLiteral("Descrizione"), QStringLiteral("Descrizione"));
        g->intestazione(QStringLiteral("Totale_Spesa"), QStringLiteral("Totale L."));
        g->intestazione(QStringLiteral("Totale_Spesa_Euro"), QStringLiteral("Totale E."));
        g->formato(QStringLiteral("Totale_Spesa"), QStringLiteral("Currency"));
        g->formato(QStringLiteral("Totale_Spesa_Euro"), QStringLiteral("Standard"));
        if (euroNascosto) g->mostra(QStringLiteral("Totale_Spesa_Euro"), false);
    }
}
