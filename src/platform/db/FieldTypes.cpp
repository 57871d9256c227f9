#include "platform/db/FieldTypes.h"

#include "platform/db/DbConstants.h"

#include <QRegularExpression>

#include <array>
#include <iterator>

namespace kl::db {

namespace {

struct TypeName {
    int type;
    const char* canonical;
    const char* declared;  // for every type but Text
};

constexpr TypeName kNames[] = {
    {dbType::Boolean, "YESNO", "YESNO"},
    {dbType::Byte, "BYTE", "BYTE"},
    {dbType::Integer, "INTEGER", "INTEGER"},
    {dbType::Long, "LONG", "LONG"},
    {dbType::Currency, "CURRENCY", "CURRENCY"},
    {dbType::Single, "SINGLE", "SINGLE"},
    {dbType::Double, "DOUBLE", "DOUBLE"},
    {dbType::Date, "DATETIME", "DATETIME"},
    {dbType::Binary, "BINARY", "BINARY"},
    {dbType::Text, "TEXT", "TEXT"},
    {dbType::LongBinary, "LONGBINARY", "LONGBINARY"},
    {dbType::Memo, "MEMO", "MEMO TEXT"},
    {dbType::Guid, "GUID", "GUID"},
};

const TypeName* byType(int type) {
    for (const auto& n : kNames) {
        if (n.type == type) return &n;
    }
    return nullptr;
}

}  // namespace

QString declaredType(int type, int size, bool counter) {
    if (counter) return QStringLiteral("COUNTER");
    if (type == dbType::Text) return QStringLiteral("TEXT(%1)").arg(size > 0 ? size : DefaultTextSize);
    const TypeName* n = byType(type);
    return n ? QString::fromLatin1(n->declared) : QStringLiteral("DOUBLE");
}

int typeFromDeclared(const QString& declared, int* size, bool* counter) {
    static const QRegularExpression textRe(QStringLiteral("^TEXT\\s*\\((\\d+)\\)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QString d = declared.trimmed().toUpper();
    if (counter) *counter = false;
    if (auto m = textRe.match(d); m.hasMatch()) {
        if (size) *size = m.captured(1).toInt();
        return dbType::Text;
    }
    if (d == QLatin1String("COUNTER")) {
        if (counter) *counter = true;
        return dbType::Long;
    }
    for (const auto& n : kNames) {
        if (d == QLatin1String(n.declared)) {
            if (size) *size = n.type == dbType::Text ? DefaultTextSize : fixedSize(n.type);
            return n.type;
        }
    }
    return 0;
}

QString canonicalTypeName(int type, bool counter) {
    if (counter) return QStringLiteral("COUNTER");
    // The names made once: a name given shares its text.
    static const auto names = [] {
        std::array<QString, std::size(kNames)> made;
        for (size_t i = 0; i < made.size(); ++i) made[i] = QString::fromLatin1(kNames[i].canonical);
        return made;
    }();
    const TypeName* n = byType(type);
    return n ? names[size_t(n - kNames)] : QString();
}

int typeFromCanonical(const QString& name, bool* counter) {
    const QString u = name.trimmed().toUpper();
    if (counter) *counter = (u == QLatin1String("COUNTER"));
    if (u == QLatin1String("COUNTER")) return dbType::Long;
    for (const auto& n : kNames) {
        if (u == QLatin1String(n.canonical)) return n.type;
    }
    return 0;
}

int fixedSize(int type) {
    switch (type) {
    case dbType::Boolean:
    case dbType::Byte: return 1;
    case dbType::Integer: return 2;
    case dbType::Long:
    case dbType::Single: return 4;
    case dbType::Currency:
    case dbType::Double:
    case dbType::Date: return 8;
    case dbType::Guid: return 16;
    case dbType::Binary: return 255;
    default: return 0;
    }
}

bool isTextType(int type) { return type == dbType::Text || type == dbType::Memo; }

bool isValidFieldType(int type) { return byType(type) != nullptr; }

}  // namespace kl::db
