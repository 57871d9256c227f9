#pragma once

#include <QString>
#include <QTemporaryDir>

// Points the maintainers' error log (platform/base/ErrorLog.h) at a file of
// its own for one test, and back at the previous one when it goes.
class ErrorLogCapture {
public:
    ErrorLogCapture();
    ~ErrorLogCapture();
    ErrorLogCapture(const ErrorLogCapture&) = delete;
    ErrorLogCapture& operator=(const ErrorLogCapture&) = delete;

    QString path() const;
    // The log file's text (UTF-8), empty when nothing was logged.
    QString text() const;

private:
    QTemporaryDir dir_;
    QString previous_;
};
