#include "platform/db/PasswordHash.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

namespace kl::db {

namespace {

QByteArray digest(const QByteArray& salt, const QString& password) {
    return QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256);
}

}  // namespace

QString hashPassword(const QString& password) {
    if (password.isEmpty()) return QString();
    QByteArray salt(16, '\0');
    for (auto& byte : salt) byte = char(QRandomGenerator::system()->bounded(256));
    return QStringLiteral("sha256:%1:%2")
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(digest(salt, password).toHex()));
}

bool passwordMatches(const QString& stored, const QString& password) {
    if (stored.isEmpty()) return true;
    const QStringList parts = stored.split(QLatin1Char(':'));
    if (parts.size() != 3 || parts[0] != QLatin1String("sha256")) return false;
    const QByteArray salt = QByteArray::fromHex(parts[1].toLatin1());
    return digest(salt, password).toHex() == parts[2].toLatin1();
}

}  // namespace kl::db
