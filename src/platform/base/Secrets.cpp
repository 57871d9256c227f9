#include "platform/base/Secrets.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

#include <utility>

namespace kl {

namespace {

const QString kBlank = QStringLiteral("***");

// A secret shorter than this is not looked for in free text: blanking every
// "x" or "ab" would make the log unreadable and say little about the
// password. Such values are still blanked where a pwd= setting holds them.
constexpr int kShortestSecretInText = 4;

QMutex& secretsMutex() {
    static QMutex mutex;
    return mutex;
}

QSet<QString>& secrets() {
    static QSet<QString> values;
    return values;
}

}  // namespace

void registerSecret(const QString& value) {
    if (value.isEmpty()) return;
    const QMutexLocker lock(&secretsMutex());
    secrets().insert(value);
}

QString withoutSecrets(QString text) {
    // A connect string's value ends at ';', ']' or a quote; an INI line's at
    // the line's end.
    static const QRegularExpression setting(QStringLiteral("\\b((?:pwd|password\\w*)\\s*=\\s*)[^;\\]'\"\\r\\n]*"),
                                            QRegularExpression::CaseInsensitiveOption);
    text.replace(setting, QStringLiteral("\\1") + kBlank);
    const QMutexLocker lock(&secretsMutex());
    for (const QString& secret : std::as_const(secrets())) {
        if (secret.size() >= kShortestSecretInText) text.replace(secret, kBlank);
    }
    return text;
}

}  // namespace kl
