#pragma once

// What the downloads that replace a dossier's data in both databases are
// tested against: another workstation trying to connect to the receipts
// database at a chosen moment of the run.

#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "maintenance/closing/DownloadRestore.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "support/fixtures/OtherWorkstation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

namespace kl::test {

// One attempt of another workstation to connect to a database file. When
// the attempt succeeds the workstation stays connected until leave() or
// the end of the object, as a user who has opened the receipts program.
class OtherWorkstationAttempt {
public:
    OtherWorkstationAttempt(QString path, QString password) : path_(std::move(path)), password_(std::move(password)) {}

    void tryNow() {
        try {
            connected_.emplace(path_, password_);
            refused_ = false;
        } catch (const std::runtime_error&) {
            refused_ = true;
        }
    }
    bool tried() const { return refused_.has_value(); }
    bool refused() const { return refused_.value_or(false); }
    void leave() { connected_.reset(); }

private:
    QString path_;
    QString password_;
    std::optional<bool> refused_;
    std::optional<OtherWorkstation> connected_;
};

// A manual clock that runs `hook` once, at the first reading of the time
// after a file matching `pattern` has appeared in `folder`: the copy names
// read the time, so a hook on the copy of the receipts database runs
// between it and the copy of the local one.
class ClockWithHook : public kl::ManualClock {
public:
    using kl::ManualClock::ManualClock;

    void hookAfterFile(const QString& folder, const QString& pattern, std::function<void()> hook) {
        folder_ = folder;
        pattern_ = pattern;
        hook_ = std::move(hook);
    }
    QDateTime now() const override {
        if (hook_ && !QDir(folder_).entryList({pattern_}, QDir::Files).isEmpty()) {
            const auto hook = std::exchange(hook_, nullptr);
            hook();
        }
        return kl::ManualClock::now();
    }

private:
    QString folder_;
    QString pattern_;
    mutable std::function<void()> hook_;
};

// A file where a download files its record files (the folder `path`):
// filing them fails (76) until it goes.
inline void blockFilingFolder(const QString& path) {
    QDir(path).removeRecursively();
    QFile block(path);
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
}

// What a download tells when, after a failed step had both databases put
// back, its record files could not be filed as ".bad": `where` is what could
// not be written, `error` why.
inline QString filesNotFiled(const QString& where,
                             const QString& error = QStringLiteral("76 - Impossibile trovare il percorso")) {
    return QStringLiteral("I file scaricati non sono stati archiviati con l'estensione \".bad\":\r\n") + where +
           QStringLiteral(" - ") + error +
           QStringLiteral(
               "\r\nLe basi dati sono state ripristinate dalle copie di backup.\r\nI file non archiviati "
               "sono rimasti nella cartella del programma.");
}

// The bytes of a file; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The local and the receipts database files as they are, every handle of
// the program on them closed first, then the local database reopened.
inline QPair<QByteArray, QByteArray> databaseFiles(const QString& local, const QString& receipts) {
    ChiudiConnessioneVX7310();
    g_dbKL5500->close();
    QPair<QByteArray, QByteArray> files{fileBytes(local), fileBytes(receipts)};
    g_dbKL5500->reopen();
    return files;
}

// What a failed run leaves when it held the receipts database while
// another workstation tried to connect: the attempt refused, both files put
// back as they were copied, byte for byte, and the receipts database free
// for another workstation once the run is over.
inline void expectRefusedThenBothFilesBack(OtherWorkstationAttempt& attempt, const CopieScarico& copies,
                                           const QString& local, const QString& receipts, const QString& password) {
    ASSERT_TRUE(attempt.tried()) << "the other workstation never tried";
    EXPECT_TRUE(attempt.refused());
    attempt.leave();
    ASSERT_TRUE(copies.CopieEseguite);
    const auto files = databaseFiles(local, receipts);
    EXPECT_TRUE(files.first == fileBytes(copies.CopiaKL5500)) << "KL5500.mdb is its copy";
    EXPECT_TRUE(files.second == fileBytes(copies.CopiaVX7310)) << "the receipts database is its copy";
    OtherWorkstation later(receipts, password);
}

}  // namespace kl::test
