#include "BenchData.h"

#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/db/SqlStatement.h"
#include "platform/jetsql/JetSql.h"

#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <set>

namespace {

const char* const kLayerSchema[] = {
    "CREATE TABLE Bench (Id LONG CONSTRAINT PrimaryKey PRIMARY KEY, Codice TEXT(20), Descrizione TEXT(50), "
    "Importo DOUBLE, Data DATETIME, Quantita SHORT)",
    "CREATE INDEX ByCodice ON Bench (Codice)",
    "CREATE TABLE Codici (Codice TEXT(20) CONSTRAINT PrimaryKey PRIMARY KEY, Categoria TEXT(20))",
    "CREATE TABLE Tipi (Quantita SHORT CONSTRAINT PrimaryKey PRIMARY KEY, Tipo TEXT(20))",
};

// The same tables in plain SQLite. Texts compare as the engine's do, ignoring
// letter case (the JETTEXT collation, registered on the raw connection too):
// a binary comparison would time another engine, not the layer's overhead.
const char* const kRawSchema =
    "CREATE TABLE Bench (Id INTEGER, Codice TEXT COLLATE JETTEXT, Descrizione TEXT COLLATE JETTEXT, Importo REAL, "
    "Data REAL, Quantita INTEGER);"
    "CREATE UNIQUE INDEX BenchKey ON Bench (Id);"
    "CREATE INDEX ByCodice ON Bench (Codice);"
    "CREATE TABLE Codici (Codice TEXT COLLATE JETTEXT PRIMARY KEY, Categoria TEXT COLLATE JETTEXT);"
    "CREATE TABLE Tipi (Quantita INTEGER PRIMARY KEY, Tipo TEXT COLLATE JETTEXT);";

QString codice(int i) { return QStringLiteral("C%1").arg(i % kCodici, 5, 10, QLatin1Char('0')); }

void bindText(sqlite3_stmt* st, int i, const QString& s) {
    sqlite3_bind_text16(st, i, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
}

void layerLookups(kl::Database& db) {
    db.beginTrans();
    auto codici = db.openRecordset(QStringLiteral("Codici"), kl::RecordsetType::Table);
    for (int i = 0; i < kCodici; ++i) {
        codici->addNew();
        codici->setField(0, kl::Variant(codice(i)));
        codici->setField(1, kl::Variant(QStringLiteral("Cat%1").arg(i % 10)));
        codici->update();
    }
    auto tipi = db.openRecordset(QStringLiteral("Tipi"), kl::RecordsetType::Table);
    for (int i = 0; i < kTipi; ++i) {
        tipi->addNew();
        tipi->setField(0, kl::Variant::fromInteger(qint16(i)));
        tipi->setField(1, kl::Variant(QStringLiteral("T%1").arg(i, 5, 10, QLatin1Char('0'))));
        tipi->update();
    }
    db.commitTrans();
}

void rawLookups(sqlite3* db) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Codici VALUES (?, ?)", -1, &st, nullptr);
    for (int i = 0; i < kCodici; ++i) {
        bindText(st, 1, codice(i));
        bindText(st, 2, QStringLiteral("Cat%1").arg(i % 10));
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db, "INSERT INTO Tipi VALUES (?, ?)", -1, &st, nullptr);
    for (int i = 0; i < kTipi; ++i) {
        sqlite3_bind_int(st, 1, i);
        bindText(st, 2, QStringLiteral("T%1").arg(i, 5, 10, QLatin1Char('0')));
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// The synchronous setting the layer's connections use, copied to the raw
// side so that both pay the same for a commit.
QByteArray layerSynchronous() {
    static const QByteArray setting = [] {
        auto db = freshLayerDb(QStringLiteral("probe.mdb"));
        const kl::Variant v = kl::db::queryScalar(db->core()->handle(), QStringLiteral("PRAGMA synchronous"));
        return "PRAGMA synchronous=" + QByteArray::number(qint64(v.numberValue()));
    }();
    return setting;
}

}  // namespace

const QString kJoin = QStringLiteral(
    "SELECT Bench.Id, Bench.Descrizione, Bench.Importo, Codici.Categoria, Tipi.Tipo "
    "FROM (Bench INNER JOIN Codici ON Bench.Codice = Codici.Codice) INNER JOIN Tipi ON Bench.Quantita = Tipi.Quantita");

const char* const kRawJoin =
    "SELECT Bench.Id, Bench.Descrizione, Bench.Importo, Codici.Categoria, Tipi.Tipo "
    "FROM (Bench INNER JOIN Codici ON Bench.Codice = Codici.Codice) INNER JOIN Tipi ON Bench.Quantita = Tipi.Quantita";

const std::vector<BenchRow>& benchRows() {
    static const std::vector<BenchRow> rows = [] {
        std::vector<BenchRow> made;
        made.reserve(kLarge);
        for (int i = 0; i < kLarge; ++i) {
            made.push_back(BenchRow{i + 1, codice(i), QStringLiteral("Descrizione della spesa numero %1").arg(i),
                                    double(i % 10000) / 4.0, 40000.0 + i % 3650, qint16(i % kTipi)});
        }
        return made;
    }();
    return rows;
}

QString benchFile(const QString& name) {
    static const auto dir = std::make_unique<QTemporaryDir>();
    return dir->filePath(name);
}

std::shared_ptr<kl::Database> freshLayerDb(const QString& name) {
    QFile::remove(benchFile(name));
    kl::Database::create(benchFile(name))->close();
    auto db = kl::Database::open(benchFile(name), kl::OpenOptions::exclusiveWith());
    for (const char* sql : kLayerSchema) db->execute(QString::fromLatin1(sql), kl::FailOnError);
    return db;
}

sqlite3* freshRawDb(const QString& name) {
    QFile::remove(benchFile(name));
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(benchFile(name)).constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    kl::jet::registerFunctions(db);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_exec(db, layerSynchronous().constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, kRawSchema, nullptr, nullptr, nullptr);
    return db;
}

void addLayerRows(kl::Database& db, int count) {
    auto rs = db.openRecordset(QStringLiteral("Bench"), kl::RecordsetType::Table);
    const auto& rows = benchRows();
    for (int i = 0; i < count; ++i) {
        const BenchRow& r = rows[size_t(i)];
        rs->addNew();
        rs->setField(0, kl::Variant(r.id));
        rs->setField(1, kl::Variant(r.codice));
        rs->setField(2, kl::Variant(r.descrizione));
        rs->setField(3, kl::Variant(r.importo));
        rs->setField(4, kl::Variant::fromDateSerial(r.data));
        rs->setField(5, kl::Variant::fromInteger(r.quantita));
        rs->update();
    }
    rs->close();
}

void layerInsert(kl::Database& db, int count) {
    db.beginTrans();
    addLayerRows(db, count);
    db.commitTrans();
}

void rawInsert(sqlite3* db, int count) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Bench VALUES (?, ?, ?, ?, ?, ?)", -1, &st, nullptr);
    const auto& rows = benchRows();
    for (int i = 0; i < count; ++i) {
        const BenchRow& r = rows[size_t(i)];
        sqlite3_bind_int64(st, 1, r.id);
        bindText(st, 2, r.codice);
        bindText(st, 3, r.descrizione);
        sqlite3_bind_double(st, 4, r.importo);
        sqlite3_bind_double(st, 5, r.data);
        sqlite3_bind_int64(st, 6, r.quantita);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

std::shared_ptr<kl::Database> filledLayerDb(int count) {
    static std::set<int> made;
    const QString name = QStringLiteral("layer-%1.mdb").arg(count);
    if (made.insert(count).second) {
        auto db = freshLayerDb(name);
        layerLookups(*db);
        layerInsert(*db, count);
        db->close();
    }
    return kl::Database::open(benchFile(name), kl::OpenOptions::exclusiveWith());
}

sqlite3* filledRawDb(int count) {
    static std::set<int> made;
    const QString name = QStringLiteral("raw-%1.db").arg(count);
    if (made.insert(count).second) {
        sqlite3* db = freshRawDb(name);
        rawLookups(db);
        rawInsert(db, count);
        sqlite3_close(db);
    }
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(benchFile(name)).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    kl::jet::registerFunctions(db);
    sqlite3_exec(db, layerSynchronous().constData(), nullptr, nullptr, nullptr);
    return db;
}
