#pragma once

#include "platform/db/CatalogModel.h"
#include "platform/jetsql/JetSql.h"

#include <QHash>

#include <optional>

namespace kl::db {

class DbCore;

// What the dialect translator asks about the database: the columns of a
// table or stored query, whether a name exists, the types of columns, and
// the attaching of other files. Also answers the layer's own questions about
// the origin of a result column. One instance serves one statement: the
// catalogues of attached files are read once per instance.
class JetSchema : public jet::SchemaLookup {
public:
    explicit JetSchema(DbCore& core) : core_(core) {}

    QStringList columnsOf(const QString& tableOrQuery) const override;
    bool exists(const QString& tableOrQuery) const override;
    QString attach(const QString& filePath) override;
    QString columnType(const QString& tableOrQuery, const QString& column) const override;
    // The original text of a stored query, so the translator can tell which
    // table each of its columns comes from; empty for tables and unknown names.
    QString storedQueryText(const QString& query) const override;
    // Kept by the connection (DbCore::translatorLearnt), unless the statement
    // read another file, whose queries may change without this connection
    // knowing.
    std::shared_ptr<const void> learnt(const QString& key) const override;
    void learn(const QString& key, std::shared_ptr<const void> what) const override;

    // The catalogue of a schema ("main" or an attached alias); null when the
    // file has none.
    const Catalog* catalogOf(const QString& schema) const;
    std::optional<FieldInfo> fieldOf(const QString& schema, const QString& table, const QString& column) const;
    // The output column names of a view; empty when it does not exist.
    QStringList viewColumns(const QString& schema, const QString& view) const;
    // Whether anything was asked of another file (attached or to attach):
    // what was learnt may change without this connection knowing.
    bool readOtherFiles() const { return readOtherFiles_; }

private:
    // "alias.Name" → {alias, Name}; a plain name → {"main", name}.
    QPair<QString, QString> split(const QString& name) const;
    // Catalog::table, the last table found in this file's catalogue
    // remembered: a statement asks for the columns of its few tables one by
    // one.
    const TableInfo* tableIn(const Catalog* c, const QString& name) const;
    // fieldOf without a copy of the field.
    const FieldInfo* fieldIn(const QString& schema, const QString& table, const QString& column) const;

    DbCore& core_;
    mutable QHash<QString, std::optional<Catalog>> attachedCatalogs_;
    mutable bool readOtherFiles_ = false;
    struct LastTable {
        const Catalog* catalog = nullptr;
        QString name;
        const TableInfo* table = nullptr;
        const TableInfo* tables = nullptr;  // where the catalogue's tables stood
        qsizetype count = 0;
        quint64 generation = 0;
        const QChar* tableName = nullptr;  // the found table's name as it stood: renamed, it is another
    };
    mutable LastTable lastTable_;
};

}  // namespace kl::db
