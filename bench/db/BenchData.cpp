#include "BenchData.h"

#include <memory>

const char* const kLayerTable =
    "CREATE TABLE Bench (Id LONG CONSTRAINT PrimaryKey PRIMARY KEY, Codice TEXT(20), Descrizione TEXT(50), "
    "Importo DOUBLE, Data DATETIME, Quantita SHORT)";

const char* const kRawTable =
    "CREATE TABLE Bench (Id INTEGER, Codice TEXT, Descrizione TEXT, Importo REAL, Data REAL, Quantita INTEGER);"
    "CREATE UNIQUE INDEX BenchKey ON Bench (Id)";

const std::vector<BenchRow>& benchRows() {
    static const std::vector<BenchRow> rows = [] {
        std::vector<BenchRow> made;
        made.reserve(kBenchRows);
        for (int i = 0; i < kBenchRows; ++i) {
            made.push_back(BenchRow{i + 1, QStringLiteral("C%1").arg(i % 977, 5, 10, QLatin1Char('0')),
                                    QStringLiteral("Descrizione della spesa numero %1").arg(i),
                                    double(i % 10000) / 4.0, 40000.0 + i % 3650, qint16(i % 300)});
        }
        return made;
    }();
    return rows;
}

QString benchFile(const QString& name) {
    static const auto dir = std::make_unique<QTemporaryDir>();
    return dir->filePath(name);
}
