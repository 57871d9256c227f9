#include "platform/db/SchemaSql.h"

#include "platform/db/FieldTypes.h"

#include <QRegularExpression>

namespace kl::db {

QString quoteName(const QString& name) {
    // Written straight into a text of its final length: names are quoted
    // for every statement made.
    const qsizetype quotes = name.count(u'"');
    QString q(name.size() + quotes + 2, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(q.data());
    *out++ = u'"';
    for (const QChar c : name) {
        *out++ = c.unicode();
        if (c == u'"') *out++ = u'"';
    }
    *out = u'"';
    return q;
}

QString qualified(const QString& schema, const QString& name) {
    return quoteName(schema) + QLatin1Char('.') + quoteName(name);
}

void appendQuoted(QString& sql, const QString& name) {
    sql += u'"';
    qsizetype from = 0;
    for (qsizetype at = name.indexOf(u'"'); at >= 0; at = name.indexOf(u'"', from)) {
        sql += QStringView(name).sliced(from, at + 1 - from);
        sql += u'"';
        from = at + 1;
    }
    sql += QStringView(name).sliced(from);
    sql += u'"';
}

void appendQualified(QString& sql, const QString& schema, const QString& name) {
    appendQuoted(sql, schema);
    sql += u'.';
    appendQuoted(sql, name);
}

QString columnDefinition(const FieldInfo& f, const DefaultTranslator& defaults) {
    QString sql = quoteName(f.name) + QLatin1Char(' ') + declaredType(f.type, f.size, f.autoIncrement);
    if (isTextType(f.type)) sql += QLatin1String(" COLLATE JETTEXT");
    QString expr;
    if (!f.defaultValue.trimmed().isEmpty() && defaults) expr = defaults(f);
    if (!expr.isEmpty()) sql += QLatin1String(" DEFAULT (") + expr + QLatin1Char(')');
    // A Yes/No field is never Null: a row written without it holds False.
    else if (f.type == dbType::Boolean)
        sql += QLatin1String(" DEFAULT 0");
    return sql;
}

QString createTableSql(const QString& schema, const QString& physicalName, const TableInfo& table,
                       const DefaultTranslator& defaults) {
    QStringList columns;
    for (const auto& f : table.fields) columns << columnDefinition(f, defaults);
    return QLatin1String("CREATE TABLE ") + qualified(schema, physicalName) + QLatin1String(" (") +
           columns.join(QLatin1String(", ")) + QLatin1Char(')');
}

QString createIndexSql(const QString& schema, const QString& table, const IndexInfo& index) {
    QStringList columns;
    for (const auto& c : index.columns)
        columns << quoteName(c.name) + (c.descending ? QLatin1String(" DESC") : QString());
    const bool unique = index.unique || index.primary;
    return QLatin1String(unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + qualified(schema, index.sqliteName()) +
           QLatin1String(" ON ") + quoteName(table) + QLatin1String(" (") + columns.join(QLatin1String(", ")) +
           QLatin1Char(')');
}

bool isRepeatable(const QString& sql) {
    // Only a call varies, and a call has its parenthesis.
    if (!sql.contains(u'(')) return true;
    static const QRegularExpression varying(QStringLiteral(
                                                "\\b(jet_now|jet_date|jet_time|jet_timer|random|jet_rnd)\\s*\\("),
                                            QRegularExpression::CaseInsensitiveOption);
    return !varying.match(sql).hasMatch();
}

}  // namespace kl::db
