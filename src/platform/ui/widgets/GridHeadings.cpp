#include "platform/ui/widgets/GridHeadings.h"

#include <QHeaderView>
#include <QTableView>

namespace kl {

void widenToHeadings(QTableView& grid) {
    const QAbstractItemModel* model = grid.model();
    if (!model) return;
    QHeaderView* header = grid.horizontalHeader();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (header->isSectionHidden(column)) continue;
        if (model->headerData(column, Qt::Horizontal).toString().trimmed().isEmpty()) continue;
        // The header's own measure of the heading: in bold, as it paints a
        // heading whose column holds the selection (a chosen row holds
        // every column), with the style's margins.
        const int needs = header->sectionSizeHint(column);
        if (needs > header->sectionSize(column)) header->resizeSection(column, needs);
    }
}

}  // namespace kl
