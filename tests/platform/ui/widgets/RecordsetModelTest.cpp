#include "platform/db/Database.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "support/ErrorNumber.h"
#include "support/TempFolder.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QSignalSpy>
#include <QTableView>
#include <gtest/gtest.h>

using namespace kl::test;

namespace {

// The fixture dossier's local database, opened as the program opens it.
class RecordsetModelTest : public ::testing::Test {
protected:
    RecordsetModelTest() : program(folder.path()) {
        program.build(FixtureDossier());
        db = program.openLocal();
    }

    QStringList row(const kl::RecordsetModel& model, int r) const {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c) cells << model.index(r, c).data().toString();
        return cells;
    }

    TempFolder folder;
    ProgramFolderBuilder program;
    std::shared_ptr<kl::Database> db;
};

TEST_F(RecordsetModelTest, KeepsTheQuerysColumnOrderAndShowsNullCellsEmpty) {
    kl::RecordsetModel model(db,
                             "SELECT IdCorsoPadre, DenCorso, Corsi.IdAttivita, DataInizio, AllieviPrevisti "
                             "FROM Corsi ORDER BY IdAttivita DESC");
    model.setColumnFormat("DataInizio", "dd/mm/yyyy");
    model.setColumnFormat(4, "000");
    ASSERT_EQ(model.columnCount(), 5);
    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c) headers << model.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"IdCorsoPadre", "DenCorso", "IdAttivita", "DataInizio", "AllieviPrevisti"}));
    // A heading given to a column replaces its field name there only.
    model.setColumnHeading(3, "Inizio");
    model.setColumnHeading(0, "");
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), "Inizio");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "DenCorso");
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(row(model, 0), (QStringList{"1001", fixture::kDenIntervento, "1003", "02/02/2009", "002"}));
    EXPECT_EQ(row(model, 1), (QStringList{"", fixture::kDenCorsoAccorpato, "1002", "02/02/2009", "012"}));
    EXPECT_EQ(row(model, 2), (QStringList{"", fixture::kDenCorso, "1001", "02/02/2009", "015"}));
    EXPECT_TRUE(model.value(2, 0).isNull());
    EXPECT_FALSE(model.index(2, 0).data().isNull());  // an empty text, not "no data"
}

TEST_F(RecordsetModelTest, RequeryShowsTheRowsAsTheyAreNow) {
    kl::RecordsetModel model(db, "SELECT IdAttivita, IdCorsoPadre FROM Corsi ORDER BY IdAttivita");
    QTableView view;
    view.setModel(&model);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    db->execute("UPDATE Corsi SET IdCorsoPadre = Null WHERE IdAttivita = 1003");
    db->execute("DELETE FROM Corsi WHERE IdAttivita = 1002");
    EXPECT_EQ(model.rowCount(), 3);  // what it read
    model.requery();
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(row(model, 1), (QStringList{"1003", ""}));
    EXPECT_EQ(view.model()->rowCount(), 2);
}

// A Yes/No column shown ticked or not, its text empty; Null shows no tick.
TEST_F(RecordsetModelTest, ATickedColumnShowsItsYesNoValuesAsTicks) {
    kl::RecordsetModel model(db,
                             "SELECT IdAttivita, IIf(IdAttivita = 1001, Null, IdAttivita = 1002) AS Vidimato "
                             "FROM Corsi ORDER BY IdAttivita");
    model.setColumnTicked("vidimato");
    ASSERT_EQ(model.rowCount(), 3);
    const QVariant none;
    const QVariant expected[] = {none, QVariant(Qt::Checked), QVariant(Qt::Unchecked)};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(model.index(r, 1).data(Qt::CheckStateRole), expected[r]) << r;
        EXPECT_EQ(model.index(r, 1).data().toString(), "") << r;
    }
    EXPECT_EQ(model.index(1, 0).data().toString(), "1002");
    EXPECT_FALSE(model.index(1, 0).data(Qt::CheckStateRole).isValid());
    EXPECT_EQ(errorNumberOf([&] { model.setColumnTicked("Assente"); }), 3265);
}

TEST_F(RecordsetModelTest, ErrorsOfTheQueryReachTheCaller) {
    EXPECT_EQ(errorNumberOf([&] { kl::RecordsetModel(db, "SELECT * FROM TabellaAssente"); }), 3078);
    kl::RecordsetModel model(db, "SELECT IdAttivita FROM Corsi");
    EXPECT_EQ(errorNumberOf([&] { model.setColumnFormat("DataInizio", "dd/mm/yyyy"); }), 3265);
}

}  // namespace
