#include "platform/sys/ZipHandle.h"

#include <QFile>

namespace kl {

ZipHandle::ZipHandle(const QString& path, int flags, QString& error) {
    int code = 0;
    archive_ = zip_open(QFile::encodeName(path).constData(), flags, &code);
    if (!archive_) {
        zip_error_t why;
        zip_error_init_with_code(&why, code);
        error = QString::fromUtf8(zip_error_strerror(&why)) + ": " + path;
        zip_error_fini(&why);
    }
}

ZipHandle::~ZipHandle() {
    if (archive_) zip_discard(archive_);
}

bool ZipHandle::close(QString& error) {
    if (zip_close(archive_) != 0) {
        error = lastError();
        return false;  // still open: the destructor discards it
    }
    archive_ = nullptr;
    return true;
}

QString ZipHandle::lastError() const { return archive_ ? QString::fromUtf8(zip_strerror(archive_)) : QString(); }

}  // namespace kl
