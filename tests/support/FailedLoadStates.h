#pragma once

// The states a load's failure path meets on the disk: no room left (for
// SQLite's writes inside the transaction, or for one more copy of the
// database), an earlier BAD\kl5500.bad held by another program, the
// database gone while the failure is told. Each load's test drives its own
// load through them and checks the same outcome: the copy back byte for
// byte, the database set aside where it is said, nothing else touched.

#include "support/DamagedDatabase.h"
#include "support/OtherProgramOnFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace kl::test {

enum class LoadFault { DiskFullInTransaction, NoRoomForACopy, EarlierAsideHeld, DatabaseGone };

struct LoadFaultCase {
    const char* what;
    LoadFault fault;
    QString setAsideAs;  // where the database is set aside under BAD, empty for nowhere
};

inline const LoadFaultCase kLoadFaults[] = {
    {"the disk full inside the transaction", LoadFault::DiskFullInTransaction, "kl5500.bad"},
    {"no room left for another copy of the database", LoadFault::NoRoomForACopy, "kl5500.bad"},
    {"an earlier BAD\\kl5500.bad held by another program", LoadFault::EarlierAsideHeld, "kl5500_2.bad"},
    {"the database gone while the failure is told", LoadFault::DatabaseGone, ""},
};

// One fault around one load of `database`, whose program folder holds BAD.
class LoadFaultState {
public:
    LoadFaultState(const LoadFaultCase& c, const QString& database)
        : case_(c), database_(database), bad_(QFileInfo(database).absolutePath() + "/BAD") {
        QDir(bad_).removeRecursively();
        if (c.fault == LoadFault::EarlierAsideHeld) {
            QDir().mkpath(bad_);
            other_ = std::make_unique<OtherProgramInWal>(bad_ + "/kl5500.bad", true);
            EXPECT_TRUE(other_->ok());
        }
        earlierAside_ = bytesOf(bad_ + "/kl5500.bad");
        before_ = bytesOf(database);
        if (c.fault == LoadFault::DiskFullInTransaction) diskFull_.emplace(QFileInfo(database).canonicalPath());
    }
    // While the failure is told: what the fault does then. `close` closes
    // the program's handle on the database.
    void atTheFailure(const std::function<void()>& close) {
        if (case_.fault == LoadFault::NoRoomForACopy) limit_.emplace(rlim_t(before_.size() / 2));
        if (case_.fault == LoadFault::DatabaseGone) {
            close();
            QFile::remove(database_);
        }
        atFailure_ = bytesOf(database_);
    }
    // After the load: the disk has room again; the outcome checked.
    void expectTheCopyBack() {
        limit_.reset();
        diskFull_.reset();
        EXPECT_TRUE(bytesOf(database_) == before_) << "the copy is back byte for byte";
        if (!case_.setAsideAs.isEmpty()) {
            EXPECT_TRUE(bytesOf(bad_ + "/" + case_.setAsideAs) == atFailure_) << "the database is set aside";
        }
        if (other_) {
            EXPECT_TRUE(bytesOf(bad_ + "/kl5500.bad") == earlierAside_) << "the file another program holds stays";
        }
    }
    // The names the database leaves in BAD.
    QStringList setAsideNames() const {
        QStringList names;
        if (!case_.setAsideAs.isEmpty()) names << case_.setAsideAs;
        if (other_) names << "kl5500.bad";
        return names;
    }
    bool diskFull() const { return case_.fault == LoadFault::DiskFullInTransaction; }

private:
    LoadFaultCase case_;
    QString database_;
    QString bad_;
    std::unique_ptr<OtherProgramInWal> other_;
    std::optional<SqliteDiskFull> diskFull_;
    std::optional<FileSizeLimit> limit_;
    QByteArray earlierAside_, before_, atFailure_;
};

}  // namespace kl::test
