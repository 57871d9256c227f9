#include "platform/db/SqlStatement.h"

#include "platform/db/CommitMark.h"
#include "platform/db/SqliteErrors.h"
#include "platform/db/StatementFailure.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include <limits>
#include <utility>

namespace kl::db {

namespace {

QString fromUtf8(const unsigned char* text, int bytes) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text), bytes);
}

QString optionalText(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// The error SQLite reported, with the statement it was running.
AppError failureOf(AppError error, const QString& sql) {
    error.addDetail(QStringLiteral("Statement: ") + sql);
    return error;
}

}  // namespace

SqlStatement::SqlStatement(sqlite3* db, const QString& sql) : SqlStatement(db, sql, QString()) {}

SqlStatement::SqlStatement(sqlite3* db, const QString& sql, const QString& elaborated) : db_(db) {
    StatementFailure::check(elaborated.isEmpty() || elaborated == sql ? sql : elaborated + QLatin1Char('\n') + sql);
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        const AppError e = failureOf(sqliteError(db, rc), sql);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw e;
    }
}

SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      stmt_(std::exchange(other.stmt_, nullptr)),
      stepped_(std::exchange(other.stepped_, false)),
      kept_(std::exchange(other.kept_, {})),
      texts_(std::exchange(other.texts_, {})) {}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = std::exchange(other.db_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
        stepped_ = std::exchange(other.stepped_, false);
        kept_ = std::exchange(other.kept_, {});
        texts_ = std::exchange(other.texts_, {});
    }
    return *this;
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

void SqlStatement::bind(int position, const Variant& v) {
    int rc = SQLITE_OK;
    if (v.type() == Variant::Type::String) {
        // A text keeps its own record of what the position holds.
        rc = bindString(position, v.stringValue());
        if (rc != SQLITE_OK) throw failureOf(sqliteError(db_, rc), optionalText(sqlite3_sql(stmt_)));
        return;
    }
    forgetKept(position);
    switch (v.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null: rc = sqlite3_bind_null(stmt_, position); break;
    case Variant::Type::Boolean:
    case Variant::Type::Byte:
    case Variant::Type::Integer:
    case Variant::Type::Long: rc = sqlite3_bind_int64(stmt_, position, v.integerValue()); break;
    case Variant::Type::Single:
    case Variant::Type::Double:
    case Variant::Type::Currency:
    case Variant::Type::Date: rc = sqlite3_bind_double(stmt_, position, v.numberValue()); break;
    case Variant::Type::String: break;
    case Variant::Type::Binary: {
        const QByteArray& b = v.bytesValue();
        rc = sqlite3_bind_blob(stmt_, position, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK) throw failureOf(sqliteError(db_, rc), optionalText(sqlite3_sql(stmt_)));
}

namespace {

bool isAscii(QStringView s) {
    return std::none_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x80; });
}

// How many characters at the start of a text are ASCII and held already, as
// its UTF-8, by bytes of the same length (a byte of a longer character is
// never below 0x80).
qsizetype asciiHeld(const QByteArray& bytes, QStringView s) {
    if (bytes.size() != s.size()) return 0;
    const char16_t* units = s.utf16();
    const char* held = bytes.constData();
    const qsizetype n = s.size();
    qsizetype i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Four at a time while they agree: the four bytes, widened to the
        // units they stand for, equal the four units.
        for (; i + 4 <= n; i += 4) {
            quint32 four = 0;
            std::memcpy(&four, held + i, sizeof four);
            quint64 wide = four;
            wide = (wide | (wide << 16)) & 0x0000FFFF0000FFFFull;
            wide = (wide | (wide << 8)) & 0x00FF00FF00FF00FFull;
            quint64 same = 0;
            std::memcpy(&same, units + i, sizeof same);
            if (wide != same || (four & 0x80808080u) != 0) break;
        }
    }
    while (i < n && units[i] == uchar(held[i]) && uchar(held[i]) < 0x80) ++i;
    return i;
}

}  // namespace

int SqlStatement::bindString(int position, QStringView s) {
    // The files hold UTF-8: a text handed over as UTF-8 spares SQLite its
    // slower conversion at each step. It is made in the position's own
    // buffer, which SQLite reads in place (no copy of its own): the buffer
    // lives until the position is bound again or the statement finalized.
    // A text with surrogates keeps SQLite's own conversion, so that an
    // unpaired one is stored as before.
    QByteArray* text = nullptr;
    qsizetype held = 0;
    if (position >= 1) {
        if (texts_.size() < size_t(position)) texts_.resize(size_t(position));
        text = &texts_[size_t(position - 1)];
        // A statement run again and again often binds a text the position
        // still holds (a dossier's code, an empty field): SQLite has it
        // already, unless the statement was stepped since its reset (SQLite
        // refuses the bind then, and must be asked).
        held = asciiHeld(*text, s);
        if (held == s.size() && text->size() == s.size() && !stepped_ && size_t(position - 1) < kept_.size() &&
            kept_[size_t(position - 1)].kind == Kept::Text)
            return SQLITE_OK;
    }
    const bool ascii = isAscii(s.sliced(held));
    if (!ascii && std::any_of(s.begin(), s.end(), [](QChar c) { return c.isSurrogate(); })) {
        forgetKept(position);
        return sqlite3_bind_text16(stmt_, position, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
    }
    if (position < 1) return sqlite3_bind_text(stmt_, position, "", 0, SQLITE_STATIC);
    if (ascii) {
        // Written over in its own storage once it has room (no allocation
        // when a statement is run again and again), from the first
        // character it did not hold.
        if (text->size() != s.size()) text->resize(s.size());
        std::transform(s.begin() + held, s.end(), text->data() + held, [](QChar c) { return char(c.unicode()); });
    } else {
        *text = s.toUtf8();
    }
    return bindInPlace(position);
}

int SqlStatement::bindInPlace(int position) {
    if (kept_.size() < size_t(position)) kept_.resize(size_t(position));
    Kept& kept = kept_[size_t(position - 1)];
    const QByteArray& text = texts_[size_t(position - 1)];
    const int rc = sqlite3_bind_text(stmt_, position, text.constData(), int(text.size()), SQLITE_STATIC);
    kept.kind = rc == SQLITE_OK ? Kept::Text : Kept::Unknown;
    return rc;
}

void SqlStatement::bindText(int position, QStringView text) {
    const int rc = bindString(position, text);
    if (rc != SQLITE_OK) throw failureOf(sqliteError(db_, rc), optionalText(sqlite3_sql(stmt_)));
}

void SqlStatement::bindAscii(int position, QByteArrayView ascii) {
    int rc = SQLITE_OK;
    if (position < 1) {
        rc = sqlite3_bind_text(stmt_, position, "", 0, SQLITE_STATIC);
    } else {
        // In the position's own buffer, as bindString makes an ASCII text,
        // and not again when the position holds it (as bindString).
        if (texts_.size() < size_t(position)) texts_.resize(size_t(position));
        QByteArray& text = texts_[size_t(position - 1)];
        if (!stepped_ && size_t(position - 1) < kept_.size() && kept_[size_t(position - 1)].kind == Kept::Text &&
            QByteArrayView(text) == ascii)
            return;
        text.resize(ascii.size());
        std::copy(ascii.begin(), ascii.end(), text.data());
        rc = bindInPlace(position);
    }
    if (rc != SQLITE_OK) throw failureOf(sqliteError(db_, rc), optionalText(sqlite3_sql(stmt_)));
}

void SqlStatement::bindAndKeep(int position, const Variant& v, Kept now) {
    if (now.kind == Kept::Unknown || position < 1) return bind(position, v);
    if (kept_.size() < size_t(position)) kept_.resize(size_t(position));
    Kept& kept = kept_[size_t(position - 1)];
    kept.kind = Kept::Unknown;
    // As bind() binds each kind.
    int rc = SQLITE_OK;
    switch (now.kind) {
    case Kept::Null: rc = sqlite3_bind_null(stmt_, position); break;
    case Kept::Whole: rc = sqlite3_bind_int64(stmt_, position, qint64(now.bits)); break;
    default: rc = sqlite3_bind_double(stmt_, position, v.numberValue()); break;
    }
    if (rc != SQLITE_OK) throw failureOf(sqliteError(db_, rc), optionalText(sqlite3_sql(stmt_)));
    kept = now;
}

void SqlStatement::bindAll(const QList<Variant>& values) {
    for (int i = 0; i < values.size(); ++i) bind(i + 1, values[i]);
}

int SqlStatement::parameterCount() const { return sqlite3_bind_parameter_count(stmt_); }

bool SqlStatement::step() {
    if (Q_UNLIKELY(commit_mark::markedFiles.load(std::memory_order_relaxed) > 0) && !stepped_ && stmt_ &&
        !sqlite3_stmt_readonly(stmt_) && commit_mark::needsOwnTransaction(db_))
        return stepInMarkedTransaction();
    stepped_ = true;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    const AppError e = failureOf(sqliteError(db_, rc), optionalText(sqlite3_sql(stmt_)));
    sqlite3_reset(stmt_);
    stepped_ = false;
    throw e;
}

bool SqlStatement::stepInMarkedTransaction() {
    execSql(db_, QStringLiteral("BEGIN"));
    try {
        while (step()) {
        }
        commit_mark::beforeCommit(db_);
        execSql(db_, QStringLiteral("COMMIT"));
    } catch (...) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    commit_mark::afterCommit(db_);
    return false;
}

void SqlStatement::run() {
    while (step()) {
    }
}

void SqlStatement::reset() {
    sqlite3_reset(stmt_);
    stepped_ = false;
}

int SqlStatement::columnCount() const { return sqlite3_column_count(stmt_); }

QString SqlStatement::columnName(int i) const { return optionalText(sqlite3_column_name(stmt_, i)); }

QString SqlStatement::declaredType(int i) const { return optionalText(sqlite3_column_decltype(stmt_, i)); }

QString SqlStatement::originSchema(int i) const { return optionalText(sqlite3_column_database_name(stmt_, i)); }

QString SqlStatement::originTable(int i) const { return optionalText(sqlite3_column_table_name(stmt_, i)); }

QString SqlStatement::originColumn(int i) const { return optionalText(sqlite3_column_origin_name(stmt_, i)); }

bool SqlStatement::isNull(int i) const { return sqlite3_column_type(stmt_, i) == SQLITE_NULL; }

qint64 SqlStatement::int64(int i) const { return sqlite3_column_int64(stmt_, i); }

double SqlStatement::real(int i) const { return sqlite3_column_double(stmt_, i); }

QString SqlStatement::text(int i) const {
    const unsigned char* t = sqlite3_column_text(stmt_, i);
    return t ? fromUtf8(t, sqlite3_column_bytes(stmt_, i)) : QString();
}

Variant SqlStatement::value(int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_column_int64(stmt_, i);
        if (n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max()) {
            return Variant::fromLong(qint32(n));
        }
        return Variant::fromDouble(double(n));
    }
    case SQLITE_FLOAT: return Variant::fromDouble(sqlite3_column_double(stmt_, i));
    case SQLITE_TEXT: return Variant(text(i));
    case SQLITE_BLOB: {
        const void* p = sqlite3_column_blob(stmt_, i);
        return Variant(QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(stmt_, i)));
    }
    default: return Variant::null();
    }
}

void execSql(sqlite3* db, const QString& sql) {
    StatementFailure::check(sql);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString text = message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(message);
        throw failureOf(sqliteError(sqlite3_extended_errcode(db), text), sql);
    }
}

Variant queryScalar(sqlite3* db, const QString& sql, const QList<Variant>& args) {
    SqlStatement st(db, sql);
    st.bindAll(args);
    return st.step() ? st.value(0) : Variant::null();
}

}  // namespace kl::db
