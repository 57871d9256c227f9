#include "ExclusiveHolder.h"

#include "platform/db/Database.h"

#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace consuntivo_test {

ExclusiveHolder::ExclusiveHolder(const QString& path, const QString& password) {
    if (pipe(toChild_) != 0 || pipe(fromChild_) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
        char c = 'x';
        try {
            auto db = kl::Database::open(path, kl::OpenOptions::exclusiveWith(password));
            c = 'r';
            (void)!write(fromChild_[1], &c, 1);
            (void)!read(toChild_[0], &c, 1);
        } catch (...) {
            (void)!write(fromChild_[1], &c, 1);
        }
        _exit(0);
    }
    char ready = 0;
    (void)!read(fromChild_[0], &ready, 1);
    if (ready != 'r') throw std::runtime_error("the other user could not open the file");
}

ExclusiveHolder::~ExclusiveHolder() {
    (void)!write(toChild_[1], "q", 1);
    int status = 0;
    waitpid(pid_, &status, 0);
    for (int fd : {toChild_[0], toChild_[1], fromChild_[0], fromChild_[1]}) close(fd);
}

}  // namespace consuntivo_test
