#pragma once

#include <memory>

namespace kl {
class Database;
}

// The open handle, or AppError 3420 when the start-up (or the link to the
// sibling database) has not opened it.
kl::Database& databaseAperto(const std::shared_ptr<kl::Database>& handle);
