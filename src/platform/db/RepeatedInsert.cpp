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

#include <sqlite3.h>

#include <limits>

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
    statement_ = db::PooledStatement();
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
    // Without FailOnError a row that breaks a rule is skipped, as the text
    // would skip it.
    if ((options_ & FailOnError) == 0) bound = db::skippingRows(bound);
    statement_ = core_->translations().layerStatements().take(core_->handle(), db::StatementKey(bound));
    info_ = resolved->table;
    positions_.reserve(resolved->positions.size());
    for (const int position : resolved->positions) positions_.append(position);
}

bool RepeatedInsert::bind(std::span<const QStringView> literals) {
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
    if (!statement_.valid() || !info_) return false;
    db::SimpleWrite write;
    write.insert = true;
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
    if (!core_->fieldRules().literalsStand(*info_, write,
                                           std::span<const int>(positions_.constData(), positions_.size())))
        return false;
    db::SqlStatement& st = statement_.statement;
    st.reset();
    for (qsizetype k = 0; k < write.values.size(); ++k) {
        const Literal& literal = write.values[k];
        const int position = int(k) + 1;
        switch (literal.kind) {
        case Literal::Kind::Null: st.bind(position, Variant::null()); break;
        case Literal::Kind::Whole: {
            qint64 whole = 0;
            for (const QChar c : literal.value) whole = whole * 10 + (c.unicode() - u'0');
            st.bind(position, Variant::fromLong(qint32(literal.negative ? -whole : whole)));
            break;
        }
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

}  // namespace kl
