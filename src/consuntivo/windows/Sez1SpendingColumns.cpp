#include "consuntivo/windows/Sez1SpendingColumns.h"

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
