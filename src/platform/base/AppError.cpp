#include "platform/base/AppError.h"

#include "platform/base/ErrorTexts.h"
#include "platform/base/Secrets.h"

namespace kl {

AppError::AppError(int number, const QString& description, const QString& source)
    : std::runtime_error(QString("%1 - %2").arg(number).arg(description).toStdString()),
      number_(number),
      description_(description),
      source_(source) {}

QString AppError::numberAndDescription() const { return QString("%1 - %2").arg(number_).arg(description_); }

void AppError::addDetail(const QStringList& lines) {
    QStringList clean;
    for (const QString& line : lines) clean << withoutSecrets(line);
    detail_ = clean + detail_;
}

QString standardErrorDescription(int number) {
    // The runtime knows the texts of its own errors only: the database
    // engine's numbers (3000 and above) have none here, as in the original.
    QString text = number > 0 && number < 3000 ? errorTextPattern(number) : QString();
    if (text.isEmpty()) return QStringLiteral("Errore definito dall'applicazione o dall'oggetto");
    if (text.contains(QLatin1String("%1"))) text = text.arg(QString());
    return text.trimmed();
}

void raiseError(int number, const QString& source) { throw AppError(number, standardErrorDescription(number), source); }

}  // namespace kl
