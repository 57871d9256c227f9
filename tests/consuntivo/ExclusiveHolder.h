#pragma once

#include <QString>

#include <sys/types.h>

namespace consuntivo_test {

// Another user holding a database file exclusively: a child process that
// opens it "ESCLUSIVO" and keeps it until this object is released, so that
// this process's openings are refused (3045). Close this process's own
// handles of the file first. Throws std::runtime_error when the other
// user could not open it.
class ExclusiveHolder {
public:
    ExclusiveHolder(const QString& path, const QString& password);
    ~ExclusiveHolder();
    ExclusiveHolder(const ExclusiveHolder&) = delete;
    ExclusiveHolder& operator=(const ExclusiveHolder&) = delete;

private:
    pid_t pid_ = -1;
    int toChild_[2] = {-1, -1};
    int fromChild_[2] = {-1, -1};
};

}  // namespace consuntivo_test
