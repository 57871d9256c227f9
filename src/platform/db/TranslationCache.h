#pragma once

#include "platform/db/StatementPool.h"
#include "platform/db/StatementShapes.h"
#include "platform/jetsql/JetSql.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace kl::db {

// Translations of statements of the dialect by their text, on one
// connection. A translation depends on the catalogue: the owner clears the
// cache at every change of the schema, attachment or reopening. Only
// selects and row-changing statements are kept (DDL changes the schema
// anyway), and never one that read another file's catalogue, which other
// processes may change.
class TranslationCache {
public:
    // A kept translation, with the key of its SQLite text when it is a
    // select (worked out once, for the pool of selects).
    struct Kept {
        jet::Translation translation;
        StatementKey select;
    };
    const Kept* find(const QString& jetSql) const;
    // The kept entry, or null when the translation is not worth keeping.
    const Kept* keep(const QString& jetSql, const jet::Translation& t);
    void clear() {
        kept_.clear();
        shapes_.clear();
        selects_.clear();
        layerStatements_.clear();
        columnNames_.clear();
    }
    // Prepared selects by their SQLite text, kept from one opening of a
    // recordset to the next of the same text: a recordset reads its rows when
    // it opens and gives its statement back (reset), so that a query run row
    // after row with bound values is parsed once. Cleared with the
    // translations, so that none outlives the catalogue, an attachment or
    // the connection.
    StatementPool& selects() { return selects_; }
    // The statements the layer writes itself: a recordset's INSERT, UPDATE
    // and DELETE of a table through a set of columns, its reads of a row
    // again, and the scalar queries of counters and defaults. Kept apart
    // from the selects, whose texts may hold values and fill their pool:
    // these are few per table. Cleared with the translations.
    StatementPool& layerStatements() { return layerStatements_; }
    // The output column names of selects by their SQLite text, each with
    // the schema version of the file they were read at (SqlRunner::
    // columnNames). Cleared with the translations.
    struct ColumnNames {
        qint64 schemaVersion = 0;
        QStringList names;
    };
    QHash<QString, ColumnNames>& columnNames() { return columnNames_; }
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
    QHash<QString, Kept> kept_;
    StatementPool selects_;
    StatementPool layerStatements_;
    QHash<QString, ColumnNames> columnNames_;
    ShapeCache shapes_;
    quint64 version_ = 0;
};

}  // namespace kl::db
