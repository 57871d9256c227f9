#include "platform/ui/widgets/GridHeadings.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace kl {

void widenToHeadings(QTableView& grid) {
    const QAbstractItemModel* model = grid.model();
    if (!model) return;
    QHeaderView* header = grid.horizontalHeader();
    const QFontMetrics metrics(header->font());
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < model->columnCount(); ++column) {
        if (header->isSectionHidden(column)) continue;
        const QString heading = model->headerData(column, Qt::Horizontal).toString().trimmed();
        const int needs = heading.isEmpty() ? 0 : metrics.horizontalAdvance(heading) + margins;
        if (needs > header->sectionSize(column)) header->resizeSection(column, needs);
    }
}

}  // namespace kl
