// The statements a recordset writes and reads rows with are kept on the
// connection from one recordset to the next over the same table and columns:
// a recordset that takes one must write exactly what a statement of its own
// would, whatever the recordsets before it did, and none may outlive a change
// of the schema.

#include "DbTestSupport.h"

#include "platform/db/DbCore.h"
#include "platform/db/TranslationCache.h"

using namespace kltest;
using kl::Database;
using kl::OpenOptions;
using kl::RecordsetType;
using kl::Variant;

namespace {

class RecordsetStatementReuseTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        createDb()->close();
        db = Database::open(path("test.mdb"), OpenOptions::exclusiveWith());
        makeCorsi(*db);
    }

    QStringList rows(const QString& sql) const { return rowTexts(*db, sql); }

    QStringList corsi() const {
        return rows("SELECT IdAttivita, NumPratica, DenCorso, Ore, Importo FROM Corsi ORDER BY IdAttivita");
    }

    // How many statements the connection keeps for the recordsets to come.
    size_t kept() const { return db->core()->translations().layerStatements().size(); }

    // Adds a row through a recordset on `source`, then edits it, and closes.
    void addAndEdit(const QString& source, RecordsetType type, int id, const QString& field, const Variant& value,
                    const QString& edited, const Variant& newValue) {
        auto rs = db->openRecordset(source, type);
        rs->addNew();
        rs->setField("IdAttivita", id);
        rs->setField("NumPratica", "P");
        rs->setField(field, value);
        rs->update();
        rs->setBookmark(rs->lastModified());
        rs->edit();
        rs->setField(edited, newValue);
        rs->update();
        rs->close();
    }

    std::shared_ptr<Database> db;
};

}  // namespace

TEST_F(RecordsetStatementReuseTest, RecordsetsOverOneTableWriteEachTheirOwnColumns) {
    struct Write {
        const char* source;
        RecordsetType type;
        int id;
        const char* field;
        Variant value;
        const char* edited;
        Variant newValue;
    };
    const Write writes[] = {
        {"SELECT IdAttivita, NumPratica, Ore FROM Corsi", RecordsetType::Dynaset, 1, "Ore", 5, "Ore", 6},
        {"SELECT IdAttivita, NumPratica, DenCorso FROM Corsi", RecordsetType::Dynaset, 2, "DenCorso", "due", "DenCorso",
         "Due"},
        // The same columns in another order.
        {"SELECT NumPratica, Importo, IdAttivita FROM Corsi", RecordsetType::Dynaset, 3, "Importo", 1.5, "NumPratica",
         "Q"},
        {"Corsi", RecordsetType::Table, 4, "Ore", 7, "Importo", 2.5},
        // The first again, editing another column.
        {"SELECT IdAttivita, NumPratica, Ore FROM Corsi", RecordsetType::Dynaset, 5, "Ore", 8, "NumPratica", "R"},
        {"SELECT * FROM Corsi", RecordsetType::Dynaset, 6, "DenCorso", "sei", "Ore", 9},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.source);
        addAndEdit(w.source, w.type, w.id, w.field, w.value, w.edited, w.newValue);
    }
    EXPECT_EQ(corsi(),
              QStringList(
                  {R"(Long(1)|String("P")|Null|Integer(6)|Null)", R"(Long(2)|String("P")|String("Due")|Null|Null)",
                   R"(Long(3)|String("Q")|Null|Null|Double(1.5))", R"(Long(4)|String("P")|Null|Integer(7)|Double(2.5))",
                   R"(Long(5)|String("R")|Null|Integer(8)|Null)",
                   R"(Long(6)|String("P")|String("sei")|Integer(9)|Null)"}));

    // Two recordsets of the same columns open at once, writing in turns.
    auto first = db->openRecordset("SELECT IdAttivita, NumPratica, Ore FROM Corsi", RecordsetType::Dynaset);
    auto second = db->openRecordset("SELECT IdAttivita, NumPratica, Ore FROM Corsi", RecordsetType::Dynaset);
    first->addNew();
    second->addNew();
    first->setField("IdAttivita", 7);
    second->setField("IdAttivita", 8);
    first->setField("NumPratica", "A");
    second->setField("NumPratica", "B");
    second->update();
    first->update();
    first->close();
    second->addNew();
    second->setField("IdAttivita", 9);
    second->setField("NumPratica", "A");
    second->update();
    addAndEdit("SELECT IdAttivita, NumPratica, Ore FROM Corsi", RecordsetType::Dynaset, 10, "Ore", 1, "Ore", 2);
    EXPECT_EQ(corsi().mid(6),
              QStringList({R"(Long(7)|String("A")|Null|Null|Null)", R"(Long(8)|String("B")|Null|Null|Null)",
                           R"(Long(9)|String("A")|Null|Null|Null)", R"(Long(10)|String("P")|Null|Integer(2)|Null)"}));
}

// A statement kept from an earlier recordset binds only the values that
// changed: each value of a row is written, the same as the row before or not,
// a Null after a value and a value after a Null.
TEST_F(RecordsetStatementReuseTest, AKeptStatementWritesEveryValueOfItsRow) {
    db->execute(
        "CREATE TABLE Tipi (Id LONG CONSTRAINT PrimaryKey PRIMARY KEY, Testo TEXT(10), Accenti TEXT(10), "
        "Soldi CURRENCY, Giorno DATETIME, Si BIT, Numero DOUBLE, Corto SHORT)",
        kl::FailOnError);
    const QList<Variant> first{Variant("abc"),
                               Variant(QStringLiteral("città")),
                               Variant(QStringLiteral("1234,56785")),
                               Variant(QDate(2009, 12, 31)),
                               Variant(true),
                               Variant(0.1),
                               Variant(7)};
    const QList<Variant> nulls{Variant::null(), Variant::null(), Variant::null(), Variant::null(),
                               Variant(false),  Variant::null(), Variant::null()};
    const QList<QList<Variant>> written{first, first, nulls, first};
    const QStringList fields{"Testo", "Accenti", "Soldi", "Giorno", "Si", "Numero", "Corto"};
    for (const RecordsetType type : {RecordsetType::Table, RecordsetType::Dynaset}) {
        SCOPED_TRACE(type == RecordsetType::Table ? "table" : "dynaset");
        db->execute("DELETE * FROM Tipi", kl::FailOnError);
        for (int id = 1; id <= written.size(); ++id) {
            auto rs = db->openRecordset(type == RecordsetType::Table ? "Tipi" : "SELECT * FROM Tipi", type);
            rs->addNew();
            rs->setField("Id", id);
            for (int f = 0; f < fields.size(); ++f) rs->setField(fields[f], written[id - 1][f]);
            rs->update();
        }
        // Each row edited in turn to the values of the row before it.
        for (int id = 2; id <= written.size(); ++id) {
            auto rs = db->openRecordset(type == RecordsetType::Table ? "Tipi" : "SELECT * FROM Tipi", type);
            rs->findFirst(QStringLiteral("Id = %1").arg(id));
            rs->edit();
            for (int f = 0; f < fields.size(); ++f) rs->setField(fields[f], written[id - 2][f]);
            rs->update();
        }
        const QString values = QStringLiteral(R"(String("abc")|String("città")|Currency(1234.5678)|)"
                                              R"(String("31/12/2009")|Boolean(-1)|Double(0.10000000000000001)|)"
                                              R"(Integer(7))");
        const QString empty = "Null|Null|Null|Null|Boolean(0)|Null|Null";
        EXPECT_EQ(rows("SELECT Testo, Accenti, Soldi, Format(Giorno, 'dd/mm/yyyy'), Si, Numero, Corto FROM Tipi "
                       "ORDER BY Id"),
                  QStringList({values, values, values, empty}));
    }
}

// A refused row leaves the statement that refused it whole for the rows that
// follow, in the same recordset and in the next.
TEST_F(RecordsetStatementReuseTest, ARefusedRowLeavesTheNextRowsWhole) {
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica, DenCorso) VALUES (1, 'P', 'uno')", kl::FailOnError);
    for (const RecordsetType type : {RecordsetType::Table, RecordsetType::Dynaset}) {
        SCOPED_TRACE(type == RecordsetType::Table ? "table" : "dynaset");
        db->execute("DELETE * FROM Corsi WHERE IdAttivita > 1", kl::FailOnError);
        const QString source = type == RecordsetType::Table ? "Corsi" : "SELECT * FROM Corsi";
        auto rs = db->openRecordset(source, type);
        const auto add = [&](const Variant& id, const Variant& pratica, const Variant& ore) {
            return errorOf([&] {
                rs->addNew();
                rs->setField("IdAttivita", id);
                rs->setField("NumPratica", pratica);
                rs->setField("DenCorso", "nuovo");
                rs->setField("Ore", ore);
                rs->update();
            });
        };
        EXPECT_EQ(add(1, "P", 3), 3022) << "the key is taken";
        EXPECT_EQ(add(2, Variant::null(), 3), 3314) << "a required field left Null";
        EXPECT_EQ(add(2, "P", 100000), 6) << "beyond an Integer";
        EXPECT_EQ(add(2, "P", 3), 0);
        rs->close();

        // The next recordset repeats the refused row's values under a key of its own.
        rs = db->openRecordset(source, type);
        EXPECT_EQ(add(2, "P", 3), 3022);
        EXPECT_EQ(add(3, "P", 3), 0);
        rs->close();

        // A row written and rolled back, then the same row again.
        db->beginTrans();
        rs = db->openRecordset(source, type);
        EXPECT_EQ(add(4, "P", 4), 0);
        rs->close();
        db->rollback();
        rs = db->openRecordset(source, type);
        EXPECT_EQ(add(4, "P", 5), 0);
        rs->close();
        EXPECT_EQ(corsi(), QStringList({R"(Long(1)|String("P")|String("uno")|Null|Null)",
                                        R"(Long(2)|String("P")|String("nuovo")|Integer(3)|Null)",
                                        R"(Long(3)|String("P")|String("nuovo")|Integer(3)|Null)",
                                        R"(Long(4)|String("P")|String("nuovo")|Integer(5)|Null)"}));
    }
}

// A counter takes one above the highest value the table holds when the row
// is added, and a default is what its field says when the row is added:
// neither is remembered from an earlier recordset.
TEST_F(RecordsetStatementReuseTest, CountersAndDefaultsAreAskedWhenTheRowIsAdded) {
    db->execute("CREATE TABLE Log (Id COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Testo TEXT(10), Ore SHORT)",
                kl::FailOnError);
    db->tableDefs()["Log"]->fields()["Ore"]->setDefaultValue(8);
    const auto add = [&](const char* text) {
        auto rs = db->openRecordset("Log", RecordsetType::Table);
        rs->addNew();
        rs->setField("Testo", text);
        rs->update();
    };
    add("a");
    add("b");
    db->execute("INSERT INTO Log (Id, Testo, Ore) VALUES (10, 'sql', 1)", kl::FailOnError);
    add("c");
    db->beginTrans();
    add("annullato");
    db->rollback();
    db->tableDefs()["Log"]->fields()["Ore"]->setDefaultValue(9);
    add("d");
    db->execute("DELETE * FROM Log WHERE Id = 11", kl::FailOnError);
    add("e");
    EXPECT_EQ(rows("SELECT Id, Testo, Ore FROM Log ORDER BY Id"),
              QStringList({R"(Long(1)|String("a")|Integer(8))", R"(Long(2)|String("b")|Integer(8))",
                           R"(Long(10)|String("sql")|Integer(1))", R"(Long(12)|String("d")|Integer(9))",
                           R"(Long(13)|String("e")|Integer(9))"}));
}

// Whatever changes what a statement of the layer means (a field added, a
// table made again, a default changed, a rollback) leaves none of the kept
// ones, nor takes back one a recordset held across it; the recordset opened
// after it writes the table as it is then.
TEST_F(RecordsetStatementReuseTest, NoKeptStatementOutlivesAChangeOfTheSchema) {
    const auto write = [&](int id) {
        for (const RecordsetType type : {RecordsetType::Table, RecordsetType::Dynaset}) {
            auto rs = db->openRecordset(type == RecordsetType::Table ? "Corsi" : "SELECT * FROM Corsi", type);
            rs->addNew();
            rs->setField("IdAttivita", id + (type == RecordsetType::Table ? 0 : 1));
            rs->setField("NumPratica", "P");
            rs->setField("Ore", id);
            rs->update();
            rs->setBookmark(rs->lastModified());
            rs->edit();
            rs->setField("DenCorso", QString::number(id));
            rs->update();
        }
    };
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] =
        {{"a field added", [&] { db->execute("ALTER TABLE Corsi ADD COLUMN Nota TEXT(10)", kl::FailOnError); }},
         {"the table made again with its fields in another order",
          [&] {
              db->execute("DROP TABLE Corsi", kl::FailOnError);
              db->execute(
                  "CREATE TABLE Corsi (Ore LONG, DenCorso TEXT(50), IdAttivita LONG CONSTRAINT PrimaryKey "
                  "PRIMARY KEY, Importo DOUBLE, NumPratica TEXT(20) NOT NULL)",
                  kl::FailOnError);
          }},
         {"a default changed", [&] { db->tableDefs()["Corsi"]->fields()["Importo"]->setDefaultValue(4); }},
         {"a rollback", [&] {
              db->beginTrans();
              db->execute("UPDATE Corsi SET Ore = 0", kl::FailOnError);
              db->rollback();
          }}};
    int id = 0;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        id += 10;
        write(id);
        EXPECT_GT(kept(), 0u) << "the closed recordsets' statements are kept";
        // A recordset that holds its statements across the change.
        auto held = db->openRecordset("SELECT * FROM Corsi", RecordsetType::Dynaset);
        held->addNew();
        held->setField("IdAttivita", id + 5);
        held->setField("NumPratica", "H");
        held->update();
        change.make();
        EXPECT_EQ(kept(), 0u);
        held->close();
        EXPECT_EQ(kept(), 0u) << "a statement taken before the change is not kept";
        write(id + 100);
        QStringList expected;
        for (const int written : {id + 100, id + 101})
            expected << QStringLiteral(R"(String("%1|P|%2|%2"))").arg(written).arg(id + 100);
        // As text: the table made again holds Ore as a Long.
        EXPECT_EQ(rows(QStringLiteral("SELECT IdAttivita & '|' & NumPratica & '|' & DenCorso & '|' & Ore FROM Corsi "
                                      "WHERE IdAttivita > %1 ORDER BY IdAttivita")
                           .arg(id + 99)),
                  expected);
    }
    // Rows added after the default changed take it.
    EXPECT_EQ(rows("SELECT Importo FROM Corsi WHERE IdAttivita >= 130 ORDER BY IdAttivita"),
              QStringList({"Double(4)", "Double(4)", "Double(4)", "Double(4)"}));
}
