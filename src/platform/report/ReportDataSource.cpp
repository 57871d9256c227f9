#include "platform/report/ReportDataSource.h"

#include "platform/db/Database.h"

namespace kl::report {

DatabaseReportSource::DatabaseReportSource(std::shared_ptr<Database> database) : database_(std::move(database)) {}

ReportRows DatabaseReportSource::select(const QString& sql, const BoundValues& values) {
    const auto rs = database_->openRecordset(sql, RecordsetType::Snapshot, 0, values);
    ReportRows out;
    const int n = rs->fieldCount();
    for (int i = 0; i < n; ++i) out.columns << rs->fieldName(i);
    while (!rs->eof()) {
        QList<Variant> row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) row << rs->field(i);
        out.rows.push_back(std::move(row));
        rs->moveNext();
    }
    return out;
}

}  // namespace kl::report
