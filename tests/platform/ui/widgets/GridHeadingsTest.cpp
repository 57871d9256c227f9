#include "platform/ui/widgets/GridHeadings.h"

#include "app/scripted/LayoutFaults.h"

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// A grid whose row is chosen paints its headings in bold (they all hold
// the selection): widened to its headings, the grid shows each whole in
// that font, as the quote-share review's grid does with its first row
// chosen.
TEST(GridHeadings, EveryHeadingIsWholeInTheBoldOfAChosenRow) {
    QStandardItemModel model(3, 4);
    model.setHorizontalHeaderLabels(
        {"Progressivo", "Sotto-Voce di Spesa", "Importo Ammissibile", "Tipo Giustificativo"});
    QWidget window;
    // The font of the window that shows such a grid.
    window.setFont(QFont("Tahoma", 8));
    QTableView grid(&window);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setModel(&model);
    window.resize(900, 200);
    grid.resize(900, 200);
    QHeaderView* header = grid.horizontalHeader();
    header->setDefaultSectionSize(60);
    for (int column = 0; column < model.columnCount(); ++column) header->resizeSection(column, 60);
    window.show();
    grid.selectRow(0);
    kl::widenToHeadings(grid);
    QApplication::processEvents();

    QFont bold = header->font();
    bold.setBold(true);
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString heading = model.headerData(column, Qt::Horizontal).toString();
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(heading) + margins, header->sectionSize(column))
            << heading.toStdString();
    }
    const QStringList faults =
        layout_faults::cutHeadings(window, [&window](const QWidget& w) { return layout_faults::shownNow(w, window); });
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
}

// The walks' check measures the headings in that bold too: a column as wide
// as its heading in the plain font cuts it.
TEST(GridHeadings, TheCheckTellsAHeadingCutInBold) {
    QStandardItemModel model(1, 1);
    model.setHorizontalHeaderLabels({"Sotto-Voce di Spesa"});
    QWidget window;
    // The font of the window that shows such a grid.
    window.setFont(QFont("Tahoma", 8));
    QTableView grid(&window);
    grid.setModel(&model);
    window.show();
    QHeaderView* header = grid.horizontalHeader();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    header->resizeSection(0, QFontMetrics(header->font()).horizontalAdvance("Sotto-Voce di Spesa") + margins);
    const QStringList faults =
        layout_faults::cutHeadings(window, [&window](const QWidget& w) { return layout_faults::shownNow(w, window); });
    EXPECT_EQ(faults.filter("Sotto-Voce di Spesa").size(), 1) << qPrintable(faults.join('\n'));
}

}  // namespace
