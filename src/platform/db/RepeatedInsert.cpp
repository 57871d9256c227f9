#include "platform/db/RepeatedInsert.h"

#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/DbCore.h"
#include "platform/db/FieldRules.h"
#include "platform/db/SimpleWrites.h"
#include "platform/db/SqlRunner.h"
#include "platform/db/StatementFailure.h"
#include "platform/db/TranslationCache.h"
#include "platform/db/Transaction.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace kl {

namespace {

using Literal = db::SimpleWrite::Literal;

// A number or Null as the translation of a simple write writes it.
QString rendering(const Literal& literal) {
    if (literal.kind == Literal::Kind::Null) return QStringLiteral("NULL");
    if (!literal.negative) return literal.value.toString();
    QString text = QStringLiteral("(-");
    text += literal.value;
    text += u')';
    return text;
}

// The rows one statement of many takes: its parameters stay far below
// SQLite's limit, and its text is prepared once for the whole insert.
constexpr size_t kRowsAtOnce = 16;

// A whole literal of up to nine digits as it is bound.
qint32 wholeValue(const Literal& literal) {
    qint64 whole = 0;
    for (const QChar c : literal.value) whole = whole * 10 + (c.unicode() - u'0');
    return qint32(literal.negative ? -whole : whole);
}

// A literal's text with its sign.
QStringView signedText(const Literal& literal) {
    return literal.negative ? QStringView(literal.value.data() - 1, literal.value.size() + 1) : literal.value;
}

}  // namespace

RepeatedInsert::RepeatedInsert(Database& db, QString table, QStringList columns, int options)
    : db_(db), table_(std::move(table)), columns_(std::move(columns)), options_(options) {}

RepeatedInsert::~RepeatedInsert() { giveBack(); }

void RepeatedInsert::giveBack() noexcept {
    if (core_ && statement_.valid()) core_->translations().layerStatements().giveBack(std::move(statement_));
    if (core_ && all_.valid()) core_->translations().layerStatements().giveBack(std::move(all_));
    if (core_ && rest_.valid()) core_->translations().layerStatements().giveBack(std::move(rest_));
    statement_ = db::PooledStatement();
    all_ = db::PooledStatement();
    rest_ = db::PooledStatement();
    allSql_.clear();
}

QString RepeatedInsert::text(std::span<const QStringView> literals) const {
    QString sql;
    sql.reserve(48 + table_.size() + 16 * columns_.size());
    sql += QLatin1StringView("INSERT INTO ");
    sql += table_;
    sql += QLatin1StringView(" (");
    sql += columns_.join(QLatin1StringView(", "));
    sql += QLatin1StringView(") VALUES (");
    for (size_t k = 0; k < literals.size(); ++k) {
        if (k > 0) sql += QLatin1StringView(", ");
        sql += literals[k];
    }
    sql += u')';
    return sql;
}

void RepeatedInsert::asText(std::span<const QStringView> literals) {
    affected_ = 0;
    db_.execute(text(literals), options_);
    affected_ = db_.recordsAffected();
}

void RepeatedInsert::prepare(std::span<const QStringView> literals) {
    giveBack();
    info_ = nullptr;
    positions_.clear();
    prepared_ = true;
    generation_ = core_->schemaGeneration();
    version_ = core_->dataVersion();
    handle_ = core_->handle();
    core_->translations().checkVersion(version_);
    // The row's own statement, resolved as the layer resolves it when it
    // runs it: its translation, with the row's values put back where the
    // parameters stand, is the statement the text runs.
    const QString sql = text(literals);
    const auto write = db::SimpleWrite::parse(sql);
    if (!write || !write->insert) return;
    for (const Literal& value : write->values) {
        if (value.kind == Literal::Kind::Text) return;
    }
    const auto resolved = db::resolveWrite(*core_, *write);
    if (!resolved || !resolved->table) return;
    const QString& translation = resolved->translation.sql;
    QString values = QStringLiteral("VALUES (");
    QString parameters = values;
    for (qsizetype k = 0; k < write->values.size(); ++k) {
        if (k > 0) {
            values += QLatin1StringView(", ");
            parameters += QLatin1StringView(", ");
        }
        values += rendering(write->values[k]);
        parameters += u'?' + QString::number(k + 1);
    }
    values += u')';
    parameters += u')';
    const QLatin1StringView insertInto("INSERT INTO ");
    if (!translation.startsWith(insertInto) || !translation.endsWith(values)) return;
    QString bound = translation.left(translation.size() - values.size()) + parameters;
    // The same insert of many rows, in their order: the text before their
    // values (manyRows).
    if (options_ & FailOnError)
        allSql_ = translation.left(translation.size() - values.size()) + QStringLiteral("VALUES ");
    // Without FailOnError a row that breaks a rule is skipped, as the text
    // would skip it.
    if ((options_ & FailOnError) == 0) bound = db::skippingRows(bound);
    statement_ = core_->translations().layerStatements().take(core_->handle(), db::StatementKey(bound));
    info_ = resolved->table;
    positions_.reserve(resolved->positions.size());
    for (const int position : resolved->positions) positions_.append(position);
}

bool RepeatedInsert::ready(std::span<const QStringView> literals) {
    if (literals.size() != size_t(columns_.size()) || db::StatementFailure::armed() || !db_.isOpen()) return false;
    // A reopening gives the database another connection.
    if (db_.core() != core_) {
        giveBack();
        core_ = db_.core();
        prepared_ = false;
    }
    if (!prepared_ || core_->schemaGeneration() != generation_ || core_->handle() != handle_ ||
        core_->dataVersion() != version_)
        prepare(literals);
    return statement_.valid() && info_;
}

bool RepeatedInsert::boundValues(std::span<const QStringView> literals, db::SimpleWrite& write) const {
    write.insert = true;
    write.values.clear();
    for (size_t k = 0; k < literals.size(); ++k) {
        const auto literal = db::SimpleWrite::literalOf(literals[k]);
        if (!literal) return false;
        switch (literal->kind) {
        case Literal::Kind::Null: break;
        case Literal::Kind::Whole:
            if (literal->value.size() > 9) return false;
            break;
        case Literal::Kind::Decimal:
            if (info_->fields[positions_[qsizetype(k)]].type != dbType::Double) return false;
            break;
        case Literal::Kind::Text: return false;
        }
        write.values.append(*literal);
    }
    return core_->fieldRules().literalsStand(*info_, write,
                                             std::span<const int>(positions_.constData(), positions_.size()));
}

bool RepeatedInsert::bind(std::span<const QStringView> literals) {
    db::SimpleWrite write;
    if (!ready(literals) || !boundValues(literals, write)) return false;
    db::SqlStatement& st = statement_.statement;
    st.reset();
    for (qsizetype k = 0; k < write.values.size(); ++k) {
        const Literal& literal = write.values[k];
        const int position = int(k) + 1;
        switch (literal.kind) {
        case Literal::Kind::Null: st.bind(position, Variant::null()); break;
        case Literal::Kind::Whole: st.bind(position, Variant::fromLong(wholeValue(literal))); break;
        default: st.bindText(position, signedText(literal)); break;
        }
    }
    return true;
}

void RepeatedInsert::insert(std::span<const QStringView> literals) {
    lastBound_ = false;
    if (!bind(literals)) {
        asText(literals);
        return;
    }
    db::SqlStatement& st = statement_.statement;
    try {
        st.run();
    } catch (const AppError&) {
        // The statement changed nothing: the text meets the same refusal,
        // and raises it as it always has.
        st.reset();
        asText(literals);
        return;
    }
    affected_ = sqlite3_changes(core_->handle());
    st.reset();
    lastBound_ = true;
}

QString RepeatedInsert::manyRows(size_t rows) const {
    QString sql = allSql_;
    sql.reserve(allSql_.size() + qsizetype(rows * columns_.size()) * 6);
    int parameter = 1;
    for (size_t r = 0; r < rows; ++r) {
        sql += r == 0 ? QLatin1StringView("(") : QLatin1StringView(", (");
        for (qsizetype k = 0; k < columns_.size(); ++k) {
            if (k > 0) sql += QLatin1StringView(", ");
            sql += u'?' + QString::number(parameter++);
        }
        sql += u')';
    }
    return sql;
}

bool RepeatedInsert::insertAll(std::span<const QStringView> literals) {
    lastBound_ = false;
    const size_t columns = size_t(columns_.size());
    if (literals.empty()) {
        affected_ = 0;
        return true;
    }
    if (columns == 0 || literals.size() % columns != 0) return false;
    if (!ready(literals.first(columns)) || allSql_.isEmpty()) return false;
    // Every row's values, as bind would bind them.
    std::vector<std::optional<qint32>> values;
    values.reserve(literals.size());
    db::SimpleWrite write;
    for (size_t first = 0; first < literals.size(); first += columns) {
        if (!boundValues(literals.subspan(first, columns), write)) return false;
        for (const Literal& literal : write.values) {
            if (literal.kind == Literal::Kind::Null) {
                values.emplace_back();
                continue;
            }
            if (literal.kind != Literal::Kind::Whole) return false;
            values.emplace_back(wholeValue(literal));
        }
    }
    // The statements of many rows in one transaction: a refused row undoes
    // the rows before it too.
    const size_t rows = literals.size() / columns;
    int affected = 0;
    try {
        Transaction transaction(db_);
        for (size_t first = 0; first < rows; first += kRowsAtOnce) {
            const size_t these = std::min(kRowsAtOnce, rows - first);
            db::PooledStatement& pooled = these == kRowsAtOnce ? all_ : rest_;
            if (pooled.valid() && pooledRows_ != these && &pooled == &rest_) {
                core_->translations().layerStatements().giveBack(std::move(rest_));
                rest_ = db::PooledStatement();
            }
            if (!pooled.valid()) {
                pooled =
                    core_->translations().layerStatements().take(core_->handle(), db::StatementKey(manyRows(these)));
                if (&pooled == &rest_) pooledRows_ = these;
            }
            db::SqlStatement& st = pooled.statement;
            st.reset();
            for (size_t k = 0; k < these * columns; ++k) {
                const std::optional<qint32>& value = values[first * columns + k];
                st.bind(int(k) + 1, value ? Variant::fromLong(*value) : Variant::null());
            }
            try {
                st.run();
            } catch (const AppError&) {
                st.reset();
                throw;
            }
            affected += sqlite3_changes(core_->handle());
            st.reset();
        }
        transaction.commit();
    } catch (const AppError&) {
        return false;
    }
    affected_ = affected;
    lastBound_ = true;
    return true;
}

}  // namespace kl
