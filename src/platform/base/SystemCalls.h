#pragma once

#include <sys/types.h>

namespace kl::sys {

// The file-system calls of the program's own writers (the checked whole-file
// write, the settings store, the copies and restores of the databases, the
// INI rewrite), each called through this table so that tests can stand a
// call in for the system's: a file system that refuses links or
// permissions, a disk that fills at the n-th byte. Outside tests every entry
// is the system's own call.
struct Calls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* bytes, size_t count);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*link)(const char* existing, const char* name);
    int (*symlink)(const char* target, const char* name);
    ssize_t (*readlink)(const char* path, char* buffer, size_t size);
    int (*fchmod)(int fd, mode_t mode);
    int (*chmod)(const char* path, mode_t mode);
    int (*fchown)(int fd, uid_t owner, gid_t group);
    int (*chown)(const char* path, uid_t owner, gid_t group);
};

// The system's own calls.
const Calls& systemCalls();
// The calls in use: the system's unless a test stood one in.
const Calls& calls();

// For tests: the calls in use are `replacement` while it lives, and the
// ones before it again when it goes. A replacement may call through to the
// calls it replaced (`previous()`).
class ReplacedCalls {
public:
    explicit ReplacedCalls(const Calls& replacement);
    ~ReplacedCalls();
    ReplacedCalls(const ReplacedCalls&) = delete;
    ReplacedCalls& operator=(const ReplacedCalls&) = delete;

    const Calls& previous() const { return previous_; }

private:
    Calls previous_;
};

// The calls as the writers make them.
inline int open(const char* path, int flags, mode_t mode = 0) { return calls().open(path, flags, mode); }
inline ssize_t write(int fd, const void* bytes, size_t count) { return calls().write(fd, bytes, count); }
inline int fsync(int fd) { return calls().fsync(fd); }
inline int rename(const char* from, const char* to) { return calls().rename(from, to); }
inline int link(const char* existing, const char* name) { return calls().link(existing, name); }
inline int symlink(const char* target, const char* name) { return calls().symlink(target, name); }
inline ssize_t readlink(const char* path, char* buffer, size_t size) { return calls().readlink(path, buffer, size); }
inline int fchmod(int fd, mode_t mode) { return calls().fchmod(fd, mode); }
inline int chmod(const char* path, mode_t mode) { return calls().chmod(path, mode); }
inline int fchown(int fd, uid_t owner, gid_t group) { return calls().fchown(fd, owner, group); }
inline int chown(const char* path, uid_t owner, gid_t group) { return calls().chown(path, owner, group); }

}  // namespace kl::sys
