#include "UpgradeFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/upgrade/FieldRebuild.h"

class FieldRebuildTest : public UpgradeFixture {
protected:
    quint8 widen(const QString& table, const QString& field, int position, int from, int to) {
        auto td = db().tableDefs()[table];
        return EditFLength(*td->fields()[field], position, from, to, *td, db());
    }
    quint8 toInteger(const QString& table, const QString& field, int position) {
        auto td = db().tableDefs()[table];
        return EditFLength2(*td->fields()[field], position, *td, db());
    }
};

TEST_F(FieldRebuildTest, EditFLengthWidensInPlaceOnceAndKeepsValues) {
    const QStringList before = rows("SELECT * FROM Direttiva ORDER BY CodDiret");
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(widen("Direttiva", "Descrizione", 3, 80, 250), 0);
    EXPECT_EQ(fieldLines("Direttiva").at(2), "Descrizione type 10 size 250 req 0 zl 1 def []");
    EXPECT_EQ(columns("Direttiva"), (QStringList{"CodDiret", "AnnGest", "Descrizione"}));
    EXPECT_EQ(rows("SELECT * FROM Direttiva ORDER BY CodDiret"), before);
    EXPECT_EQ(db().tableDefs()["Direttiva"]->fields()["Descrizione"]->ordinalPosition(), 3);
    sql("UPDATE Direttiva SET Descrizione = '" + QString(250, 'd') + "'");
    EXPECT_EQ(errorNumberOf([&] { sql("UPDATE Direttiva SET Descrizione = '" + QString(251, 'd') + "'"); }), 3163);
    // Again: the size is no longer the expected one.
    const QString widened = picture();
    EXPECT_EQ(widen("Direttiva", "Descrizione", 3, 80, 250), 1);
    EXPECT_EQ(picture(), widened);
    EXPECT_TRUE(dialogs.shown().empty());
}

// Position 0 keeps a field where it is: rows are inserted and files loaded
// by column position, so a widening must not move it to the front.
TEST_F(FieldRebuildTest, EditFLengthAtPositionZeroKeepsTheFieldsPlace) {
    QStringList before;
    for (const auto& f : db().tableDefs()["Operatore"]->fields()) before << f->name();
    ASSERT_GT(before.indexOf("IndirSL"), 1);
    EXPECT_EQ(widen("Operatore", "IndirSL", 0, 40, 50), 0);
    QStringList after;
    for (const auto& f : db().tableDefs()["Operatore"]->fields()) after << f->name();
    EXPECT_EQ(after, before);
    EXPECT_EQ(db().tableDefs()["Operatore"]->fields()["IndirSL"]->size(), 50);
}

TEST_F(FieldRebuildTest, EditFLengthLeavesAnotherSizeAlone) {
    const QString before = picture();
    EXPECT_EQ(widen("Direttiva", "Descrizione", 3, 100, 250), 1);
    EXPECT_EQ(picture(), before);
}

// A widened key field keeps its index and the stored queries that read it.
TEST_F(FieldRebuildTest, EditFLengthKeepsIndexesAndQueries) {
    db().createQueryDef("QryCodici", "SELECT Corsi.IdAttivita, Corsi.CodAsse FROM Corsi");
    const QStringList codes = rows("SELECT IdAttivita, CodAsse FROM QryCodici ORDER BY IdAttivita");
    const int position = db().tableDefs()["Corsi"]->fields()["CodAsse"]->ordinalPosition();
    EXPECT_EQ(widen("Corsi", "CodAsse", position, 2, 10), 0);
    EXPECT_EQ(rows("SELECT IdAttivita, CodAsse FROM QryCodici ORDER BY IdAttivita"), codes);
    EXPECT_TRUE(db().tableDefs()["Corsi"]->indexes().contains("CorsiCodObiet"));
    EXPECT_EQ(db().tableDefs()["Corsi"]->fields()["CodAsse"]->size(), 10);
    EXPECT_EQ(columns("Corsi").indexOf("CodAsse"), 13);
}

TEST_F(FieldRebuildTest, EditFLength2RetypesToIntegerKeepingTheKey) {
    sql("INSERT INTO CausaleSoppressione VALUES (200, 'Rinuncia')");
    EXPECT_EQ(toInteger("CausaleSoppressione", "CodCausale", 0), 0);
    EXPECT_EQ(fieldLines("CausaleSoppressione").at(0), "CodCausale type 3 size 2 req 0 zl 0 def []");
    EXPECT_EQ(value("SELECT Descrizione FROM CausaleSoppressione WHERE CodCausale = 200").stringValue(), "Rinuncia");
    sql("INSERT INTO CausaleSoppressione VALUES (1000, 'Oltre un byte')");
    EXPECT_EQ(errorNumberOf([&] { sql("INSERT INTO CausaleSoppressione VALUES (1000, 'Doppione')"); }), 3022);
}

// A failure half-way (the field already retyped, its position not yet set)
// leaves the table as it was: no "old_" field, no field half-changed.
TEST_F(FieldRebuildTest, AFailureHalfWayLeavesTheTableAsItWas) {
    const QString before = picture();
    dialogs.expectMessageContaining("Errore: 3035 - ").withTitle("EditFLength").withIcon(kl::Icon::Critical);
    {
        kl::db::StatementFailure failure("__kl_fields", /*skip=*/1);
        EXPECT_EQ(widen("Direttiva", "Descrizione", 3, 80, 250), 2);
        EXPECT_TRUE(failure.fired());
    }
    EXPECT_EQ(picture(), before);
    EXPECT_TRUE(dialogs.messages().front().endsWith(" in routine EditFLength."));

    dialogs.expectMessageContaining("Errore: 3035 - ").withTitle("EditFLength");
    {
        kl::db::StatementFailure failure("__kl_rebuild", /*skip=*/2);
        EXPECT_EQ(toInteger("CausaleSoppressione", "CodCausale", 0), 2);
        EXPECT_TRUE(failure.fired());
    }
    EXPECT_EQ(picture(), before);
}
