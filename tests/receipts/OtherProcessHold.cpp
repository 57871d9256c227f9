#include "OtherProcessHold.h"

#include "platform/db/Database.h"

#include <sys/wait.h>
#include <unistd.h>

namespace receipts_test {

OtherProcessHold::OtherProcessHold(const QString& path, const kl::OpenOptions& options) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        close(toChild[1]);
        close(fromChild[0]);
        char c = 'x';
        try {
            auto db = kl::Database::open(path, options);
            c = 'r';
            (void)!write(fromChild[1], &c, 1);
            (void)!read(toChild[0], &c, 1);  // returns when the parent lets go
        } catch (...) {
            (void)!write(fromChild[1], &c, 1);
        }
        _exit(0);
    }
    close(toChild[0]);
    close(fromChild[1]);
    toChild_ = toChild[1];
    char ready = 0;
    held_ = read(fromChild[0], &ready, 1) == 1 && ready == 'r';
    close(fromChild[0]);
}

OtherProcessHold::~OtherProcessHold() { release(); }

void OtherProcessHold::release() {
    if (pid_ <= 0) return;
    close(toChild_);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    held_ = false;
}

}  // namespace receipts_test
