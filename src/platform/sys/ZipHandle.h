#pragma once

#include <QString>

#include <zip.h>

namespace kl {

// An open libzip archive, discarded (nothing written) unless closed.
class ZipHandle {
public:
    // Opens `path` with libzip's flags; on failure the handle is empty and
    // `error` says why.
    ZipHandle(const QString& path, int flags, QString& error);
    ~ZipHandle();
    ZipHandle(const ZipHandle&) = delete;
    ZipHandle& operator=(const ZipHandle&) = delete;

    explicit operator bool() const { return archive_ != nullptr; }
    zip_t* get() const { return archive_; }

    // Writes the archive and releases it; false with `error` on failure.
    bool close(QString& error);

    // libzip's text for the last error of this archive.
    QString lastError() const;

private:
    zip_t* archive_ = nullptr;
};

}  // namespace kl
