#include "platform/base/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kl {

namespace {

// The folder holds the file's new name once synced: a power cut after the
// rename keeps the new file rather than bringing the previous one back.
// A folder that cannot be synced changes nothing of what was written.
void syncFolder(const QString& path) {
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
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

DurableFile::~DurableFile() = default;

bool DurableFile::fail(Failure failure, int systemError) {
    failure_ = failure;
    errno_ = systemError;
    if (file_) {
        file_->cancelWriting();
        file_.reset();
    }
    return false;
}

bool DurableFile::open() {
    failure_ = Failure::None;
    errno_ = 0;
    file_ = std::make_unique<QSaveFile>(path_);
    errno = 0;
    if (!file_->open(QIODevice::WriteOnly)) return fail(Failure::Open, errno);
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
    // full disk the commit alone would not tell.
    errno = 0;
    if (!file_->flush() || file_->error() != QFileDevice::NoError) return fail(Failure::Write, errno);
    if (::fsync(file_->handle()) != 0) return fail(Failure::Write, errno);
    errno = 0;
    if (!file_->commit()) {
        file_.reset();
        failure_ = Failure::Replace;
        errno_ = errno;
        return false;
    }
    file_.reset();
    syncFolder(path_);
    return true;
}

void DurableFile::discard() {
    if (!file_) return;
    file_->cancelWriting();
    file_.reset();
}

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
    return {file.failure(), file.systemError(), file.diskFull(), file.reason()};
}

}  // namespace kl
