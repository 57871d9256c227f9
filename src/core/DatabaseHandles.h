#pragma once

#include <QString>

#include <memory>

namespace kl {
class Database;
class Recordset;
}  // namespace kl

// The open handle, or AppError 3420 when the start-up (or the link to the
// sibling database) has not opened it.
kl::Database& databaseAperto(const std::shared_ptr<kl::Database>& handle);

// A snapshot of the query on the open handle (3420 when it is not open).
std::unique_ptr<kl::Recordset> snapshotAperto(const std::shared_ptr<kl::Database>& handle, const QString& sql);
