#include "platform/base/SystemCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kl::sys {

namespace {

// Each through the name the C library exports, so that a test program
// forwarding that name (its kill points) sees the writers' calls too.
int systemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int systemRename(const char* from, const char* to) { return std::rename(from, to); }

Calls& inUse() {
    static Calls current = systemCalls();
    return current;
}

}  // namespace

const Calls& systemCalls() {
    static const Calls calls{&systemOpen, &::write,  &::fsync, &systemRename, &::link, &::symlink,
                             &::readlink, &::fchmod, &::chmod, &::fchown,     &::chown};
    return calls;
}

const Calls& calls() { return inUse(); }

ReplacedCalls::ReplacedCalls(const Calls& replacement) : previous_(inUse()) { inUse() = replacement; }

ReplacedCalls::~ReplacedCalls() { inUse() = previous_; }

}  // namespace kl::sys
