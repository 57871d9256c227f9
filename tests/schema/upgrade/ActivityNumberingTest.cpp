#include "UpgradeFixture.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/upgrade/ActivityNumbering.h"
#include "schema/upgrade/DirectiveTable.h"
#include "schema/upgrade/EuroConversion.h"

#include <QFile>

class ActivityNumberingTest : public UpgradeFixture {
protected:
    ActivityNumberingTest() {
        sql("INSERT INTO Situazione_Corsi (IdAttivita, ProgrAttivita) VALUES (1, 123)");
        sql("INSERT INTO Situazione_Corsi (IdAttivita, ProgrAttivita) VALUES (2, Null)");
        sql("INSERT INTO Spese_Sostenute_CARICAEST (ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, AnnoSolare, "
            "Quadrimestre) VALUES (7, '2009', 0, '2009', 2009, 1)");
        sql("INSERT INTO Val_Att_e_Ore_CARICAEST (ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, AnnoSolare, "
            "Quadrimestre, Cod_Gruppo, Cod_Spesa) VALUES (8, '2009', 0, '2009', 2009, 1, 35, 6)");
    }
    QString progrAttivita(const QString& table) {
        for (const QString& line : fieldLines(table)) {
            if (line.startsWith("ProgrAttivita ")) return line;
        }
        return QString();
    }
    QStringList key(const QString& table) {
        QStringList names;
        for (const auto& f : db().tableDefs()[table]->indexes()["PrimaryKey"]->fields()) names << f->name();
        return names;
    }
    bool backupPresent() { return QFile::exists(folder.filePath("KL5500.bak")); }
};

TEST_F(ActivityNumberingTest, ProgrAttivitaBecomesTextInTheFourTablesOnce) {
    const QStringList stagingKey = key("Val_Att_e_Ore_CARICAEST");
    const QStringList corsiColumns = columns("Corsi");
    const QStringList progr = rows("SELECT IdAttivita, ProgrAttivita FROM Corsi ORDER BY IdAttivita");
    ModificaProgrAttivita();
    const QString text11 = "ProgrAttivita type 10 size 11 req 0 zl 1 def []";
    for (const QString& t :
         QStringList{"Corsi", "Situazione_Corsi", "Spese_Sostenute_CARICAEST", "Val_Att_e_Ore_CARICAEST"})
        EXPECT_EQ(progrAttivita(t), text11) << t.toStdString();
    EXPECT_EQ(columns("Corsi"), corsiColumns);
    EXPECT_EQ(columns("Val_Att_e_Ore_CARICAEST").first(), "ProgrAttivita");
    EXPECT_EQ(rows("SELECT ProgrAttivita FROM Situazione_Corsi ORDER BY IdAttivita"), (QStringList{"'123'", "<Null>"}));
    EXPECT_EQ(rows("SELECT ProgrAttivita FROM Spese_Sostenute_CARICAEST"), QStringList{"'7'"});
    EXPECT_EQ(rows("SELECT ProgrAttivita FROM Val_Att_e_Ore_CARICAEST"), QStringList{"'8'"});
    EXPECT_EQ(key("Val_Att_e_Ore_CARICAEST"), stagingKey);
    EXPECT_EQ(key("Spese_Sostenute_CARICAEST"), stagingKey.mid(0, 6));
    QStringList asText;
    for (const QString& row : progr) asText << row.section('\t', 0, 0) + "\t'" + row.section('\t', 1) + "'";
    EXPECT_EQ(rows("SELECT IdAttivita, ProgrAttivita FROM Corsi ORDER BY IdAttivita"), asText);

    const QString current = picture();
    ModificaProgrAttivita();
    EXPECT_EQ(picture(), current);
}

TEST_F(ActivityNumberingTest, ADatabaseConvertedInPartIsCompleted) {
    sql("ALTER TABLE Corsi ALTER COLUMN ProgrAttivita TEXT(11)");
    sql("ALTER TABLE Situazione_Corsi ALTER COLUMN ProgrAttivita TEXT(11)");
    ModificaProgrAttivita();
    EXPECT_EQ(progrAttivita("Spese_Sostenute_CARICAEST"), "ProgrAttivita type 10 size 11 req 0 zl 1 def []");
    EXPECT_EQ(progrAttivita("Val_Att_e_Ore_CARICAEST"), "ProgrAttivita type 10 size 11 req 0 zl 1 def []");
}

TEST_F(ActivityNumberingTest, AStagingTableWithoutItsKeyStopsTheStepWithNothingChanged) {
    sql("DROP INDEX PrimaryKey ON Val_Att_e_Ore_CARICAEST");
    const QString before = picture();
    EXPECT_EQ(errorNumberOf([] { ModificaProgrAttivita(); }), 3265);
    EXPECT_EQ(picture(), before) << "Corsi and the others are not left converted";
}

// The last key rebuilt fails: the four tables stay as they were.
TEST_F(ActivityNumberingTest, AFailureRebuildingAStagingKeyLeavesTheFourTablesAsTheyWere) {
    const QString before = picture();
    kl::db::StatementFailure failure("ON \"Val_Att_e_Ore_CARICAEST\"");
    EXPECT_EQ(errorNumberOf([] { ModificaProgrAttivita(); }), 3035);
    EXPECT_TRUE(failure.fired());
    EXPECT_EQ(picture(), before);
    EXPECT_FALSE(db().tableDefs()["Corsi"]->fields().contains("old_ProgrAttivita"));
}

TEST_F(ActivityNumberingTest, TheSituationQueryGainsIdAttivitaOnce) {
    const QString sqlBefore = db().queryDefs()["QuerySituazioneCorsi"]->sql();
    AggIdAttInQueries();
    EXPECT_TRUE(backupPresent());
    const qsizetype from = sqlBefore.indexOf("FROM");
    EXPECT_EQ(db().queryDefs()["QuerySituazioneCorsi"]->sql(),
              sqlBefore.left(from) + " , Corsi.IdAttivita " + sqlBefore.mid(from));
    EXPECT_EQ(columns("QuerySituazioneCorsi").last(), "IdAttivita");

    QFile::remove(folder.filePath("KL5500.bak"));
    const QString current = picture();
    AggIdAttInQueries();
    EXPECT_FALSE(backupPresent()) << "nothing to change: no copy";
    EXPECT_EQ(picture(), current);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ActivityNumberingTest, AMissingSituationQueryPutsTheCopyBackAndEndsTheProgram) {
    db().queryDefs().remove("QuerySituazioneCorsi");
    const QString before = picture();
    dialogs.expectMessage("AddField3 - query QuerySituazioneCorsi non presente nel db " + db().name() +
                          "\r\n\r\nImpossibile aggiungere il campo IdAttivita.");
    dialogs
        .expectMessage(
            "Errore irreversibile in 'AggIdAttInQueries':  il programma sarà terminato. Verrà ripristinato "
            "il dataBase.")
        .withTitle("Viduv _KORAL55")
        .withIcon(kl::Icon::Critical);
    EXPECT_THROW(AggIdAttInQueries(), kl::ProgramEnded);
    EXPECT_FALSE(backupPresent());
    g_dbKL5500 = program.openLocal();
    EXPECT_EQ(picture(), before);
}

TEST_F(ActivityNumberingTest, PrintQueriesCarryTheDirectiveLayout) {
    AggiornaTabellaDirettiva();
    Euro();
    AggPrintQueries();
    EXPECT_EQ(db().queryDefs()["Qry_Spese_Sostenute"]->sql(), SqlQrySpeseSostenuteDirettiva());
    EXPECT_EQ(db().queryDefs()["Qry_Stampa2C"]->sql(), SqlQryStampa2CDirettiva());
    const QStringList stampa = columns("Qry_Stampa2C");
    EXPECT_EQ(stampa.size(), 25);
    EXPECT_EQ(stampa.mid(23), (QStringList{"Decentrato", "StrutturaProgetto"}));
    const QString current = picture();
    AggPrintQueries();
    EXPECT_EQ(picture(), current);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ActivityNumberingTest, PrintQueriesMissingOrAlreadyCurrent) {
    AggiornaTabellaDirettiva();
    Euro();
    db().queryDefs().remove("Qry_Stampa2C");
    db().queryDefs()["Qry_Spese_Sostenute"]->setSql(
        "SELECT Direttiva.StrutturaProgetto, Direttiva.CodDiret FROM Direttiva");
    dialogs
        .expectMessage("AggPrintQueries - query Qry_Stampa2C non presente nel db " + db().name() +
                       "\r\n\r\nImpossibile aggiornarla.")
        .withTitle("KL5500")
        .withIcon(kl::Icon::Critical);
    AggPrintQueries();
    EXPECT_EQ(db().queryDefs()["Qry_Spese_Sostenute"]->sql(),
              "SELECT Direttiva.StrutturaProgetto, Direttiva.CodDiret FROM Direttiva");

    db().createQueryDef("Qry_Stampa2C", "SELECT Corsi.IdAttivita FROM Corsi");
    db().queryDefs().remove("Qry_Spese_Sostenute");
    dialogs.expectMessage("AggPrintQueries - query Qry_Spese_Sostenute non presente nel db " + db().name() +
                          "\r\n\r\nImpossibile aggiornarla.");
    AggPrintQueries();
    EXPECT_EQ(db().queryDefs()["Qry_Stampa2C"]->sql(), "SELECT Corsi.IdAttivita FROM Corsi")
        << "left alone when Qry_Spese_Sostenute is missing";
}
