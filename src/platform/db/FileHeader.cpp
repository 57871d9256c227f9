#include "platform/db/FileHeader.h"

#include "platform/db/DbErrors.h"

namespace kl::db {

namespace {

quint32 bigEndian(const uchar* bytes) {
    return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
}

}  // namespace

FileHeader readFileHeader(const QByteArray& bytes, const QString& source) {
    if (bytes.size() < kHeaderBytes) raiseDbError(dberr::CorruptDatabase, source);
    if (!bytes.startsWith(QByteArrayLiteral("SQLite format 3\0"))) raiseDbError(dberr::UnrecognizedFormat, source);
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    FileHeader h;
    h.pageSize = (qint64(b[16]) << 8) | b[17];
    if (h.pageSize == 1) h.pageSize = 65536;
    const bool powerOfTwo = h.pageSize >= 512 && h.pageSize <= 65536 && (h.pageSize & (h.pageSize - 1)) == 0;
    const int write = b[kFormatVersions];
    const int read = b[kFormatVersions + 1];
    // The payload fractions are fixed, and the schema formats are 1 to 4.
    const quint32 schemaFormat = bigEndian(b + 44);
    if (!powerOfTwo || write < kRollbackJournalFormat || write > kWalFormat || read < kRollbackJournalFormat ||
        read > kWalFormat || b[21] != 64 || b[22] != 32 || b[23] != 32 || schemaFormat > 4 ||
        int(b[20]) > h.pageSize - 480)
        raiseDbError(dberr::CorruptDatabase, source);
    h.wal = write == kWalFormat || read == kWalFormat;
    h.changeCounter = bigEndian(b + 24);
    // The page count holds only when the file was last written by a version
    // that keeps it, which marks it with the change counter.
    if (h.changeCounter == bigEndian(b + 92)) h.pages = bigEndian(b + 28);
    return h;
}

}  // namespace kl::db
