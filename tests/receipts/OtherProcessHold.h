#pragma once

#include "platform/db/OpenOptions.h"

#include <QString>

#include <sys/types.h>

namespace receipts_test {

// Another program holding a database file open - the receipts program on
// another workstation - for as long as the object lives: a child process
// opens the file with the given options and keeps it until release() or the
// destructor. held() is False when the child could not open it.
class OtherProcessHold {
public:
    OtherProcessHold(const QString& path, const kl::OpenOptions& options);
    ~OtherProcessHold();
    OtherProcessHold(const OtherProcessHold&) = delete;
    OtherProcessHold& operator=(const OtherProcessHold&) = delete;

    bool held() const { return held_; }
    void release();

private:
    pid_t pid_ = -1;
    int toChild_ = -1;
    bool held_ = false;
};

}  // namespace receipts_test
