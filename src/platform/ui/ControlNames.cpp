#include "platform/ui/ControlNames.h"

namespace kl {

namespace {
constexpr int MaxIndex = 32767;
}

QString controlArrayName(const QString& arrayName, int index) {
    return arrayName + QLatin1Char('_') + QString::number(index);
}

std::optional<int> controlArrayIndex(const QString& objectName, const QString& arrayName) {
    if (!objectName.startsWith(arrayName) || objectName.size() < arrayName.size() + 2 ||
        objectName.at(arrayName.size()) != QLatin1Char('_'))
        return std::nullopt;
    const QString digits = objectName.mid(arrayName.size() + 1);
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    if (digits.size() > 1 && digits.front() == QLatin1Char('0')) return std::nullopt;
    bool ok = false;
    const int index = digits.toInt(&ok);
    if (!ok || index > MaxIndex) return std::nullopt;
    return index;
}

}  // namespace kl
