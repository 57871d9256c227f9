#include "platform/ui/widgets/QtDialogs.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QListView>
#include <QSplitter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kl;

namespace {

// The places of the file dialogs' side panel ("Computer", the user's
// folder, the folder shown) read whole as the dialog comes up: no entry is
// cut short ("Compu…").
TEST(QtFileDialog, TheSidePanelShowsItsPlacesWhole) {
    QTemporaryDir folder;
    auto dialog = QtDialogs::buildFileDialog("Apri", folder.path(), QString());
    dialog->show();
    QApplication::processEvents();
    auto* sidebar = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_TRUE(sidebar);
    ASSERT_TRUE(sidebar->isVisible());
    const QAbstractItemModel* places = sidebar->model();
    ASSERT_GT(places->rowCount(), 0);
    for (int row = 0; row < places->rowCount(); ++row) {
        const QModelIndex place = places->index(row, 0);
        const QString text = place.data().toString();
        SCOPED_TRACE(text.toStdString());
        EXPECT_LE(sidebar->visualRect(place).left() + sidebar->sizeHintForIndex(place).width(),
                  sidebar->viewport()->width());
    }
    dialog->hide();
}

}  // namespace
