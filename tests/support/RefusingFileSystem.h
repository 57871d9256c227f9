#pragma once

#include "platform/base/SystemCalls.h"

#include <cerrno>
#include <fcntl.h>

namespace kl::test {

// While it lives, the program's writers meet a file system that refuses
// hard and symbolic links, unnamed temporary files (O_TMPFILE), and every
// change of permissions, owner or group, as FAT does (EPERM) and some
// network shares: every other call is the system's.
class RefusingFileSystem {
public:
    RefusingFileSystem() : calls_(refusing()) {}

private:
    static sys::Calls refusing() {
        sys::Calls calls = sys::systemCalls();
        calls.open = [](const char* path, int flags, mode_t mode) {
#ifdef O_TMPFILE
            if ((flags & O_TMPFILE) == O_TMPFILE) {
                errno = EOPNOTSUPP;
                return -1;
            }
#endif
            return sys::systemCalls().open(path, flags, mode);
        };
        calls.link = [](const char*, const char*) { return refused(); };
        calls.symlink = [](const char*, const char*) { return refused(); };
        calls.fchmod = [](int, mode_t) { return refused(); };
        calls.chmod = [](const char*, mode_t) { return refused(); };
        calls.fchown = [](int, uid_t, gid_t) { return refused(); };
        calls.chown = [](const char*, uid_t, gid_t) { return refused(); };
        return calls;
    }
    static int refused() {
        errno = EPERM;
        return -1;
    }

    sys::ReplacedCalls calls_;
};

// While it lives, the disk of the program's writers takes `room` more bytes
// in all: a write past them stores what fits and then fails with ENOSPC.
class FillingDisk {
public:
    explicit FillingDisk(long long room) : calls_(filling()) { left() = room; }
    ~FillingDisk() { left() = -1; }

private:
    static long long& left() {
        static long long bytes = -1;
        return bytes;
    }
    static sys::Calls filling() {
        sys::Calls calls = sys::calls();
        calls.write = [](int fd, const void* bytes, size_t count) -> ssize_t {
            if (left() >= 0 && count > 0) {
                if (left() == 0) {
                    errno = ENOSPC;
                    return -1;
                }
                if (static_cast<long long>(count) > left()) count = size_t(left());
            }
            const ssize_t n = sys::systemCalls().write(fd, bytes, count);
            if (n > 0 && left() >= 0) left() -= n;
            return n;
        };
        return calls;
    }

    sys::ReplacedCalls calls_;
};

}  // namespace kl::test
