#pragma once

#include <QString>
#include <QTemporaryDir>

#include <vector>

// The rows both sides write and read, made before any timing starts.
struct BenchRow {
    qint32 id;
    QString codice;
    QString descrizione;
    double importo;
    double data;  // date serial
    qint16 quantita;
};

constexpr int kBenchRows = 100000;

const std::vector<BenchRow>& benchRows();

// Where the benchmark files live for the run.
QString benchFile(const QString& name);

// The table, as the layer's dialect and as plain SQLite declare it.
extern const char* const kLayerTable;
extern const char* const kRawTable;
