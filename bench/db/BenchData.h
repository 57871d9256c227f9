#pragma once

#include <QString>

#include <memory>
#include <vector>

struct sqlite3;

namespace kl {
class Database;
}

// The rows both sides write and read, made before any timing starts.
struct BenchRow {
    qint32 id;
    QString codice;
    QString descrizione;
    double importo;
    double data;  // date serial
    qint16 quantita;
};

// The sizes every operation runs at, so that its scaling shows.
constexpr int kSmall = 10000;
constexpr int kLarge = 40000;
// Codes and kinds the rows point to (the joined tables' sizes).
constexpr int kCodici = 977;
constexpr int kTipi = 300;

// The three-table join both sides open and search: the layer's dialect text
// and the same text for raw SQLite.
extern const QString kJoin;
extern const char* const kRawJoin;

// The first `count` rows (at most kLarge).
const std::vector<BenchRow>& benchRows();

// Where the benchmark files live for the run.
QString benchFile(const QString& name);

// A new database of the layer with the tables and no rows, held exclusively
// as the program holds its local database.
std::shared_ptr<kl::Database> freshLayerDb(const QString& name);
// A new plain SQLite file with the same tables, the same journal and sync
// settings as the layer's connection.
sqlite3* freshRawDb(const QString& name);

// The rows added through a table recordset (AddNew/Update), in a transaction
// as the program's loaders run; addLayerRows adds them in whatever
// transaction the caller runs.
void layerInsert(kl::Database& db, int count);
void addLayerRows(kl::Database& db, int count);
void rawInsert(sqlite3* db, int count);

// Databases filled with `count` rows (and the joined tables), made once per
// size and opened again for each benchmark.
std::shared_ptr<kl::Database> filledLayerDb(int count);
sqlite3* filledRawDb(int count);
