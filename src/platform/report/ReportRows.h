#pragma once

#include "platform/base/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace kl::report {

// The rows a report prints, in printing order: values by column.
struct ReportRows {
    QStringList columns;
    std::vector<QList<Variant>> rows;

    // The column's position, letter case ignored; -1 when absent.
    int columnIndex(const QString& name) const;
    int size() const { return int(rows.size()); }
};

}  // namespace kl::report
