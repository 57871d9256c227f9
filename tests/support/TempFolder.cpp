#include "support/TempFolder.h"

#include "platform/base/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TempFolder::TempFolder() { EXPECT_TRUE(dir_.isValid()) << "cannot create a temporary folder"; }

bool TempFolder::exists(const QString& name) const { return QFileInfo::exists(filePath(name)); }

QString TempFolder::writeText(const QString& name, const QString& text) const {
    QString crlf = text;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return writeBytes(name, kl::windows1252::encode(crlf));
}

QString TempFolder::writeBytes(const QString& name, const QByteArray& bytes) const {
    const QString path = filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << "cannot write " << path.toStdString();
    file.write(bytes);
    return path;
}

QByteArray TempFolder::readBytes(const QString& name) const {
    QFile file(filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << name.toStdString();
    return file.readAll();
}

QString TempFolder::readText(const QString& name) const { return kl::windows1252::decode(readBytes(name)); }
