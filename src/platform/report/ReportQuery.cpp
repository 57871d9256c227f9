#include "platform/report/ReportQuery.h"

namespace kl::report {

namespace {

QString bracketed(const QString& name) { return u'[' + name + u']'; }

QString parameterType(const Variant& value) {
    switch (value.type()) {
    case Variant::Type::String: return QStringLiteral("Text(255)");
    case Variant::Type::Date: return QStringLiteral("DateTime");
    case Variant::Type::Double:
    case Variant::Type::Single: return QStringLiteral("Double");
    default: return QStringLiteral("Long");
    }
}

QString parametersClause(const BoundValues& values) {
    if (values.isEmpty()) return {};
    QStringList declarations;
    for (const auto& [name, value] : values) declarations << bracketed(name) + u' ' + parameterType(value);
    return QStringLiteral("PARAMETERS ") + declarations.join(QStringLiteral(", ")) + QStringLiteral("; ");
}

}  // namespace

QString reportSelect(const ReportDefinition& definition, const SelectionCondition& condition) {
    QString sql = parametersClause(condition.values) + QStringLiteral("SELECT * FROM ") + bracketed(definition.source);
    if (!condition.sql.isEmpty()) sql += QStringLiteral(" WHERE ") + condition.sql;
    QStringList order;
    for (const ReportGroup& g : definition.groups) order << bracketed(g.column);
    for (const QString& c : definition.sortColumns) order << bracketed(c);
    if (!order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    return sql;
}

}  // namespace kl::report
