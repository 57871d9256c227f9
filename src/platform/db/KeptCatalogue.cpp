#include "platform/db/KeptCatalogue.h"

#include "platform/db/FileHeader.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace kl::db {

namespace {

// A few files: a catalogue's lists are shared with the handles that take it,
// not copied.
constexpr size_t kFilesKept = 4;

struct LeftCatalogues {
    QMutex mutex;
    std::vector<std::pair<QString, KeptCatalogue>> files;  // the last closed first
};

// Never destroyed: a database held by a global closes after the statics
// of this file would be gone, and its close still reaches this list.
LeftCatalogues& left() {
    static LeftCatalogues* const catalogues = new LeftCatalogues;
    return *catalogues;
}

void eraseFile(std::vector<std::pair<QString, KeptCatalogue>>& files, const QString& path) {
    files.erase(std::remove_if(files.begin(), files.end(), [&](const auto& f) { return f.first == path; }),
                files.end());
}

std::function<void()>& beforeCloseIdentity() {
    static std::function<void()> hook;
    return hook;
}

void append(QByteArray& out, qint64 value) { out.append(reinterpret_cast<const char*>(&value), sizeof value); }

}  // namespace

void leaveCatalogue(const QString& path, const KeptCatalogue& kept) {
    LeftCatalogues& l = left();
    const QMutexLocker lock(&l.mutex);
    eraseFile(l.files, path);
    l.files.insert(l.files.begin(), {path, kept});
    if (l.files.size() > kFilesKept) l.files.pop_back();
}

void forgetCatalogue(const QString& path) {
    LeftCatalogues& l = left();
    const QMutexLocker lock(&l.mutex);
    eraseFile(l.files, path);
}

std::optional<KeptCatalogue> catalogueLeftFor(const QString& path) {
    LeftCatalogues& l = left();
    const QMutexLocker lock(&l.mutex);
    for (const auto& [file, kept] : l.files)
        if (file == path) return kept;
    return std::nullopt;
}

void setBeforeCloseIdentity(std::function<void()> hook) { beforeCloseIdentity() = std::move(hook); }

void runBeforeCloseIdentity() {
    if (beforeCloseIdentity()) beforeCloseIdentity()();
}

QByteArray fileHeader(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return {};
    char header[kHeaderBytes];
    if (file->pMethods->xRead(file, header, kHeaderBytes, 0) != SQLITE_OK) return {};
    // A file in WAL mode takes commits in its -wal file and may keep its own
    // bytes: it has no identity here.
    if (header[kFormatVersions] == kWalFormat || header[kFormatVersions + 1] == kWalFormat) return {};
    return QByteArray(header, kHeaderBytes);
}

QByteArray fileIdentity(const QString& path, const QByteArray& header) {
    struct stat st {};
    if (header.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    QByteArray identity;
    for (const qint64 v : {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                           qint64(st.st_mtim.tv_nsec), qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)})
        append(identity, v);
    return identity + header;
}

}  // namespace kl::db
