#pragma once

#include "platform/db/StatementShapes.h"
#include "platform/jetsql/JetSql.h"

#include <QHash>
#include <QString>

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
    }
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
    QHash<QString, jet::Translation> kept_;
    ShapeCache shapes_;
    quint64 version_ = 0;
};

}  // namespace kl::db
