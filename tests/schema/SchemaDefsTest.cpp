// Consistency of the database definitions, checked on the data alone: keys
// and indexes name existing fields, every Table.Field a stored query names
// exists, and the installed database is in the form the start-up upgrade
// expects to find (the columns it adds are missing, the queries it rewrites
// are in their older form).

#include "schema/SchemaDefs.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

using namespace kl::schema;

namespace {

struct NamedDatabase {
    const char* label;
    const DatabaseDef& (*definition)();
};

const NamedDatabase kDatabases[] = {
    {"installed", &installedDatabase},
    {"receipts", &receiptsDatabase},
};

void PrintTo(const NamedDatabase& d, std::ostream* os) { *os << d.label; }

class EachDatabase : public ::testing::TestWithParam<NamedDatabase> {
protected:
    const DatabaseDef& db() const { return GetParam().definition(); }
};

TEST_P(EachDatabase, TablesHaveUniqueNamesAndWellFormedFields) {
    QSet<QString> tableNames;
    for (const TableDef& t : db().tables) {
        SCOPED_TRACE(t.name.toStdString());
        EXPECT_FALSE(tableNames.contains(t.name.toLower())) << "table defined twice";
        tableNames.insert(t.name.toLower());
        ASSERT_FALSE(t.fields.isEmpty());

        QSet<QString> fieldNames;
        int counters = 0;
        for (const FieldDef& f : t.fields) {
            SCOPED_TRACE(f.name.toStdString());
            EXPECT_FALSE(fieldNames.contains(f.name.toLower())) << "field defined twice";
            fieldNames.insert(f.name.toLower());
            if (f.type == Text) {
                EXPECT_TRUE(f.size >= 1 && f.size <= 255) << "text size " << f.size;
            } else {
                EXPECT_EQ(f.size, 0) << "only text fields have a size";
            }
            if (f.type != Text && f.type != Memo) {
                EXPECT_FALSE(f.allowZeroLength) << "zero-length setting on a non-text field";
            }
            if (f.autoIncrement) {
                EXPECT_EQ(f.type, Long) << "a counter is a long";
                ++counters;
            }
        }
        EXPECT_LE(counters, 1);
    }
}

TEST_P(EachDatabase, IndexesNameExistingFieldsAndKeysAreRequired) {
    for (const TableDef& t : db().tables) {
        SCOPED_TRACE(t.name.toStdString());
        QSet<QString> indexNames;
        int primaries = 0;
        for (const IndexDef& i : t.indexes) {
            EXPECT_FALSE(indexNames.contains(i.name.toLower())) << "index " << i.name.toStdString() << " twice";
            indexNames.insert(i.name.toLower());
            EXPECT_FALSE(i.fields.isEmpty());
            if (i.primary) {
                ++primaries;
                EXPECT_TRUE(i.unique);
            }
            for (const QString& name : i.fields) {
                const FieldDef* f = t.field(name);
                ASSERT_NE(f, nullptr) << "index " << i.name.toStdString() << " names missing field "
                                      << name.toStdString();
                if (i.primary) {
                    EXPECT_TRUE(f->required) << name.toStdString() << " is in the primary key";
                }
            }
        }
        EXPECT_LE(primaries, 1);
    }
}

// The output column names of a stored query, as far as the definitions need
// them: T.* gives T's columns, T.F gives F, "... AS A" gives A.
QStringList outputColumns(const DatabaseDef& db, const QueryDef& q, const QHash<QString, QString>& aliases);

QHash<QString, QString> aliasesOf(const QString& sql) {
    QHash<QString, QString> aliases;  // lower-case alias -> source name
    static const QRegularExpression asSource(QStringLiteral(R"((\w+)\s+AS\s+(\w+)\s+ON\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression asFrom(QStringLiteral(R"(\bFROM\s+\(*\s*(\w+)\s+AS\s+(\w+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const auto* re : {&asSource, &asFrom}) {
        auto it = re->globalMatch(sql);
        while (it.hasNext()) {
            const auto m = it.next();
            aliases.insert(m.captured(2).toLower(), m.captured(1));
        }
    }
    return aliases;
}

QString selectList(const QString& sql) {
    const qsizetype from = sql.indexOf(QStringLiteral(" FROM "), 0, Qt::CaseInsensitive);
    return sql.mid(7, from - 7);  // after "SELECT "
}

QStringList outputColumns(const DatabaseDef& db, const QueryDef& q, const QHash<QString, QString>& aliases) {
    QStringList columns;
    for (QString item : selectList(q.sql).split(QLatin1Char(','))) {
        item = item.trimmed();
        static const QRegularExpression as(QStringLiteral(R"(\s+AS\s+(\w+)$)"),
                                           QRegularExpression::CaseInsensitiveOption);
        if (const auto m = as.match(item); m.hasMatch()) {
            columns << m.captured(1);
            continue;
        }
        const QString source = item.section(QLatin1Char('.'), 0, 0);
        const QString name = item.section(QLatin1Char('.'), 1);
        if (name != QLatin1String("*")) {
            columns << name;
            continue;
        }
        const QString real = aliases.value(source.toLower(), source);
        if (const TableDef* t = db.table(real))
            columns << t->fieldNames();
        else if (const QueryDef* inner = db.query(real))
            columns << outputColumns(db, *inner, aliasesOf(inner->sql));
    }
    return columns;
}

bool hasColumn(const QStringList& columns, const QString& name) {
    for (const QString& c : columns)
        if (c.compare(name, Qt::CaseInsensitive) == 0 ||
            c.section(QLatin1Char('.'), -1).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TEST_P(EachDatabase, EveryQualifiedNameOfAQueryExists) {
    static const QRegularExpression qualified(QStringLiteral(R"(\b([A-Za-z_]\w*)\.([A-Za-z_]\w*)\b)"));
    for (const QueryDef& q : db().queries) {
        SCOPED_TRACE(q.name.toStdString());
        const QHash<QString, QString> aliases = aliasesOf(q.sql);
        auto it = qualified.globalMatch(q.sql);
        while (it.hasNext()) {
            const auto m = it.next();
            const QString source = aliases.value(m.captured(1).toLower(), m.captured(1));
            const QString column = m.captured(2);
            if (const TableDef* t = db().table(source)) {
                EXPECT_NE(t->field(column), nullptr) << source.toStdString() << "." << column.toStdString();
            } else if (const QueryDef* inner = db().query(source)) {
                EXPECT_TRUE(hasColumn(outputColumns(db(), *inner, aliasesOf(inner->sql)), column))
                    << source.toStdString() << "." << column.toStdString();
            } else {
                ADD_FAILURE() << "unknown source " << source.toStdString();
            }
        }
    }
}

TEST_P(EachDatabase, QueriesAreSelectsWithAnUpperCaseFromAndUniqueNames) {
    QSet<QString> names;
    for (const QueryDef& q : db().queries) {
        SCOPED_TRACE(q.name.toStdString());
        EXPECT_FALSE(names.contains(q.name.toLower())) << "query defined twice";
        names.insert(q.name.toLower());
        EXPECT_EQ(db().table(q.name), nullptr) << "a table has the same name";
        EXPECT_TRUE(q.sql.startsWith(QLatin1String("SELECT ")));
        // The upgrade splices new output columns in before the first "FROM".
        EXPECT_TRUE(q.sql.contains(QLatin1String(" FROM "), Qt::CaseSensitive));
    }
}

TEST_P(EachDatabase, RelationsJoinExistingFieldsOnAUniqueIndex) {
    for (const RelationDef& r : db().relations) {
        SCOPED_TRACE(r.name.toStdString());
        const TableDef* primary = db().table(r.table);
        const TableDef* foreign = db().table(r.foreignTable);
        ASSERT_NE(primary, nullptr);
        ASSERT_NE(foreign, nullptr);
        QStringList keyFields;
        for (const auto& [field, foreignField] : r.fields) {
            EXPECT_NE(primary->field(field), nullptr) << field.toStdString();
            EXPECT_NE(foreign->field(foreignField), nullptr) << foreignField.toStdString();
            keyFields << field;
        }
        ASSERT_NE(primary->primaryIndex(), nullptr);
        EXPECT_EQ(primary->primaryIndex()->fields, keyFields) << "a relation starts from the key of its table";
    }
}

INSTANTIATE_TEST_SUITE_P(Schema, EachDatabase, ::testing::ValuesIn(kDatabases),
                         [](const auto& info) { return std::string(info.param.label); });

// Columns that the start-up upgrade adds: at installation they are missing,
// or the one-time steps bound to their creation (the lire-to-euro fill, the
// table empty when the layout flag appears) would never run.
TEST(InstalledDatabase, LacksTheColumnsTheUpgradeAdds) {
    const struct {
        const char* table;
        const char* field;
    } added[] = {
        {"Corsi_Spese_Approvate", "Euro"},
        {"Corsi_Spese_Approvate", "TotEuro"},
        {"Spese_Sostenute", "Euro"},
        {"Spese_Sostenute", "ContribPrivatoEuro"},
        {"Spese_Sostenute_CARICAEST", "Euro"},
        {"Impostazioni", "Valuta"},
        {"Direttiva", "Decentrato"},
        {"Direttiva", "PercDecurtazioneAllievi"},
        {"Corsi", "Certificato"},
        {"Corsi", "OreTeoria"},
        {"Corsi", "Prov_Pratica"},
        {"Corsi", "CodiceCUP"},
        {"Corsi", "ConteggioContrPrivato"},
        {"Rendiconti", "EmailRend"},
        {"Rendiconti", "IdRevisore"},
        {"Rendiconti", "ConsuntivoTrasmesso"},
        {"Rendiconti", "DataStampa"},
        {"Stampati", "DataStampa"},
        {"Da_Stampare", "Tot_Spese_Sostenute"},
        {"Centri_di_Costo", "Concorre_Fonti"},
        {"Centri_di_Costo_Spese", "Cod_Conteggio"},
        {"Centri_di_Costo_Spese", "SoloCofinanziamento"},
        {"AllieviIscrizioni", "AzCodice"},
        {"AllieviIscrizioni", "OreModulo"},
        {"Consuntivi", "NumAllievi"},
    };
    const DatabaseDef& db = installedDatabase();
    for (const auto& [table, field] : added) {
        const TableDef* t = db.table(QString::fromLatin1(table));
        ASSERT_NE(t, nullptr) << table;
        EXPECT_EQ(t->field(QString::fromLatin1(field)), nullptr) << table << "." << field;
    }
}

// Fields that the upgrade widens or retypes only when it finds them in their
// older form.
TEST(InstalledDatabase, HasTheOlderFormOfTheFieldsTheUpgradeWidensOrRetypes) {
    const struct {
        const char* table;
        const char* field;
        int type;
        int size;
    } older[] = {
        {"Corsi", "CodAsse", Text, 2},
        {"Asse", "CodAsse", Text, 2},
        {"Azione", "CodAzione", Text, 2},
        {"Corsi", "NumProtAtto", Text, 6},
        {"Corsi", "ProgrAttivita", Integer, 0},
        {"Situazione_Corsi", "ProgrAttivita", Integer, 0},
        {"Spese_Sostenute_CARICAEST", "ProgrAttivita", Integer, 0},
        {"Corsi", "CausaleSoppressione", Byte, 0},
        {"CausaleSoppressione", "CodCausale", Byte, 0},
        {"CausaleSoppressione", "Descrizione", Text, 50},
        {"Direttiva", "Descrizione", Text, 80},
        {"Operatore", "TelSL", Text, 8},
        {"Rendiconti", "IndirSedeRend", Text, 40},
        {"AllieviAnagrafica", "TelRes", Text, 8},
    };
    const DatabaseDef& db = installedDatabase();
    for (const auto& [table, field, type, size] : older) {
        const TableDef* t = db.table(QString::fromLatin1(table));
        ASSERT_NE(t, nullptr) << table;
        const FieldDef* f = t->field(QString::fromLatin1(field));
        ASSERT_NE(f, nullptr) << table << "." << field;
        EXPECT_EQ(f->type, type) << table << "." << field;
        EXPECT_EQ(f->size, size) << table << "." << field;
    }
}

// The upgrade decides from a query's text whether to change it.
TEST(InstalledDatabase, QueriesTheUpgradeRewritesAreInTheirOlderForm) {
    const DatabaseDef& db = installedDatabase();
    auto sql = [&](const char* name) {
        const QueryDef* q = db.query(QString::fromLatin1(name));
        EXPECT_NE(q, nullptr) << name;
        return q ? q->sql : QString();
    };
    EXPECT_FALSE(sql("QryRendConsuntivo").contains(QLatin1String("Centri_di_Costo.Concorre_Calcolo")));
    EXPECT_FALSE(sql("QryRendConsuntivo_Provvi").contains(QLatin1String("Centri_di_Costo.Concorre_Calcolo")));
    EXPECT_FALSE(sql("Qry_Spese_Sostenute").contains(QLatin1String("StrutturaProgetto")));
    EXPECT_TRUE(sql("Qry_Corsi_Componenti").contains(QLatin1String("INNER JOIN")));
    EXPECT_FALSE(sql("QuerySituazioneCorsi").contains(QLatin1String("IdAttivita")));
    EXPECT_FALSE(sql("Qry_Corsi_Spese_Approvate").contains(QLatin1String("Euro")));
    // Queries that the upgrade creates when missing are not installed.
    for (const char* created : {"Qry_Stampa2C", "QryRevAnag", "QryCommittentiCorsi", "QuerySituazioneCorsiRicon",
                                "QryRendRiconosciuto", "QryMacrovociAttivita"})
        EXPECT_EQ(db.query(QString::fromLatin1(created)), nullptr) << created;
}

// Decoding tables are loaded by position: their key columns come first.
TEST(InstalledDatabase, DecodingTablesStartWithTheirFileKeys) {
    const struct {
        const char* table;
        QStringList key;
    } files[] = {
        {"Asse", {"CodAsse", "AnnGest"}},
        {"Azione", {"CodAsse", "CodMisura", "CodAzione", "AnnGest"}},
        {"CausaleSoppressione", {"CodCausale"}},
        {"Centri_di_Costo", {"Cod_Gruppo"}},
        {"Centri_di_Costo_Spese", {"Cod_Gruppo", "Cod_Spesa"}},
        {"Cittadinanza", {"CodiceCitt"}},
        {"Comuni", {"CodComune"}},
        {"Direttiva", {"CodDiret", "AnnGest"}},
        {"Misura", {"CodAsse", "CodMisura", "AnnGest"}},
        {"Nazionalita", {"Nazionalita"}},
        {"Quadrimestri", {"Quadrimestre"}},
        {"StatiEsteri", {"CodStato"}},
        {"StatoAvanzamento", {"Stato"}},
        {"TipoDocenti", {"TipoDocente"}},
    };
    const DatabaseDef& db = installedDatabase();
    for (const auto& [table, key] : files) {
        const TableDef* t = db.table(QString::fromLatin1(table));
        ASSERT_NE(t, nullptr) << table;
        EXPECT_EQ(t->fieldNames().mid(0, key.size()), key) << table;
    }
}

}  // namespace
