#pragma once

#include "platform/sys/ZipHandle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace kl::sheet {

// The parts of an xlsx file, a zip archive of XML parts named by their path
// ("xl/workbook.xml"). Parts are read on demand; replaced parts are written
// back by save(), every other entry of the archive staying byte for byte as
// it was. Errors: 53 the file is missing; kWorkbookError (SheetErrors.h)
// when it is no zip archive, a part is missing, or a part is larger than a
// workbook of this program can be (so that a forged archive cannot fill the
// memory).
class XlsxPackage {
public:
    // The largest part read, uncompressed.
    static constexpr qint64 kMaxPartSize = 64 * 1024 * 1024;

    explicit XlsxPackage(const QString& path);
    ~XlsxPackage();
    XlsxPackage(const XlsxPackage&) = delete;
    XlsxPackage& operator=(const XlsxPackage&) = delete;

    const QString& path() const { return path_; }
    bool has(const QString& part) const;
    // The part's bytes (a replaced part's new bytes).
    QByteArray read(const QString& part) const;
    // The part's new content, written by save().
    void replace(const QString& part, const QByteArray& content);
    // Writes the replaced parts into the file: the archive is written under
    // a temporary name beside it and renamed over it, so a failure leaves
    // the file as it was. Nothing when no part was replaced.
    void save();

private:
    void openForReading();
    void writeReplaced();

    QString path_;
    std::unique_ptr<ZipHandle> archive_;
    QStringList names_;
    std::map<QString, QByteArray> replaced_;
};

}  // namespace kl::sheet
