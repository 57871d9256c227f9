#include "UpgradeFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/upgrade/MacroItemTable.h"

namespace {
const QStringList kCdCMsFields{
    "CodDiret type 2 size 1 req 1 zl 0 def []",     "AnnGest type 10 size 4 req 1 zl 0 def []",
    "Cod_Gruppo_M type 2 size 1 req 1 zl 0 def []", "Cod_Spesa_M type 2 size 1 req 1 zl 0 def []",
    "Cod_Gruppo type 2 size 1 req 1 zl 0 def []",   "Cod_Spesa type 2 size 1 req 1 zl 0 def []",
};
}

class MacroItemTableTest : public UpgradeFixture {
protected:
    bool run() {
        bool esito = false;
        Ricrea_CdC_Ms(esito);
        return esito;
    }
    QStringList keyFields() {
        QStringList names;
        auto key = db().tableDefs()["CdC_Ms"]->indexes()["PrimaryKey"];
        for (const auto& f : key->fields()) names << f->name();
        EXPECT_TRUE(key->primary() && key->unique() && !key->ignoreNulls());
        return names;
    }
};

TEST_F(MacroItemTableTest, AMissingTableIsCreatedEmptyThenLeftAlone) {
    ASSERT_FALSE(db().tableDefs().contains("CdC_Ms"));
    EXPECT_TRUE(run());
    EXPECT_TRUE(g_MostraNotaAggiornamento);
    EXPECT_EQ(fieldLines("CdC_Ms"), kCdCMsFields);
    EXPECT_EQ(keyFields(),
              (QStringList{"CodDiret", "AnnGest", "Cod_Gruppo_M", "Cod_Spesa_M", "Cod_Gruppo", "Cod_Spesa"}));
    EXPECT_EQ(value("SELECT Count(*) FROM CdC_Ms").numberValue(), 0);

    // Two macro-items for one item of a directive; not the same row twice.
    sql("INSERT INTO CdC_Ms VALUES (60, '2009', 1, 1, 35, 6)");
    sql("INSERT INTO CdC_Ms VALUES (60, '2009', 1, 2, 35, 6)");
    EXPECT_EQ(errorNumberOf([&] { sql("INSERT INTO CdC_Ms VALUES (60, '2009', 1, 2, 35, 6)"); }), 3022);

    const QString current = picture();
    EXPECT_TRUE(run());
    EXPECT_FALSE(g_MostraNotaAggiornamento);
    EXPECT_EQ(picture(), current) << "the rows stay";
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MacroItemTableTest, AnOlderTableIsDroppedWithItsRows) {
    for (const QString& codDiret : QStringList{"CodDirettiva", "coddiret"}) {
        SCOPED_TRACE(codDiret.toStdString());
        if (db().tableDefs().contains("CdC_Ms")) db().tableDefs().remove("CdC_Ms");
        sql("CREATE TABLE CdC_Ms (" + codDiret + " BYTE, Cod_Gruppo BYTE, Cod_Spesa BYTE)");
        sql("INSERT INTO CdC_Ms VALUES (1, 35, 6)");
        EXPECT_TRUE(run());
        EXPECT_TRUE(g_MostraNotaAggiornamento);
        EXPECT_EQ(fieldLines("CdC_Ms"), kCdCMsFields);
        EXPECT_EQ(value("SELECT Count(*) FROM CdC_Ms").numberValue(), 0);
    }
}

TEST_F(MacroItemTableTest, AFailureWhileRecreatingKeepsTheOldTable) {
    sql("CREATE TABLE CdC_Ms (Cod_Gruppo BYTE, Cod_Spesa BYTE)");
    sql("INSERT INTO CdC_Ms VALUES (35, 6)");
    const QString before = picture();
    dialogs.expectMessage("Errore in Ricrea_CdC_Ms - 3035 - Risorse di sistema esaurite.")
        .withTitle(kl::applicationTitle())
        .withIcon(kl::Icon::None);
    kl::db::StatementFailure failure("CREATE UNIQUE INDEX");
    EXPECT_FALSE(run());
    EXPECT_TRUE(failure.fired());
    EXPECT_EQ(picture(), before) << "the old table and its rows are not lost";
}

TEST_F(MacroItemTableTest, ATableNamedInOtherLetterCaseIsNotFound) {
    sql("CREATE TABLE CDC_MS (CodDiret BYTE)");
    dialogs.expectMessageContaining("Errore in Ricrea_CdC_Ms - 3010 - ");
    EXPECT_FALSE(run());
    EXPECT_TRUE(g_MostraNotaAggiornamento);
}
