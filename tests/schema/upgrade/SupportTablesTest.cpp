#include "UpgradeFixture.h"

#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/upgrade/SupportTables.h"

class SupportTablesTest : public UpgradeFixture {
protected:
    QString rata(const QString& grupOpe, const QString& annGest, const QString& numPratica, const QString& tipo,
                 const QString& progr) {
        return QString(
                   "INSERT INTO Pratica_Rata (GrupOpe, Operatore, AnnGest, NumPratica, TipoRata, ProgrRata, "
                   "NumProtocollo) VALUES (%1, 417, %2, %3, %4, %5, '')")
            .arg(grupOpe, annGest, numPratica, tipo, progr);
    }
};

TEST_F(SupportTablesTest, TheSupportTablesAreCreatedOnceWithTheirFieldsAndKey) {
    EXPECT_TRUE(Crea_Pratica_Rata());
    EXPECT_TRUE(Crea_StampaVA_P());
    EXPECT_EQ(fieldLines("Pratica_Rata"), (QStringList{
                                              "GrupOpe type 10 size 1 req 1 zl 0 def []",
                                              "Operatore type 4 size 4 req 1 zl 0 def []",
                                              "AnnGest type 10 size 4 req 1 zl 0 def []",
                                              "NumPratica type 10 size 20 req 1 zl 0 def []",
                                              "TipoRata type 10 size 1 req 1 zl 0 def []",
                                              "ProgrRata type 4 size 4 req 1 zl 0 def []",
                                              "PercRata type 4 size 4 req 0 zl 0 def []",
                                              "ImportoRata type 7 size 8 req 0 zl 0 def []",
                                              "TotaleProgrAnticipo type 7 size 8 req 0 zl 0 def []",
                                              "DataStampaMandato type 8 size 8 req 0 zl 0 def []",
                                              "DataPagamento type 8 size 8 req 0 zl 0 def []",
                                              "NumProtocollo type 10 size 20 req 0 zl 1 def []",
                                          }));
    auto key = db().tableDefs()["Pratica_Rata"]->indexes()["PrimaryKey"];
    QStringList keyFields;
    for (const auto& f : key->fields()) keyFields << f->name();
    EXPECT_EQ(keyFields, (QStringList{"GrupOpe", "Operatore", "AnnGest", "NumPratica", "TipoRata", "ProgrRata"}));
    EXPECT_TRUE(key->primary() && key->unique() && !key->ignoreNulls());
    EXPECT_EQ(fieldLines("StampaVA_P"), QStringList{"VA type 3 size 2 req 0 zl 0 def []"});
    EXPECT_EQ(db().tableDefs()["StampaVA_P"]->indexes().count(), 0);

    const QString once = picture();
    EXPECT_TRUE(Crea_Pratica_Rata());
    EXPECT_TRUE(Crea_StampaVA_P());
    EXPECT_EQ(picture(), once);
    EXPECT_TRUE(dialogs.shown().empty());
}

// The rules the table's definition gives its rows.
TEST_F(SupportTablesTest, PraticaRataKeepsItsRules) {
    ASSERT_TRUE(Crea_Pratica_Rata());
    ASSERT_TRUE(Crea_StampaVA_P());
    sql(rata("'A'", "'2009'", "'2009/1234'", "'A'", "1"));
    struct Case {
        QString statement;
        int error;
    };
    const Case cases[] = {
        {rata("'A'", "'2009'", "'2009/1234'", "'A'", "1"), 3022},
        {rata("Null", "'2009'", "'2009/1234'", "'A'", "2"), 3314},
        {rata("'A'", "'2009'", "'2009/1234'", "'A'", "Null"), 3314},
        {rata("''", "'2009'", "'2009/1234'", "'A'", "2"), 3315},
        {rata("'A'", "''", "'2009/1234'", "'A'", "2"), 3315},
        {rata("'A'", "'2009'", "''", "'A'", "2"), 3315},
        {rata("'A'", "'2009'", "'2009/1234'", "''", "2"), 3315},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorNumberOf([&] { sql(c.statement); }), c.error) << c.statement.toStdString();
    sql("UPDATE Pratica_Rata SET PercRata = 33.6");
    EXPECT_EQ(rows("SELECT PercRata, NumProtocollo FROM Pratica_Rata"), QStringList{"34\t''"});
    sql("INSERT INTO StampaVA_P VALUES (1)");
    sql("INSERT INTO StampaVA_P VALUES (1)");
    EXPECT_EQ(value("SELECT Count(*) FROM StampaVA_P").numberValue(), 2);
}

// A failure between the table and its key leaves no table, so the next start
// creates it whole instead of finding a table without key.
TEST_F(SupportTablesTest, AFailedCreationLeavesNoTableWithoutItsKey) {
    const QString before = picture();
    dialogs.expectMessage("Errore in Crea_Pratica_Rata - 3035 - Risorse di sistema esaurite.").withIcon(kl::Icon::None);
    {
        kl::db::StatementFailure failure("__kl_index_columns (index_id");
        EXPECT_FALSE(Crea_Pratica_Rata());
        EXPECT_TRUE(failure.fired());
    }
    EXPECT_EQ(picture(), before);
    EXPECT_TRUE(Crea_Pratica_Rata());
    EXPECT_EQ(db().tableDefs()["Pratica_Rata"]->indexes().count(), 1);
}

TEST_F(SupportTablesTest, TheRemovalsDeleteOnlyTheirObject) {
    sql("CREATE TABLE DirettiveAmmesse (CodDiret BYTE)");
    sql("CREATE TABLE Centri_di_Costo_Spese_Corr (Cod_Gruppo BYTE)");
    db().createQueryDef("QryAllCorsi_StVuoto", "SELECT Corsi.IdAttivita FROM Corsi;");
    db().createQueryDef("QryDocCorsi_StVuoto", "SELECT Corsi.IdAttivita FROM Corsi;");
    const QString installed = picture();
    EXPECT_TRUE(Elimina_DirettiveAmmesse());
    EXPECT_TRUE(Elimina_Centri_di_Costo_Spese_Corr());
    EliminaQueriesVuoto();
    for (const char* table : {"DirettiveAmmesse", "Centri_di_Costo_Spese_Corr"}) {
        EXPECT_FALSE(db().tableDefs().contains(table));
    }
    for (const char* query : {"QryAllCorsi_StVuoto", "QryDocCorsi_StVuoto"}) {
        EXPECT_FALSE(db().queryDefs().contains(query));
    }
    // Again: nothing left to remove.
    const QString removed = picture();
    EXPECT_NE(removed, installed);
    EXPECT_TRUE(Elimina_DirettiveAmmesse());
    EXPECT_TRUE(Elimina_Centri_di_Costo_Spese_Corr());
    EliminaQueriesVuoto();
    EXPECT_EQ(picture(), removed);
    EXPECT_TRUE(dialogs.shown().empty());
}

// Names in other letter case are not the wanted ones: a removal leaves them,
// a creation is refused by the engine as a duplicate name.
TEST_F(SupportTablesTest, NamesInOtherLetterCase) {
    sql("CREATE TABLE DIRETTIVEAMMESSE (CodDiret BYTE)");
    sql("CREATE TABLE centri_di_costo_spese_corr (Cod_Gruppo BYTE)");
    db().createQueryDef("QRYALLCORSI_STVUOTO", "SELECT Corsi.IdAttivita FROM Corsi;");
    sql("CREATE TABLE STAMPAVA_P (VA SHORT)");
    const QString before = picture();
    EXPECT_TRUE(Elimina_DirettiveAmmesse());
    EXPECT_TRUE(Elimina_Centri_di_Costo_Spese_Corr());
    EliminaQueriesVuoto();
    EXPECT_EQ(picture(), before);
    dialogs.expectMessageContaining("Errore in Crea_StampaVA_P - 3010 - ");
    EXPECT_FALSE(Crea_StampaVA_P());
}
