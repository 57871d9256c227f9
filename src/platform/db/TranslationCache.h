#pragma once

#include "platform/db/SqlStatement.h"
#include "platform/db/StatementShapes.h"
#include "platform/jetsql/JetSql.h"

#include <QHash>
#include <QString>

#include <unordered_map>

namespace kl::db {

// Translations of statements of the dialect by their text, on one
// connection. A translation depends on the catalogue: the owner clears the
// cache at every change of the schema, attachment or reopening. Only
// selects and row-changing statements are kept (DDL changes the schema
// anyway), and never one that read another file's catalogue, which other
// processes may change.
class TranslationCache {
public:
    const jet::Translation* find(const QString& jetSql) const;
    void keep(const QString& jetSql, const jet::Translation& t);
    void clear() {
        kept_.clear();
        shapes_.clear();
        selects_.clear();
    }
    // Prepared selects by their SQLite text, kept from one opening of a
    // recordset to the next of the same text: a recordset reads its rows when
    // it opens and gives its statement back (reset), so
    // that a query run row after row with bound values is parsed once.
    // takeSelect prepares the text when none is kept (or while a failure is
    // injected, StatementFailure.h). Cleared with the translations, so that
    // none outlives the catalogue, an attachment or the connection.
    SqlStatement takeSelect(sqlite3* db, const QString& sql);
    void giveBack(const QString& sql, SqlStatement st);
    // The shapes of statements run on the connection (StatementShapes.h).
    ShapeCache& shapes() { return shapes_; }
    // Another connection's commit may have changed the schema (a stored
    // query made again in a shared file): the cache starts again when the
    // file's version moved.
    void checkVersion(quint64 version) {
        if (version == version_) return;
        clear();
        version_ = version;
    }

    static bool worthKeeping(const jet::Translation& t);

private:
    static constexpr qsizetype kMaxKept = 512;
    static constexpr qsizetype kMaxSelects = 128;
    std::unordered_map<QString, SqlStatement> selects_;
    QHash<QString, jet::Translation> kept_;
    ShapeCache shapes_;
    quint64 version_ = 0;
};

}  // namespace kl::db
