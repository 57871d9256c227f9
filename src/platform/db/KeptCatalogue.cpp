#include "platform/db/KeptCatalogue.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kl::db {

namespace {

// SQLite's file header: the change counter, page count, freelist, schema
// cookie and the rest of what the library keeps about the file.
constexpr ssize_t kHeaderBytes = 100;
// The header's write and read versions, 2 in WAL mode.
constexpr int kWriteVersion = 18;
constexpr char kWal = 2;

void append(QByteArray& out, qint64 value) { out.append(reinterpret_cast<const char*>(&value), sizeof value); }

}  // namespace

QByteArray fileIdentity(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    QByteArray identity;
    struct stat st {};
    char header[kHeaderBytes];
    // A file in WAL mode takes commits in its -wal file and may keep its own
    // bytes: it has no identity here.
    if (::fstat(fd, &st) == 0 && ::pread(fd, header, kHeaderBytes, 0) == kHeaderBytes &&
        header[kWriteVersion] != kWal && header[kWriteVersion + 1] != kWal) {
        for (const qint64 v : {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                               qint64(st.st_mtim.tv_nsec), qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)})
            append(identity, v);
        identity.append(header, kHeaderBytes);
    }
    ::close(fd);
    return identity;
}

}  // namespace kl::db
