#pragma once

#include "platform/report/ReportRows.h"
#include "platform/report/SelectionFormula.h"

#include <QString>

#include <memory>

namespace kl {
class Database;
}

namespace kl::report {

// Where a report's rows come from: a select in the database's SQL dialect
// whose named parameters take the given values.
class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;
    virtual ReportRows select(const QString& sql, const BoundValues& values) = 0;
};

// Reads through an open database handle (a snapshot of the select).
class DatabaseReportSource : public ReportDataSource {
public:
    explicit DatabaseReportSource(std::shared_ptr<Database> database);
    ReportRows select(const QString& sql, const BoundValues& values) override;

private:
    std::shared_ptr<Database> database_;
};

}  // namespace kl::report
