#include "platform/db/OpenConnections.h"

#include "platform/db/DbCore.h"

#include <QFile>

#include <mutex>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace kl::db {

namespace {

struct OpenConnection {
    DbCore* core;
    dev_t device;
    ino_t inode;
    std::thread::id thread;
};

bool identityOf(const QString& path, dev_t& device, ino_t& inode) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    device = st.st_dev;
    inode = st.st_ino;
    return true;
}

class OpenConnectionList {
public:
    // Never destroyed: a connection that outlives main (a global) closes
    // during static destruction, in whatever order that runs.
    static OpenConnectionList& instance() {
        static auto* list = new OpenConnectionList;
        return *list;
    }

    void add(DbCore& core) {
        OpenConnection entry{&core, 0, 0, std::this_thread::get_id()};
        // A file that cannot be told apart from another is never looked for.
        if (!identityOf(core.path(), entry.device, entry.inode)) return;
        const std::lock_guard<std::mutex> guard(mutex_);
        entries_.push_back(entry);
    }

    void remove(const DbCore& core) {
        const std::lock_guard<std::mutex> guard(mutex_);
        std::erase_if(entries_, [&](const OpenConnection& e) { return e.core == &core; });
    }

    DbCore* find(dev_t device, ino_t inode) {
        const std::lock_guard<std::mutex> guard(mutex_);
        for (const OpenConnection& e : entries_)
            if (e.device == device && e.inode == inode && e.thread == std::this_thread::get_id()) return e.core;
        return nullptr;
    }

private:
    std::mutex mutex_;
    std::vector<OpenConnection> entries_;
};

bool idle(const DbCore& core) {
    if (!core.isOpen() || core.transactionDepth() != 0) return false;
    sqlite3* db = core.handle();
    if (!sqlite3_get_autocommit(db) || sqlite3_txn_state(db, "main") != SQLITE_TXN_NONE) return false;
    for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st; st = sqlite3_next_stmt(db, st))
        if (sqlite3_stmt_busy(st)) return false;
    return true;
}

}  // namespace

void noteConnectionOpened(DbCore& core) { OpenConnectionList::instance().add(core); }

void noteConnectionClosed(const DbCore& core) { OpenConnectionList::instance().remove(core); }

DbCore* idleConnectionOn(const QString& path) {
    dev_t device = 0;
    ino_t inode = 0;
    if (!identityOf(path, device, inode)) return nullptr;
    DbCore* core = OpenConnectionList::instance().find(device, inode);
    return core && idle(*core) ? core : nullptr;
}

}  // namespace kl::db
