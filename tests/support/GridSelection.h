#pragma once

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>

namespace kl::test {

// Rows `da` to `a` of a grid selected by the user, ending on `a`.
inline void selezionaRighe(QTableView* g, int da, int a) {
    g->setCurrentIndex(g->model()->index(da, 0));
    g->selectionModel()->select(QItemSelection(g->model()->index(std::min(da, a), 0),
                                               g->model()->index(std::max(da, a), 0)),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    g->selectionModel()->setCurrentIndex(g->model()->index(a, 0), QItemSelectionModel::NoUpdate);
}

}  // namespace kl::test
