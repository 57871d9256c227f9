#include "platform/base/DurableFile.h"

#include "platform/base/DiskSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kl {

namespace {

// The file a write of `path` replaces: the end of a chain of symbolic
// links is written, the links stay.
QString targetOf(const QString& path) {
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth) file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

// A new file beside `target` under a name of its own, created with the
// permissions a new file gets (or the replaced file's); -1 and errno when
// it cannot be made.
int createTemporary(const QString& target, QString* name) {
    struct stat existing {};
    const bool replaces = ::stat(QFile::encodeName(target).constData(), &existing) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = target +
                QStringLiteral(".%1").arg(QRandomGenerator::global()->generate() % 0x1000000, 6, 36, QLatin1Char('0'));
        const int fd = ::open(QFile::encodeName(*name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd >= 0 && replaces) ::fchmod(fd, existing.st_mode & 07777);
        return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

QString fileOpenFailure(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir()) return QStringLiteral("al suo posto c'è una cartella");
    if (file.exists() && !file.isWritable()) return QStringLiteral("il file esistente è protetto dalla scrittura");
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("la cartella %1 non esiste").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        return QStringLiteral("la cartella %1 non consente la scrittura")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    return QStringLiteral("il file non può essere creato");
}

DurableFile::DurableFile(const QString& path) : path_(path) {}

DurableFile::~DurableFile() { dropTemporary(); }

void DurableFile::dropTemporary() {
    if (!file_) return;
    file_->close();
    file_.reset();
    ::unlink(QFile::encodeName(temporary_).constData());
}

bool DurableFile::fail(Failure failure, int systemError) {
    failure_ = failure;
    errno_ = systemError;
    dropTemporary();
    return false;
}

bool DurableFile::open() {
    dropTemporary();
    failure_ = Failure::None;
    errno_ = 0;
    folderErrno_ = 0;
    const QFileInfo existing(path_);
    if (existing.isDir()) return fail(Failure::Open, EISDIR);
    if (existing.exists() && !existing.isWritable()) return fail(Failure::Open, EACCES);
    target_ = targetOf(path_);
    const int fd = createTemporary(target_, &temporary_);
    if (fd < 0) return fail(Failure::Open, errno);
    file_ = std::make_unique<QFile>();
    if (!file_->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        file_.reset();
        ::unlink(QFile::encodeName(temporary_).constData());
        return fail(Failure::Open, EBADF);
    }
    return true;
}

bool DurableFile::isOpen() const { return file_ != nullptr; }

bool DurableFile::write(QByteArrayView bytes) {
    if (!file_) return false;
    errno = 0;
    // A write larger than the buffer goes to the disk at once and may be
    // taken in part: a short count is a failed write.
    if (file_->write(bytes.data(), bytes.size()) != bytes.size()) return fail(Failure::Write, errno);
    return true;
}

bool DurableFile::commit() {
    if (!file_) return false;
    // The buffered bytes are written by the flush: a failure there is the
    // full disk the rename alone would not tell. The one sync of the file
    // follows, then the rename and the one sync of its folder.
    errno = 0;
    if (!file_->flush() || file_->error() != QFileDevice::NoError) return fail(Failure::Write, errno);
    if (const int synced = syncDescriptor(file_->handle()); synced != 0) return fail(Failure::Write, synced);
    file_->close();
    if (file_->error() != QFileDevice::NoError) return fail(Failure::Write, errno);
    if (std::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(target_).constData()) != 0)
        return fail(Failure::Replace, errno);
    file_.reset();
    folderErrno_ = syncFolderOf(target_);
    return true;
}

void DurableFile::discard() { dropTemporary(); }

bool DurableFile::diskFull() const {
    return failure_ == Failure::Write && (errno_ == ENOSPC || errno_ == EFBIG || errno_ == EDQUOT);
}

QString DurableFile::reason() const {
    switch (failure_) {
    case Failure::None: return QString();
    case Failure::Open: return fileOpenFailure(path_);
    case Failure::Write:
        return diskFull() ? QStringLiteral("lo spazio sul disco è esaurito")
                          : QStringLiteral("la scrittura sul disco non è riuscita");
    case Failure::Replace:
        if (QFileInfo(path_).isDir()) return QStringLiteral("al suo posto c'è una cartella");
        return QStringLiteral("il file esistente non può essere sostituito (è in uso o protetto)");
    }
    return QString();
}

FileWrite writeWholeFile(const QString& path, QByteArrayView bytes) {
    DurableFile file(path);
    if (file.open() && file.write(bytes)) file.commit();
    return {file.failure(), file.systemError(), file.diskFull(), file.reason(), file.folderSyncError()};
}

}  // namespace kl
