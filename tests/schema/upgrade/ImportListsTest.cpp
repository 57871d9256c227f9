#include "UpgradeDatabases.h"
#include "UpgradeFixture.h"

#include "core/Globals.h"
#include "core/SplashScreenClose.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/FileLock.h"
#include "platform/db/StatementFailure.h"
#include "schema/upgrade/ImportLists.h"

#include <QFile>

namespace import_lists_test {

const QStringList kAgg2Queries{"QryAllAnag",  "QryAllCorsi",          "QryAllCorsi_StVuoto", "QryDocAnag",
                               "QryDocCorsi", "QryDocCorsi_StVuoto",  "QryRendConsuntivo",   "QryRendConsuntivo_Provvi",
                               "QryOperRend", "QuerySituazioneCorsi", "Qry_TblStMaturati"};

const char* kStagingRow =
    "INSERT INTO %1 (ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, AnnoSolare, Quadrimestre%2) "
    "VALUES (1, '2009', 0, '2009', 2009, 1%3)";

}  // namespace import_lists_test

using namespace import_lists_test;

class ImportListsTest : public UpgradeFixture {
protected:
    ~ImportListsTest() override { g_dbAgg.reset(); }

    QString aggPath() const { return folder.filePath("Kl5500_agg.MDB"); }
    QString agg2Path() const { return folder.filePath("Kl5500_agg2.MDB"); }

    void stagingRows(kl::Database& database) {
        database.execute(QString(kStagingRow).arg("Spese_Sostenute_CARICAEST", ", Importo", ", 50"), kl::FailOnError);
        database.execute(QString(kStagingRow).arg("Val_Att_e_Ore_CARICAEST", ", Cod_Gruppo, Cod_Spesa", ", 1, 1"),
                         kl::FailOnError);
    }

    // Kl5500_agg.MDB as delivered, with rows in its staging tables (which
    // must not arrive).
    void deliverCaricaEst(const kl::schema::DatabaseDef& def = upgrade_files::caricaEstDelivery()) {
        auto file = upgrade_files::create(aggPath(), program.localPassword(), def);
        if (def.table("Val_Att_e_Ore_CARICAEST")) stagingRows(*file);
    }

    // Kl5500_agg2.MDB as delivered: decoding rows in the tables whose rows
    // are copied, a row in one whose rows are not.
    void deliverAgg2(const kl::schema::DatabaseDef& def = upgrade_files::agg2Delivery()) {
        auto file = upgrade_files::create(agg2Path(), program.localPassword(), def);
        const auto put = [&](const char* table, const char* statement) {
            if (def.table(table)) file->execute(statement, kl::FailOnError);
        };
        put("Cittadinanza", "INSERT INTO Cittadinanza VALUES ('ITA', 'ITALIANA', 'S')");
        put("Nazionalita", "INSERT INTO Nazionalita (Nazionalita, Descrizione) VALUES ('1', 'ITALIANA')");
        put("TipoDocenti", "INSERT INTO TipoDocenti (TipoDocente, Descrizione) VALUES (1, 'Consegnato')");
        put("CdC_Ms", "INSERT INTO CdC_Ms VALUES (35, 1, 35, 6)");
        put("DirettiveAmmesse", "INSERT INTO DirettiveAmmesse VALUES (60, '2009')");
        put("TblStMaturati", "INSERT INTO TblStMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (1001, 35, 1)");
    }

    // The program ended: the next start opens the database afresh.
    void nextStart() {
        g_dbAgg.reset();
        g_dbKL5500.reset();
        g_dbKL5500 = program.openLocal();
    }

    QString queryText(const QString& name) { return db().queryDefs()[name]->sql(); }
    QString installedText(const QString& name) { return kl::schema::installedDatabase().query(name)->sql; }
};

TEST_F(ImportListsTest, WithoutUpgradeFilesNothingHappens) {
    const QString before = picture();
    auto taken = db().openRecordset("Corsi", kl::RecordsetType::Snapshot);
    Importa_TabsQrysCaricaEst();
    Importa_TabsQrys();
    EXPECT_EQ(picture(), before);
    EXPECT_NO_THROW(taken->field(0)) << "the handle was neither closed nor reopened";
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ImportListsTest, TheStagingDeliveryReplacesTablesAndQueriesEmpty) {
    stagingRows(db());
    deliverCaricaEst();
    Importa_TabsQrysCaricaEst();

    EXPECT_FALSE(QFile::exists(aggPath()));
    EXPECT_FALSE(QFile::exists(kl::db::FileLock::lockFilePath(aggPath()))) << "closed and detached";
    EXPECT_EQ(value("SELECT Count(*) FROM Spese_Sostenute_CARICAEST").numberValue(), 0);
    EXPECT_EQ(value("SELECT Count(*) FROM Val_Att_e_Ore_CARICAEST").numberValue(), 0);
    EXPECT_EQ(fieldLines("Spese_Sostenute_CARICAEST").last(), "NotaCaricamento type 10 size 50 req 0 zl 1 def []")
        << "the delivered structure";
    EXPECT_EQ(db().tableDefs()["Val_Att_e_Ore_CARICAEST"]->indexes()["PrimaryKey"]->fields().count(), 8);
    for (const QString query : {"Qry_Spese_Sostenute_CARICAEST", "Qry_Val_Att_e_Ore_CARICAEST"}) {
        EXPECT_EQ(queryText(query), upgrade_files::deliveredSql(query));
    }
    EXPECT_TRUE(columns("Qry_Spese_Sostenute_CARICAEST").contains("NotaCaricamento"));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ImportListsTest, TheSecondDeliveryReplacesQueriesAndBringsOnlyMissingTables) {
    sql("DROP TABLE Cittadinanza");
    sql("DROP TABLE TblStMaturati");
    sql("INSERT INTO TipoDocenti (TipoDocente, Descrizione) VALUES (9, 'Locale')");
    db().queryDefs().remove("QryMacrovoci");
    const QStringList tipi = rows("SELECT TipoDocente, Descrizione FROM TipoDocenti ORDER BY TipoDocente");
    const QString tipoDocenti = fieldLines("TipoDocenti").join('\n');
    deliverAgg2();
    Importa_TabsQrys();

    EXPECT_FALSE(QFile::exists(agg2Path()));
    EXPECT_FALSE(QFile::exists(folder.filePath("KL5500.tmp")));
    // Missing tables arrive, with rows where the list says so.
    EXPECT_EQ(rows("SELECT * FROM Cittadinanza"), QStringList{"'ITA'\t'ITALIANA'\t'S'"});
    EXPECT_EQ(value("SELECT Count(*) FROM TblStMaturati").numberValue(), 0);
    EXPECT_EQ(rows("SELECT * FROM CdC_Ms"), QStringList{"35\t1\t35\t6"});
    EXPECT_EQ(rows("SELECT * FROM DirettiveAmmesse"), QStringList{"60\t'2009'"});
    // A table already there is not touched.
    EXPECT_EQ(rows("SELECT TipoDocente, Descrizione FROM TipoDocenti ORDER BY TipoDocente"), tipi);
    EXPECT_EQ(fieldLines("TipoDocenti").join('\n'), tipoDocenti);
    // Every listed query is the delivered one, and runs.
    for (const QString& query : kAgg2Queries) {
        SCOPED_TRACE(query.toStdString());
        EXPECT_EQ(queryText(query), upgrade_files::deliveredSql(query));
        EXPECT_NO_THROW(columns(query));
    }
    EXPECT_EQ(queryText("QryMacrovoci"), qryMacrovociImportSql());
    EXPECT_EQ(columns("QryMacrovoci"),
              (QStringList{"IdAttivita", "Cod_Gruppo_M", "Cod_Spesa_M", "Descrizione", "Descr_Breve", "Tot_Spesa"}));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ImportListsTest, AnExistingQryMacrovociIsLeftAlone) {
    db().queryDefs()["QryMacrovoci"]->setSql("SELECT TblMaturati.IdAttivita FROM TblMaturati;");
    deliverAgg2();
    Importa_TabsQrys();
    EXPECT_EQ(queryText("QryMacrovoci"), "SELECT TblMaturati.IdAttivita FROM TblMaturati;");
}

// A delivery that lacks a listed object: the import's message, the end of the
// program, the file kept, and the local object as it was.
TEST_F(ImportListsTest, ADeliveryLackingAnObjectEndsTheProgramAndKeepsTheFile) {
    struct Case {
        bool second;
        QString missing;
        QString message;
    };
    const Case cases[] = {
        {false, "Qry_Val_Att_e_Ore_CARICAEST", "La query da importare non esiste nel db di origine."},
        {false, "Val_Att_e_Ore_CARICAEST", "La tabella da importare non esiste nel db di origine."},
        {true, "Cittadinanza", "La tabella da importare non esiste nel db di origine."},
        {true, "QryOperRend", "La query da importare non esiste nel db di origine."},
    };
    sql("DROP TABLE Cittadinanza");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing.toStdString());
        const QString path = c.second ? agg2Path() : aggPath();
        QFile::remove(path);
        if (c.second) {
            deliverAgg2(upgrade_files::without(upgrade_files::agg2Delivery(), c.missing));
        } else {
            deliverCaricaEst(upgrade_files::without(upgrade_files::caricaEstDelivery(), c.missing));
        }
        const bool isQuery = c.missing.startsWith("Qry");
        const QString before = isQuery ? queryText(c.missing) : QString();
        dialogs.expectMessage(c.message).withTitle("").withIcon(kl::Icon::Critical);
        EXPECT_THROW(c.second ? Importa_TabsQrys() : Importa_TabsQrysCaricaEst(), kl::ProgramEnded);
        nextStart();
        EXPECT_TRUE(QFile::exists(path));
        if (isQuery) {
            EXPECT_EQ(queryText(c.missing), before) << "the local query is kept";
        }
    }
    // The objects before the missing one were replaced.
    EXPECT_EQ(queryText("QryAllAnag"), upgrade_files::deliveredSql("QryAllAnag"));
    EXPECT_EQ(queryText("Qry_Spese_Sostenute_CARICAEST"), upgrade_files::deliveredSql("Qry_Spese_Sostenute_CARICAEST"));
}

// A failure half-way through either list: nothing half-imported (no old
// query lost, no table without its rows), the file kept; the next start
// completes the list.
TEST_F(ImportListsTest, AFailureHalfWayIsCompletedByTheNextStart) {
    sql("DROP TABLE Cittadinanza");
    sql("DROP TABLE Nazionalita");
    deliverAgg2();
    struct Case {
        const char* fragment;
        int skip;
        QString message;
    };
    const Case cases[] = {
        {"\"Nazionalita\" AS \"Nazionalita\"", 0,
         "Errore di creazione tabella Nazionalita nel database di destinazione."},
        {"__kl_queries (id, name, sql, created", 3,
         "Errore durante la creazione della query QryDocAnag nel database di destinazione."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        dialogs.expectMessage(c.message).withTitle("").withIcon(kl::Icon::Critical);
        kl::db::StatementFailure failure(c.fragment, c.skip);
        EXPECT_THROW(Importa_TabsQrys(), kl::ProgramEnded);
        EXPECT_TRUE(failure.fired());
        nextStart();
        EXPECT_TRUE(QFile::exists(agg2Path()));
        EXPECT_EQ(rows("SELECT * FROM Cittadinanza"), QStringList{"'ITA'\t'ITALIANA'\t'S'"});
        EXPECT_EQ(queryText("QryDocAnag"), installedText("QryDocAnag")) << "the old query stays";
        if (c.skip == 0) {
            EXPECT_FALSE(db().tableDefs().contains("Nazionalita"));
        }
    }

    Importa_TabsQrys();
    EXPECT_FALSE(QFile::exists(agg2Path()));
    EXPECT_EQ(rows("SELECT Nazionalita, Descrizione FROM Nazionalita"), QStringList{"'1'\t'ITALIANA'"});
    for (const QString& query : kAgg2Queries) EXPECT_EQ(queryText(query), upgrade_files::deliveredSql(query));
    EXPECT_TRUE(dialogs.shown().size() == 2);
}

TEST_F(ImportListsTest, AggiungiCampiAddsOnlyTheMissingFields) {
    const QStringList corsi = fieldLines("Corsi");
    const QStringList comuni = fieldLines("Comuni");
    sql("ALTER TABLE Corsi DROP COLUMN RendAllF");
    sql("ALTER TABLE Comuni DROP COLUMN Prefisso");
    sql("ALTER TABLE Comuni DROP COLUMN CodiceConversione");
    AggiungiCampi();
    EXPECT_EQ(fieldLines("Corsi"), corsi);
    // The two text fields take the engine's default: no empty text.
    const QStringList added{"Prefisso type 10 size 4 req 0 zl 0 def []",
                            "CodiceConversione type 10 size 4 req 0 zl 0 def []"};
    EXPECT_EQ(fieldLines("Comuni"), comuni.mid(0, 4) + added);
    EXPECT_FALSE(QFile::exists(folder.filePath("KL5500.tmp")));
    EXPECT_TRUE(dialogs.shown().empty());

    // With every field there, the database is not even closed for a copy.
    auto taken = db().openRecordset("Corsi", kl::RecordsetType::Snapshot);
    const QString before = picture();
    AggiungiCampi();
    EXPECT_NO_THROW(taken->field(0));
    EXPECT_EQ(picture(), before);
}

TEST_F(ImportListsTest, AFailedAdditionPutsTheDatabaseBackAndEndsTheProgram) {
    sql("ALTER TABLE Corsi DROP COLUMN RendOre");
    sql("ALTER TABLE Comuni DROP COLUMN CodiceConversione");
    const QString before = picture();
    dialogs.expectMessageContaining("AddField - Errore");
    dialogs.expectMessage("Errore in 'AggiungiCampi':  il programma sarà terminato.")
        .withTitle("Viduv KORAL55")
        .withIcon(kl::Icon::Critical);
    {
        kl::db::StatementFailure failure("CodiceConversione");
        EXPECT_THROW(AggiungiCampi(), kl::ProgramEnded);
        EXPECT_TRUE(failure.fired());
    }
    EXPECT_FALSE(g_dbKL5500->isOpen());
    EXPECT_FALSE(QFile::exists(folder.filePath("KL5500.tmp")));
    g_dbKL5500 = program.openLocal();
    EXPECT_EQ(picture(), before);
}

// An upgrade file that is no database: the lists' own message (the number as
// Str writes it, with its standard text), after the splash window is closed;
// the program ends with nothing changed and the file kept.
TEST_F(ImportListsTest, AnUnreadableUpgradeFileEndsTheProgramWithTheListsMessage) {
    bool splashClosed = false;
    ImpostaChiusuraSplashScreen([&splashClosed] { splashClosed = true; });
    const QString before = picture();
    for (const QString& path : {aggPath(), agg2Path()}) {
        SCOPED_TRACE(path.toStdString());
        g_SplashVisibile = true;
        splashClosed = false;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        dialogs.expectMessage("Errore  3343 -> Errore definito dall'applicazione o dall'oggetto")
            .withTitle("Errore in procedura Importa_TabsQrys")
            .withIcon(kl::Icon::Critical);
        EXPECT_THROW(path == aggPath() ? Importa_TabsQrysCaricaEst() : Importa_TabsQrys(), kl::ProgramEnded);
        EXPECT_TRUE(splashClosed);
        EXPECT_FALSE(g_SplashVisibile);
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(picture(), before);
        QFile::remove(path);
    }
    ImpostaChiusuraSplashScreen({});
}

// A failing field addition in the second list: the imports stay, the fields
// are put back as they were, the file stays for the next start, which
// completes the list.
TEST_F(ImportListsTest, AFailedFieldAdditionKeepsTheFileForTheNextStart) {
    sql("DROP TABLE Cittadinanza");
    sql("ALTER TABLE Comuni DROP COLUMN CodiceConversione");
    deliverAgg2();
    dialogs.expectMessageContaining("AddField - Errore");
    dialogs.expectMessage("Errore in 'AggiungiCampi':  il programma sarà terminato.").withTitle("Viduv KORAL55");
    {
        kl::db::StatementFailure failure("CodiceConversione");
        EXPECT_THROW(Importa_TabsQrys(), kl::ProgramEnded);
        EXPECT_TRUE(failure.fired());
    }
    EXPECT_TRUE(QFile::exists(agg2Path()));
    EXPECT_FALSE(QFile::exists(folder.filePath("KL5500.tmp")));
    nextStart();
    EXPECT_EQ(rows("SELECT * FROM Cittadinanza"), QStringList{"'ITA'\t'ITALIANA'\t'S'"});
    EXPECT_FALSE(db().tableDefs()["Comuni"]->fields().contains("CodiceConversione"));

    Importa_TabsQrys();
    EXPECT_FALSE(QFile::exists(agg2Path()));
    EXPECT_TRUE(db().tableDefs()["Comuni"]->fields().contains("CodiceConversione"));
}

// The staging delivery failing at its last query: the tables already
// replaced stay replaced, the old query stays; the next start completes it.
TEST_F(ImportListsTest, AStagingDeliveryFailingHalfWayIsCompletedByTheNextStart) {
    stagingRows(db());
    deliverCaricaEst();
    dialogs
        .expectMessage(
            "Errore durante la creazione della query Qry_Val_Att_e_Ore_CARICAEST nel database di destinazione.")
        .withTitle("");
    {
        kl::db::StatementFailure failure("__kl_queries (id, name, sql, created", 1);
        EXPECT_THROW(Importa_TabsQrysCaricaEst(), kl::ProgramEnded);
        EXPECT_TRUE(failure.fired());
    }
    nextStart();
    EXPECT_TRUE(QFile::exists(aggPath()));
    EXPECT_EQ(value("SELECT Count(*) FROM Val_Att_e_Ore_CARICAEST").numberValue(), 0);
    EXPECT_EQ(queryText("Qry_Spese_Sostenute_CARICAEST"), upgrade_files::deliveredSql("Qry_Spese_Sostenute_CARICAEST"));
    EXPECT_EQ(queryText("Qry_Val_Att_e_Ore_CARICAEST"), installedText("Qry_Val_Att_e_Ore_CARICAEST"));

    Importa_TabsQrysCaricaEst();
    EXPECT_FALSE(QFile::exists(aggPath()));
    EXPECT_EQ(queryText("Qry_Val_Att_e_Ore_CARICAEST"), upgrade_files::deliveredSql("Qry_Val_Att_e_Ore_CARICAEST"));
}
