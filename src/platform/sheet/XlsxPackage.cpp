#include "platform/sheet/XlsxPackage.h"

#include "platform/base/AppError.h"
#include "platform/sheet/SheetErrors.h"

#include <QFileInfo>

namespace kl::sheet {

XlsxPackage::XlsxPackage(const QString& path) : path_(path) {
    if (!QFileInfo(path).isFile()) raiseError(err::FileNotFound, QStringLiteral("Workbook"));
    openForReading();
}

void XlsxPackage::openForReading() {
    QString error;
    archive_ = std::make_unique<ZipHandle>(path_, ZIP_RDONLY, error);
    if (!*archive_) raiseUnreadable(path_, error);
    names_.clear();
    const zip_int64_t count = zip_get_num_entries(archive_->get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive_->get(), zip_uint64_t(i), 0);
        if (name) names_.append(QString::fromUtf8(name));
    }
}

XlsxPackage::~XlsxPackage() = default;

bool XlsxPackage::has(const QString& part) const { return replaced_.count(part) || names_.contains(part); }

QByteArray XlsxPackage::read(const QString& part) const {
    if (const auto found = replaced_.find(part); found != replaced_.end()) return found->second;
    const zip_int64_t index = zip_name_locate(archive_->get(), part.toUtf8().constData(), 0);
    if (index < 0) raiseUnreadable(path_, QStringLiteral("part %1 missing").arg(part));
    zip_file_t* entry = zip_fopen_index(archive_->get(), zip_uint64_t(index), 0);
    if (!entry) raiseUnreadable(path_, archive_->lastError());
    QByteArray content;
    char buffer[65536];
    QString failure;
    for (;;) {
        const zip_int64_t got = zip_fread(entry, buffer, sizeof buffer);
        if (got < 0) {
            failure = QString::fromUtf8(zip_file_strerror(entry));
            break;
        }
        if (got == 0) break;
        if (content.size() + got > kMaxPartSize) {
            failure = QStringLiteral("part %1 too large").arg(part);
            break;
        }
        content.append(buffer, qsizetype(got));
    }
    zip_fclose(entry);
    if (!failure.isEmpty()) raiseUnreadable(path_, failure);
    return content;
}

void XlsxPackage::replace(const QString& part, const QByteArray& content) { replaced_[part] = content; }

void XlsxPackage::save() {
    if (replaced_.empty()) return;
    archive_.reset();  // the read-only handle lets go before the file is rewritten
    try {
        writeReplaced();
    } catch (...) {
        openForReading();
        throw;
    }
    replaced_.clear();
    openForReading();
}

void XlsxPackage::writeReplaced() {
    QString error;
    ZipHandle archive(path_, 0, error);
    if (!archive) raiseUnreadable(path_, error);
    for (const auto& [part, content] : replaced_) {
        // libzip reads the buffer at close; replaced_ keeps it alive until then.
        zip_source_t* source = zip_source_buffer(archive.get(), content.constData(), zip_uint64_t(content.size()), 0);
        if (!source) raiseWorkbookError(archive.lastError());
        const QByteArray name = part.toUtf8();
        const zip_int64_t index = zip_name_locate(archive.get(), name.constData(), 0);
        const bool ok = index >= 0 ? zip_file_replace(archive.get(), zip_uint64_t(index), source, 0) == 0
                                   : zip_file_add(archive.get(), name.constData(), source, ZIP_FL_ENC_UTF_8) >= 0;
        if (!ok) {
            zip_source_free(source);
            raiseWorkbookError(archive.lastError());
        }
    }
    if (!archive.close(error))
        raiseWorkbookError(
            QStringLiteral("The workbook '%1' cannot be saved: %2").arg(QFileInfo(path_).fileName(), error));
}

}  // namespace kl::sheet
