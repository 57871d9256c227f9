#include "platform/db/RuleTriggers.h"

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/SchemaSql.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/SqliteErrors.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace kl::db {

namespace {

const char* const kSuffixes[] = {"bi", "bu", "ai", "au"};

QString triggerName(qint64 tableId, const char* suffix) {
    return QStringLiteral("__kl_r%1_%2").arg(tableId).arg(QLatin1String(suffix));
}

QString literal(QString text) {
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

QString raise(int number, const QString& arg) {
    return QStringLiteral("CASE WHEN __kl_failmode() THEN RAISE(ABORT, %1) ELSE RAISE(IGNORE) END")
        .arg(literal(encodeRaise(number, dbErrorDescription(number, arg))));
}

struct Check {
    QString condition;  // over the column expression %1
    int number;
    QString arg;
};

std::optional<std::pair<double, double>> wholeRange(const FieldInfo& f) {
    switch (f.type) {
    case dbType::Byte: return std::make_pair(0.0, 255.0);
    case dbType::Integer: return std::make_pair(-32768.0, 32767.0);
    case dbType::Long: return std::make_pair(-2147483648.0, 2147483647.0);
    default: return std::nullopt;
    }
}

QList<Check> checksOf(const TableInfo& table, const FieldInfo& f) {
    const QString qualifiedName = table.name + QLatin1Char('.') + f.name;
    QList<Check> checks;
    const bool indexRefusesNull = std::any_of(table.indexes.begin(), table.indexes.end(), [&](const IndexInfo& ix) {
        return ix.refusesNull() && ix.coversField(f.name);
    });
    if (!f.autoIncrement && f.required)
        checks << Check{QStringLiteral("%1 IS NULL"), dberr::RequiredField, qualifiedName};
    if (!f.autoIncrement && !f.required && indexRefusesNull)
        checks << Check{QStringLiteral("%1 IS NULL"), dberr::NullInIndex, {}};
    if (isTextType(f.type)) {
        if (!f.allowZeroLength) {
            checks << Check{QStringLiteral("(typeof(%1) = 'text' AND length(%1) = 0)"), dberr::ZeroLengthField,
                            qualifiedName};
        }
        if (f.type == dbType::Text && f.size > 0) {
            checks << Check{QStringLiteral("length(%1) > ") + QString::number(f.size), dberr::FieldTooSmall, {}};
        }
    } else if (f.type != dbType::Binary && f.type != dbType::LongBinary) {
        checks << Check{QStringLiteral("(typeof(%1) IN ('text', 'blob') AND NOT __kl_convertible(%1, ") +
                            QString::number(f.type) + QStringLiteral("))"),
                        dberr::DataTypeConversion,
                        {}};
        if (const auto range = wholeRange(f)) {
            // Bounds as rounding half to even reaches them.
            checks << Check{QStringLiteral("(typeof(%1) IN ('integer', 'real') AND (%1 < %2 OR %1 >= %3))")
                                .replace(QLatin1String("%2"), QString::number(range->first - 0.5, 'f', 1))
                                .replace(QLatin1String("%3"), QString::number(range->second + 0.5, 'f', 1)),
                            err::Overflow,
                            {}};
        }
    }
    return checks;
}

// The condition under which a written value must be converted, over %1. A
// Null written to a Yes/No field becomes False.
QString fixCondition(const FieldInfo& f) {
    if (f.autoIncrement) return QString();
    switch (f.type) {
    case dbType::Byte:
    case dbType::Integer:
    case dbType::Long: return QStringLiteral("typeof(%1) IN ('real', 'text')");
    case dbType::Boolean: return QStringLiteral("(%1 IS NULL OR %1 NOT IN (-1, 0))");
    case dbType::Currency:
        return QStringLiteral("(typeof(%1) = 'text' OR (typeof(%1) = 'real' AND %1 <> round(%1, 4)))");
    case dbType::Single:
    case dbType::Double:
    case dbType::Date: return QStringLiteral("typeof(%1) = 'text'");
    default: return QString();
    }
}

QString beforeTrigger(const TableInfo& table, bool update) {
    QStringList whens;
    for (const auto& f : table.fields) {
        const QString col = QStringLiteral("NEW.") + quoteName(f.name);
        for (const auto& c : checksOf(table, f)) {
            QString cond = c.condition.arg(col);
            if (update) cond = QStringLiteral("(%1 IS NOT OLD.%2 AND %3)").arg(col, quoteName(f.name), cond);
            whens << QStringLiteral("WHEN ") + cond + QStringLiteral(" THEN ") + raise(c.number, c.arg);
        }
    }
    if (whens.isEmpty()) return QString();
    return QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE %2 ON %3 WHEN __kl_sqlwrite() BEGIN SELECT CASE %4 END; END")
        .arg(quoteName(triggerName(table.id, update ? "bu" : "bi")),
             update ? QStringLiteral("UPDATE") : QStringLiteral("INSERT"),
             qualified(QStringLiteral("main"), table.name), whens.join(QLatin1Char(' ')));
}

QString afterTrigger(const TableInfo& table, bool update) {
    QStringList conditions, sets;
    for (const auto& f : table.fields) {
        const QString name = quoteName(f.name);
        if (f.autoIncrement && !update) {
            conditions << QStringLiteral("NEW.") + name + QStringLiteral(" IS NULL");
            sets << QStringLiteral("%1 = coalesce(%1, (SELECT coalesce(max(%1), 0) + 1 FROM %2))")
                        .arg(name, quoteName(table.name));
            continue;
        }
        const QString fix = fixCondition(f);
        if (fix.isEmpty()) continue;
        conditions << fix.arg(QStringLiteral("NEW.") + name);
        sets << QStringLiteral("%1 = __kl_coerce(%1, %2)").arg(name, QString::number(f.type));
    }
    if (sets.isEmpty()) return QString();
    return QStringLiteral(
               "CREATE TEMP TRIGGER %1 AFTER %2 ON %3 WHEN __kl_sqlwrite() AND (%4) BEGIN UPDATE %5 SET %6 "
               "WHERE rowid = NEW.rowid; END")
        .arg(quoteName(triggerName(table.id, update ? "au" : "ai")),
             update ? QStringLiteral("UPDATE") : QStringLiteral("INSERT"),
             qualified(QStringLiteral("main"), table.name), conditions.join(QStringLiteral(" OR ")),
             quoteName(table.name), sets.join(QStringLiteral(", ")));
}

}  // namespace

void dropRuleTriggers(DbCore& core, qint64 tableId) {
    for (const char* suffix : kSuffixes) {
        execSql(core.handle(),
                QStringLiteral("DROP TRIGGER IF EXISTS temp.") + quoteName(triggerName(tableId, suffix)));
    }
    core.rulesInstalled().remove(tableId);
}

void ensureRuleTriggers(DbCore& core, const TableInfo& table) {
    if (core.rulesInstalled().contains(table.id)) return;
    dropRuleTriggers(core, table.id);
    for (const QString& sql : {beforeTrigger(table, false), beforeTrigger(table, true), afterTrigger(table, false),
                               afterTrigger(table, true)}) {
        if (!sql.isEmpty()) execSql(core.handle(), sql);
    }
    core.rulesInstalled().insert(table.id);
}

}  // namespace kl::db
