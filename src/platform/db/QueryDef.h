#pragma once

#include "platform/db/DbConstants.h"
#include "platform/db/Field.h"
#include "platform/db/Property.h"
#include "platform/db/SqlRunner.h"

#include <QString>

#include <memory>

namespace kl {

class Recordset;

namespace db {
class DbCore;
}

// Query types as the engine reports them.
namespace queryType {
constexpr int Select = 0;
constexpr int Delete = 32;
constexpr int Update = 48;
constexpr int Append = 64;
constexpr int MakeTable = 80;
constexpr int Ddl = 96;
}  // namespace queryType

// A stored query: a name and its original SQL text, kept in the file's
// catalogue and run as a view of its translation. A query made without a
// name is temporary: it runs on its database but is not stored until named
// and appended. Parameters declared by the text (PARAMETERS ...) are given
// with setParameter before openRecordset or execute.
class QueryDef : public std::enable_shared_from_this<QueryDef> {
public:
    QueryDef(std::shared_ptr<db::DbCore> core, const QString& name, const QString& sql);

    QString name() const;
    void setName(const QString& name);
    QString sql() const;
    void setSql(const QString& sql);
    int type() const;
    bool isStored() const { return id_ != 0; }

    QStringList parameterNames() const;
    void setParameter(const QString& name, const Variant& value);
    Variant parameter(const QString& name) const;

    std::unique_ptr<Recordset> openRecordset(RecordsetType type = RecordsetType::Dynaset, int options = 0);
    void execute(int options = 0);
    int recordsAffected() const { return affected_; }

    // The query's output columns (name, type, size), in order.
    Fields fields();
    // The names of those columns alone, without preparing the query again
    // while the schema stands.
    QStringList outputNames();
    Properties properties();

    // The layer's own use.
    void bind(qint64 queryId);
    qint64 id() const { return id_; }

private:
    const db::QueryInfo& stored() const;
    jet::Translation translation() const;

    std::shared_ptr<db::DbCore> core_;
    qint64 id_ = 0;
    QString name_;
    QString sql_;
    db::Parameters parameters_;
    int affected_ = 0;
};

using QueryDefs = Collection<QueryDef>;

}  // namespace kl
