#include "support/ErrorLogCapture.h"

#include "platform/base/ErrorLog.h"

#include <QFile>

ErrorLogCapture::ErrorLogCapture() : previous_(kl::errorLogPath()) { kl::setErrorLogPath(path()); }

ErrorLogCapture::~ErrorLogCapture() { kl::setErrorLogPath(previous_); }

QString ErrorLogCapture::path() const { return dir_.filePath(QStringLiteral("KL5500.log")); }

QString ErrorLogCapture::text() const {
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}
