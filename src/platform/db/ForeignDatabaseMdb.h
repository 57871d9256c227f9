#pragma once

#include "platform/db/ForeignDatabase.h"

namespace kl {

// A file in the original engine's format, read only through libmdb; null
// when the build has no libmdb. AppError 3343 when libmdb cannot open it.
std::unique_ptr<ForeignDatabase> openMdbDatabase(const QString& path);

// Whether the build reads the original engine's format.
bool mdbReaderAvailable();

}  // namespace kl
