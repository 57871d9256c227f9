#pragma once

#include "platform/base/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace kl {

// The tables of another program's database file, read only: a file of this
// program's own database layer, or one in the original engine's format
// (read through libmdb when the build has it). The kind is chosen by the
// file's header, whatever its name.
class ForeignDatabase {
public:
    virtual ~ForeignDatabase() = default;

    // The user tables' names, letter case as stored.
    virtual QStringList tableNames() const = 0;

    // A table's columns and every row in the order the file holds them;
    // AppError 3078 when there is no table of that name (letter case
    // significant).
    struct Table {
        QStringList columns;
        QList<QList<Variant>> rows;
        // The value of a row's column by name (letter case ignored, as the
        // engine ignores it); AppError 3265 when the table has no such
        // column.
        const Variant& value(const QList<Variant>& row, const QString& column) const;
    };
    virtual Table readTable(const QString& name) const = 0;
};

// Opens the file read-only and exclusively: 3024 when it is missing, 3343
// when it is neither kind of database (or the original engine's format
// and the build has no reader for it), the layer's own errors otherwise.
std::unique_ptr<ForeignDatabase> openForeignDatabase(const QString& path);

}  // namespace kl
