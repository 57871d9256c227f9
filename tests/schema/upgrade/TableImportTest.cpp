#include "UpgradeFixture.h"

#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/upgrade/TableImport.h"

using kl::Variant;

// A source database with one table of every kind of detail the import
// carries over: field rules, a default, custom properties of the table, a
// field and an index, a primary key and a second unique index with a
// descending field, and rows.
class TableImportTest : public UpgradeFixture {
protected:
    TableImportTest() {
        source = kl::Database::create(folder.filePath("sorgente.mdb"), program.localPassword());
        source->execute(
            "CREATE TABLE Docenti (Id LONG NOT NULL, Codice TEXT(8) NOT NULL, Nome TEXT(40), "
            "Ore SHORT, Attivo BIT)",
            kl::FailOnError);
        auto table = source->tableDefs()["Docenti"];
        auto codice = table->fields()["Codice"];
        codice->setAllowZeroLength(false);
        codice->properties().append(
            kl::Database::createProperty("Caption", kl::dbType::Text, Variant("Codice docente")));
        table->fields()["Nome"]->setAllowZeroLength(true);
        table->fields()["Ore"]->setDefaultValue(Variant(12));
        table->properties().append(kl::Database::createProperty("Description", kl::dbType::Text, Variant("Docenti")));
        auto key = table->createIndex("PrimaryKey");
        key->fields().append(key->createField("Id"));
        key->setPrimary(true);
        key->setUnique(true);
        table->indexes().append(key);
        auto byCode = table->createIndex("Codice");
        auto codeField = byCode->createField("Codice");
        codeField->setAttributes(1);
        byCode->fields().append(codeField);
        byCode->setUnique(true);
        table->indexes().append(byCode);
        table->indexes()["Codice"]->properties().append(
            kl::Database::createProperty("Nota", kl::dbType::Text, Variant("per codice")));
        source->execute("INSERT INTO Docenti VALUES (1, 'D01', 'Rossi', 20, True)", kl::FailOnError);
        source->execute("INSERT INTO Docenti VALUES (2, 'D02', Null, 12, False)", kl::FailOnError);
        auto query = source->createQueryDef("QryDocenti", "SELECT Docenti.Nome FROM Docenti WHERE Docenti.Attivo;");
        query->properties().append(kl::Database::createProperty("Description", kl::dbType::Text, Variant("attivi")));
    }

    // The table's structure as the import must reproduce it.
    QStringList structure(kl::Database& database, const QString& table) {
        QStringList out;
        auto td = database.tableDefs()[table];
        for (const auto& f : td->fields()) {
            out << QStringLiteral("%1 %2 %3 req %4 zl %5 def [%6]")
                       .arg(f->name())
                       .arg(f->type())
                       .arg(f->size())
                       .arg(f->required())
                       .arg(f->allowZeroLength())
                       .arg(f->defaultValue());
        }
        for (const auto& ix : td->indexes()) {
            QStringList names;
            for (const auto& f : ix->fields()) names << f->name() + (f->descending() ? "-" : "+");
            out << QStringLiteral("index %1 (%2) primary %3 unique %4")
                       .arg(ix->name(), names.join(','))
                       .arg(ix->primary())
                       .arg(ix->unique());
        }
        return out;
    }

    std::shared_ptr<kl::Database> source;
};

TEST_F(TableImportTest, ATableArrivesWithItsStructurePropertiesAndIndexesWithOrWithoutRows) {
    for (const bool copyRows : {false, true}) {
        SCOPED_TRACE(copyRows ? "rows copied" : "structure only");
        if (copyRows) db().tableDefs().remove("Docenti");
        ImportaTabella(*source, db(), "Docenti", copyRows);
        EXPECT_EQ(structure(db(), "Docenti"), structure(*source, "Docenti"));
        EXPECT_EQ(rows("SELECT Id, Codice, Nome, Ore, Attivo FROM Docenti ORDER BY Id"),
                  (copyRows ? QStringList{"1\t'D01'\t'Rossi'\t20\t-1", "2\t'D02'\t<Null>\t12\t0"} : QStringList{}));
        auto table = db().tableDefs()["Docenti"];
        EXPECT_EQ(table->properties()["Description"]->value().stringValue(), "Docenti");
        EXPECT_EQ(table->fields()["Codice"]->properties()["Caption"]->value().stringValue(), "Codice docente");
        EXPECT_EQ(table->indexes()["Codice"]->properties()["Nota"]->value().stringValue(), "per codice");
    }
    // The rules came along: a duplicate code and an empty code are refused.
    EXPECT_EQ(errorNumberOf([&] { sql("INSERT INTO Docenti (Id, Codice) VALUES (3, 'D01')"); }), 3022);
    EXPECT_EQ(errorNumberOf([&] { sql("INSERT INTO Docenti (Id, Codice) VALUES (3, '')"); }), 3315);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(TableImportTest, AQueryArrivesWithItsTextAndProperties) {
    ImportaQuery(*source, db(), "QryDocenti");
    auto query = db().queryDefs()["QryDocenti"];
    EXPECT_EQ(query->sql(), "SELECT Docenti.Nome FROM Docenti WHERE Docenti.Attivo;");
    EXPECT_EQ(query->properties()["Description"]->value().stringValue(), "attivi");
}

// Every refusal of the checks: its message (error icon, empty title), the
// end of the program, and nothing changed.
TEST_F(TableImportTest, RefusedImportsEndTheProgramAndChangeNothing) {
    sql("CREATE TABLE Presente (Id LONG)");
    sql("INSERT INTO Presente VALUES (7)");
    db().createQueryDef("QryPresente", "SELECT Presente.Id FROM Presente;");
    source->execute("CREATE TABLE Presente (Altro TEXT(5))", kl::FailOnError);
    source->createQueryDef("QryPresente", "SELECT 1 AS Uno;");
    const QString before = picture();
    struct Case {
        std::function<void()> run;
        QString message;
    };
    const Case cases[] = {
        {[&] { ImportaTabella(*source, db(), "", false); }, "Nome tabella da importare non valido."},
        {[&] { ImportaTabella(*source, db(), "Assente", true); },
         "La tabella da importare non esiste nel db di origine."},
        {[&] { ImportaTabella(*source, db(), "docenti", true); },
         "La tabella da importare non esiste nel db di origine."},
        {[&] { ImportaTabella(*source, db(), "Presente", false); },
         "La tabella da importare esiste già nel db di destinazione."},
        {[&] { ImportaQuery(*source, db(), ""); }, "Nome query da importare non valido."},
        {[&] { ImportaQuery(*source, db(), "QryAssente"); }, "La query da importare non esiste nel db di origine."},
        {[&] { ImportaQuery(*source, db(), "QryPresente"); },
         "La query da importare esiste già nel db di destinazione."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        dialogs.expectMessage(c.message).withTitle("").withIcon(kl::Icon::Critical);
        EXPECT_THROW(c.run(), kl::ProgramEnded);
        EXPECT_EQ(picture(), before);
    }
}

// A failure at any point of a table's import leaves no table behind: not one
// holding rows that were to be deleted, not one without its properties.
TEST_F(TableImportTest, AFailureHalfWayLeavesNoTable) {
    struct Case {
        const char* fragment;
        const char* message;
    };
    const Case cases[] = {
        {"DELETE FROM \"Docenti\"", "Errore di creazione tabella Docenti nel database di destinazione."},
        {"__kl_properties (owner_kind, owner_id, position", "Errore durante l'importazione della tabella Docenti"},
    };
    const QString before = picture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        dialogs.expectMessage(c.message).withTitle("").withIcon(kl::Icon::Critical);
        kl::db::StatementFailure failure(c.fragment);
        EXPECT_THROW(ImportaTabella(*source, db(), "Docenti", false), kl::ProgramEnded);
        EXPECT_TRUE(failure.fired());
        EXPECT_EQ(picture(), before);
    }
    // Nothing stands in the way of the next attempt.
    ImportaTabella(*source, db(), "Docenti", false);
    EXPECT_EQ(structure(db(), "Docenti"), structure(*source, "Docenti"));
}

TEST_F(TableImportTest, AFailureWhileCopyingAQueryLeavesNoQuery) {
    const QString before = picture();
    dialogs.expectMessage("Errore durante l'importazione della query QryDocenti").withTitle("");
    kl::db::StatementFailure failure("__kl_properties (owner_kind, owner_id, position");
    EXPECT_THROW(ImportaQuery(*source, db(), "QryDocenti"), kl::ProgramEnded);
    EXPECT_TRUE(failure.fired());
    EXPECT_EQ(picture(), before);
}
