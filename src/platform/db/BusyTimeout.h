#pragma once

namespace kl::db {

// How long a connection of the layer waits for a writer of another process,
// which holds its lock only briefly.
constexpr int kBusyTimeoutMs = 3000;

}  // namespace kl::db
