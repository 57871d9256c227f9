#include "platform/base/DiskSync.h"

#include "platform/base/SystemCalls.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kl {

int syncDescriptor(int fd) { return sys::fsync(fd) == 0 ? 0 : errno; }

int syncPath(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int synced = syncDescriptor(fd);
    ::close(fd);
    return synced;
}

int syncFolderOf(const QString& path) { return syncPath(QFileInfo(path).absolutePath()); }

}  // namespace kl
