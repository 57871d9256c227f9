#include "platform/base/Concatenated.h"

#include <algorithm>

namespace kl {

QString concatenated(std::initializer_list<QStringView> parts) {
    qsizetype size = 0;
    for (const QStringView part : parts) size += part.size();
    QString out(size, Qt::Uninitialized);
    QChar* at = out.data();
    for (const QStringView part : parts) at = std::copy(part.begin(), part.end(), at);
    return out;
}

}  // namespace kl
