#include "SyncCount.h"

#include <atomic>

#include <dlfcn.h>

namespace {

std::atomic<bool> g_counting{false};
std::atomic<int> g_syncs{0};

void count() {
    if (g_counting.load()) g_syncs.fetch_add(1);
}

}  // namespace

SyncCount::SyncCount() {
    g_syncs = 0;
    g_counting = true;
}

SyncCount::~SyncCount() { g_counting = false; }

int SyncCount::syncs() const { return g_syncs.load(); }

// The test program's own: SQLite, Qt and the program reach the C library's
// through them.
extern "C" int fsync(int fd) {
    using Sync = int (*)(int);
    static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    count();
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    using Sync = int (*)(int);
    static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    count();
    return real(fd);
}
