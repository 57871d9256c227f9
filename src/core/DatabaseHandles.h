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

// The end of the program: closes and empties the program's handles
// (g_dbKL5500, g_cnVX7310, g_dbVX7310), as the original's End released them;
// main calls it once the event loop has returned, before static
// destruction. A handle that fails to close is logged and the others close
// all the same.
void ChiudiBasiDatiProgramma();
