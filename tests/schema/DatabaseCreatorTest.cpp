// The installed local database and the receipts database created through the
// database layer: a fresh file opens with its password, its catalogue holds
// every table, index, relation and stored query as defined, with the fields
// in order, and every stored query runs on the empty database.

#include "schema/DatabaseCreator.h"

#include "platform/base/AppError.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace kl::schema;

namespace {

const QString kPassword = QStringLiteral("pw1234");

struct Created {
    const char* label;
    void (*create)(const QString&, const QString&);
    const DatabaseDef& (*definition)();
};

void PrintTo(const Created& c, std::ostream* os) { *os << c.label; }

const Created kCreated[] = {
    {"installed", &createInstalledDatabase, &installedDatabase},
    {"receipts", &createReceiptsDatabase, &receiptsDatabase},
};

class CreatedDatabase : public ::testing::TestWithParam<Created> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("created.mdb"));
        GetParam().create(path_, kPassword);
        db_ = kl::Database::open(path_, {.exclusive = true, .readOnly = false, .password = kPassword});
    }
    const DatabaseDef& def() const { return GetParam().definition(); }

    QTemporaryDir dir_;
    QString path_;
    std::shared_ptr<kl::Database> db_;
};

TEST_P(CreatedDatabase, CatalogueHoldsEveryTableWithItsFieldsInOrder) {
    kl::TableDefs tables = db_->tableDefs();
    for (const TableDef& t : def().tables) {
        SCOPED_TRACE(t.name.toStdString());
        ASSERT_TRUE(tables.contains(t.name));
        kl::Fields fields = tables[t.name]->fields();
        ASSERT_EQ(fields.count(), t.fields.size());
        for (int i = 0; i < fields.count(); ++i) {
            const FieldDef& expected = t.fields[i];
            const auto& actual = fields[i];
            SCOPED_TRACE(expected.name.toStdString());
            EXPECT_EQ(actual->name(), expected.name);
            EXPECT_EQ(actual->type(), expected.type);
            if (expected.type == Text) {
                EXPECT_EQ(actual->size(), expected.size);
            }
            EXPECT_EQ(actual->required(), expected.required);
            if (expected.type == Text || expected.type == Memo) {
                EXPECT_EQ(actual->allowZeroLength(), expected.allowZeroLength);
            }
            EXPECT_EQ((actual->attributes() & kl::fieldAttr::AutoIncrement) != 0, expected.autoIncrement);
        }
    }
}

TEST_P(CreatedDatabase, CatalogueHoldsEveryIndexByItsTableName) {
    kl::TableDefs tables = db_->tableDefs();
    for (const TableDef& t : def().tables) {
        SCOPED_TRACE(t.name.toStdString());
        kl::Indexes indexes = tables[t.name]->indexes();
        ASSERT_EQ(indexes.count(), t.indexes.size());
        for (const IndexDef& expected : t.indexes) {
            ASSERT_TRUE(indexes.contains(expected.name)) << expected.name.toStdString();
            const auto actual = indexes[expected.name];
            EXPECT_EQ(actual->primary(), expected.primary);
            EXPECT_EQ(actual->unique(), expected.unique);
            QStringList names;
            for (const auto& f : actual->fields()) names << f->name();
            EXPECT_EQ(names, expected.fields);
        }
    }
}

TEST_P(CreatedDatabase, CatalogueHoldsEveryRelationAndStoredQuery) {
    kl::Relations relations = db_->relations();
    EXPECT_EQ(relations.count(), def().relations.size());
    for (const RelationDef& expected : def().relations) {
        ASSERT_TRUE(relations.contains(expected.name)) << expected.name.toStdString();
        const auto actual = relations[expected.name];
        EXPECT_EQ(actual->table(), expected.table);
        EXPECT_EQ(actual->foreignTable(), expected.foreignTable);
        EXPECT_EQ(actual->attributes(), int(expected.attributes));
        QList<QPair<QString, QString>> pairs;
        for (const auto& f : actual->fields()) pairs.append({f->name(), f->foreignName()});
        EXPECT_EQ(pairs, expected.fields);
    }

    kl::QueryDefs queries = db_->queryDefs();
    EXPECT_EQ(queries.count(), def().queries.size());
    for (const QueryDef& expected : def().queries) {
        ASSERT_TRUE(queries.contains(expected.name)) << expected.name.toStdString();
        EXPECT_EQ(queries[expected.name]->sql(), expected.sql);
    }
}

TEST_P(CreatedDatabase, EveryStoredQueryRunsOnTheEmptyDatabase) {
    for (const QueryDef& q : def().queries) {
        SCOPED_TRACE(q.name.toStdString());
        try {
            auto rs = db_->openRecordset(q.name, kl::RecordsetType::Snapshot);
            EXPECT_TRUE(rs->eof());
        } catch (const kl::AppError& e) {
            ADD_FAILURE() << e.number() << " " << e.description().toStdString();
        }
    }
}

TEST_P(CreatedDatabase, OpensOnlyWithItsPassword) {
    db_->close();
    try {
        kl::Database::open(path_, {.exclusive = true, .readOnly = false, .password = QStringLiteral("wrong")});
        ADD_FAILURE() << "a wrong password was accepted";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 3031);
    }
}

INSTANTIATE_TEST_SUITE_P(Schema, CreatedDatabase, ::testing::ValuesIn(kCreated),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CreateDatabase, RefusesAnExistingFileAndLeavesItAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KL5500.mdb"));
    createReceiptsDatabase(path, kPassword);
    try {
        createInstalledDatabase(path, kPassword);
        ADD_FAILURE() << "an existing file was overwritten";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 3204);
    }
    auto db = kl::Database::open(path, {.exclusive = true, .readOnly = false, .password = kPassword});
    EXPECT_TRUE(db->tableDefs().contains(QStringLiteral("ElencoGiustif")));
    EXPECT_FALSE(db->tableDefs().contains(QStringLiteral("Impostazioni")));
}

// Defaults as the loaders rely on them: a new activity row takes the empty
// text in Rendicontato (a required field) and No in its yes/no fields.
TEST(InstalledDatabaseRows, NewActivityTakesTheDefaults) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KL5500.mdb"));
    createInstalledDatabase(path, kPassword);
    auto db = kl::Database::open(path, {.exclusive = true, .readOnly = false, .password = kPassword});
    db->execute(QStringLiteral("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (7, '2009/1')"), kl::FailOnError);
    auto rs = db->openRecordset(QStringLiteral("SELECT Rendicontato, RendicontoTrasmesso, FineCorso FROM Corsi"),
                                kl::RecordsetType::Snapshot);
    ASSERT_FALSE(rs->eof());
    const kl::Variant rendicontato = rs->field(QStringLiteral("Rendicontato"));
    ASSERT_TRUE(rendicontato.isString());
    EXPECT_EQ(rendicontato.stringValue(), QString());
    EXPECT_FALSE(rs->field(QStringLiteral("RendicontoTrasmesso")).boolValue());
    EXPECT_FALSE(rs->field(QStringLiteral("RendicontoTrasmesso")).isNull());
    EXPECT_FALSE(rs->field(QStringLiteral("FineCorso")).boolValue());
}

}  // namespace

namespace {

// Output names that callers read from the stored queries, as the engine
// names them (Table.Field where two sources give the same name; names
// compare ignoring letter case).
QStringList queryColumns(kl::Database& db, const QString& query) {
    QStringList names;
    for (const auto& f : db.queryDefs()[query]->fields()) names << f->name();
    return names;
}

struct ColumnContract {
    const char* query;
    QStringList columns;
};

void expectColumns(void (*create)(const QString&, const QString&), std::initializer_list<ColumnContract> contracts) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db.mdb"));
    create(path, kPassword);
    auto db = kl::Database::open(path, {.exclusive = true, .readOnly = false, .password = kPassword});
    for (const auto& [query, columns] : contracts) {
        const QStringList actual = queryColumns(*db, QString::fromLatin1(query));
        for (const QString& c : columns)
            EXPECT_TRUE(actual.contains(c, Qt::CaseInsensitive)) << query << " lacks " << c.toStdString();
    }
}

TEST(InstalledQueries, GiveTheNamesTheirCallersRead) {
    expectColumns(&createInstalledDatabase,
                  {
                      {"Qry_Val_Att_e_Ore", {"Quadrimestri.Descrizione", "Centri_di_Costo.Descrizione", "Descr_Breve"}},
                      {"Qry_Val_Att_e_Ore_Provvi", {"Quadrimestri.Descrizione", "Centri_di_Costo.Descrizione"}},
                      {"Qry_Corsi_Spese_Approvate",
                       {"Corsi.GrupOpe", "Corsi_1.DenCorso", "Descrizione", "Descr_Breve", "Concorre_Calcolo",
                        "StatoAvanzamentoSpesa", "Totale_Allievi"}},
                      {"Qry_Interventi_CorsiPadre",
                       {"Qry_Corsi_Componenti.ProgrAttivita", "Qry_Corsi_Componenti.IdAttivita",
                        "Qry_Corsi_Componenti.GrupOpe", "Corsi.ProgrAttivita", "Corsi.DenCorso", "CodDiret",
                        "NumPratica", "NumDetermina", "TipoAttivita", "Rendicontato", "Indirizzo"}},
                      {"QryAllAnag",
                       {"AllieviAnagrafica.Nazionalita", "Descrizione", "DescrizioneCitt", "Comuni.Denominazione",
                        "Comuni_1.Prov", "StatiEsteri.DenomStato", "StatiEsteri_1.DenomStato"}},
                      {"QryAllCorsi", {"CodFiscale", "Comuni_1.Denominazione", "FineCorso", "CostoOrarioEuro"}},
                      {"QryDocAnag", {"Comuni.Prov", "Comuni_1.Denominazione", "StatiEsteri_1.DenomStato"}},
                      {"QryDocCorsi", {"TipoDocente", "Descrizione", "OreDocenza", "EsperienzeProf3", "DataFine"}},
                      {"QryOperRend",
                       {"Operatore", "CodDiret", "RelazioneAttivita", "Comuni.Denominazione", "Comuni_1.Denominazione",
                        "TotaleAnticipiEuro", "AmmCoincide"}},
                      {"QryRendConsuntivo", {"Corsi.IdCorsoPrincipale", "Consuntivi.IdCorsoPrincipale"}},
                      {"Qry_Stampa", {"Quadrimestri.Descrizione", "Direttiva.Descrizione", "Denominazione"}},
                      {"Qry_Spese_Sostenute_SEDEGIUST", {"Denominazione", "Prov", "TelSedeGiust"}},
                      {"QuerySituazioneCorsi", {"Descrizione", "Rendicontato", "NumDetermina"}},
                  });
}

TEST(ReceiptsQueries, GiveTheNamesTheirCallersRead) {
    expectColumns(&createReceiptsDatabase,
                  {
                      {"QryRiepilogo",
                       {"QryTipoGiustificativi.Descrizione", "VociSpesa.Descrizione", "Descr", "DesPagStampa",
                        "NumPratica", "PartnerCodFiscale", "Ammissibile", "Verificato", "IdCorsoPrincipale"}},
                      {"QryRiepilogoCIFSede", {"AnnualitaCIF", "TipoGiustif", "QuotaParteEuro"}},
                      {"QrySubTotaliQP", {"Descrizione", "SubTotaleQP", "SubTotaleQPEuro"}},
                  });
}

// The quote-share window binds its grid to QryRiepilogo by column position.
TEST(ReceiptsQueries, SummaryKeepsTheGridPositions) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TenutaDoc.mdb"));
    createReceiptsDatabase(path, kPassword);
    auto db = kl::Database::open(path, {.exclusive = true, .readOnly = false, .password = kPassword});
    for (const char* query : {"QryRiepilogo", "QryRiepilogoAssoc"}) {
        const QStringList columns = queryColumns(*db, QString::fromLatin1(query));
        ASSERT_GT(columns.size(), 37) << query;
        EXPECT_EQ(columns[0], QStringLiteral("GrupOpe")) << query;
        EXPECT_EQ(columns[4], QStringLiteral("CodVoceSpesa")) << query;
        EXPECT_EQ(columns[5], QStringLiteral("CodSottoVoceSpesa")) << query;
        EXPECT_EQ(columns[6], QStringLiteral("SottoVociSpesa.Descrizione")) << query;
        EXPECT_EQ(columns[9], QStringLiteral("DocumentoVidimato")) << query;
        EXPECT_EQ(columns[10], QStringLiteral("TotDocumentiCif")) << query;
        EXPECT_EQ(columns[37], QStringLiteral("CodGiustificativo")) << query;
    }
}

}  // namespace
