#include "platform/db/BlockPool.h"

#include <cstdlib>
#include <mutex>
#include <new>

namespace kl::db {

namespace {

struct Cache {
    std::mutex mutex;
    std::vector<void*> blocks;
};

Cache& cache() {
    static Cache* c = new Cache();  // never destroyed: blocks may be given back at exit
    return *c;
}

}  // namespace

void* BlockPool::take() {
    Cache& c = cache();
    {
        std::lock_guard<std::mutex> guard(c.mutex);
        if (!c.blocks.empty()) {
            void* b = c.blocks.back();
            c.blocks.pop_back();
            return b;
        }
    }
    void* b = std::malloc(kBlockSize);
    if (!b) throw std::bad_alloc();
    return b;
}

void BlockPool::give(void* block) {
    if (!block) return;
    Cache& c = cache();
    {
        std::lock_guard<std::mutex> guard(c.mutex);
        if (c.blocks.size() * kBlockSize < kCachedBytes) {
            c.blocks.push_back(block);
            return;
        }
    }
    std::free(block);
}

}  // namespace kl::db
