#include "platform/db/Database.h"

#include "platform/db/DbCore.h"
#include "platform/db/StatementFailure.h"
#include "platform/db/DbErrors.h"
#include "platform/db/PropertySupport.h"
#include "platform/db/RecordsetOpen.h"
#include "platform/db/SchemaEditor.h"
#include "platform/db/SqlRunner.h"

namespace kl {

Database::Database(std::shared_ptr<db::DbCore> core, QString path, OpenOptions options)
    : core_(std::move(core)), path_(std::move(path)), options_(std::move(options)) {}

Database::~Database() { close(); }

std::shared_ptr<Database> Database::open(const QString& path, const OpenOptions& options) {
    auto core = db::DbCore::open(path, options);
    const QString full = core->path();
    return std::shared_ptr<Database>(new Database(std::move(core), full, options));
}

std::shared_ptr<Database> Database::create(const QString& path, const QString& password) {
    auto core = db::DbCore::create(path, password);
    const QString full = core->path();
    OpenOptions options;
    options.password = password;
    return std::shared_ptr<Database>(new Database(std::move(core), full, options));
}

const std::shared_ptr<db::DbCore>& Database::core() const {
    core_->handle();
    return core_;
}

void Database::close() {
    if (core_) core_->close();
}

bool Database::isOpen() const { return core_ && core_->isOpen(); }

bool Database::inTransaction() const { return isOpen() && core_->transactionDepth() > 0; }

void Database::reopen() {
    close();
    // The file's catalogue is read again only when the file changed since.
    core_ = db::DbCore::open(path_, options_, core_ ? core_->keptCatalogue() : nullptr);
}

void Database::detach(const QString& filePath) { core()->detach(filePath); }

void Database::execute(const QString& sql, int options, const Parameters& parameters) {
    affected_ = 0;
    db::StatementFailure::checkProgram(sql);
    affected_ = db::SqlRunner(*core()).execute(sql, options, parameters);
}

std::unique_ptr<Recordset> Database::openRecordset(const QString& source, RecordsetType type, int options,
                                                   const Parameters& parameters) {
    return db::openRecordsetOn(core(), source, type, options, parameters);
}

void Database::beginTrans() { core()->beginTrans(); }
void Database::commitTrans() { core()->commitTrans(); }
void Database::rollback() { core()->rollback(); }

TableDefs Database::tableDefs() {
    const auto core = this->core();
    const auto load = [core] {
        QList<std::shared_ptr<TableDef>> items;
        for (const auto& t : core->catalog().tables) {
            auto td = std::make_shared<TableDef>();
            td->bind(core, t.id);
            items << td;
        }
        return items;
    };
    return TableDefs(
        load, [core](const std::shared_ptr<TableDef>& td) { td->createIn(core); },
        [core](const QString& name) { db::SchemaEditor(*core).dropTable(name); });
}

QStringList Database::tableNames() {
    QStringList names;
    for (const auto& t : core()->catalog().tables) names << t.name;
    return names;
}

QStringList Database::queryNames() {
    QStringList names;
    for (const auto& q : core()->catalog().queries) names << q.name;
    return names;
}

std::shared_ptr<TableDef> Database::tableDef(const QString& name) {
    const auto core = this->core();
    for (const auto& t : core->catalog().tables) {
        if (t.name.compare(name, Qt::CaseInsensitive) != 0) continue;
        auto td = std::make_shared<TableDef>();
        td->bind(core, t.id);
        return td;
    }
    raiseDbError(dberr::ItemNotFound);
}

std::shared_ptr<QueryDef> Database::queryDef(const QString& name) {
    const auto core = this->core();
    for (const auto& q : core->catalog().queries) {
        if (q.name.compare(name, Qt::CaseInsensitive) != 0) continue;
        auto qd = std::make_shared<QueryDef>(core, q.name, q.sql);
        qd->bind(q.id);
        return qd;
    }
    raiseDbError(dberr::ItemNotFound);
}

QueryDefs Database::queryDefs() {
    const auto core = this->core();
    const auto load = [core] {
        QList<std::shared_ptr<QueryDef>> items;
        for (const auto& q : core->catalog().queries) {
            auto qd = std::make_shared<QueryDef>(core, q.name, q.sql);
            qd->bind(q.id);
            items << qd;
        }
        return items;
    };
    return QueryDefs(
        load,
        [core](const std::shared_ptr<QueryDef>& qd) {
            if (qd->isStored()) raiseDbError(dberr::ObjectExists, qd->name());
            if (qd->name().isEmpty()) raiseDbError(dberr::InvalidArgument);
            qd->bind(db::SchemaEditor(*core).createQuery(qd->name(), qd->sql()));
        },
        [core](const QString& name) { db::SchemaEditor(*core).dropQuery(name); });
}

Relations Database::relations() {
    const auto core = this->core();
    const auto load = [core] {
        QList<std::shared_ptr<Relation>> items;
        for (const auto& r : core->catalog().relations) {
            auto rel = std::make_shared<Relation>();
            rel->bind(core, r.id);
            items << rel;
        }
        return items;
    };
    return Relations(
        load,
        [core](const std::shared_ptr<Relation>& rel) {
            rel->bind(core, db::SchemaEditor(*core).createRelation(rel->info()));
        },
        [core](const QString& name) { db::SchemaEditor(*core).dropRelation(name); });
}

Properties Database::properties() {
    const auto core = this->core();
    const QString path = path_;
    QList<std::shared_ptr<Property>> own{
        Property::builtIn("Name", dbType::Text, [path] { return Variant(path); }),
        Property::builtIn("Connect", dbType::Text, [] { return Variant(QString()); }),
        Property::builtIn("Transactions", dbType::Boolean, [] { return Variant(true); }),
        Property::builtIn("Updatable", dbType::Boolean, [core] { return Variant(!core->options().readOnly); }),
        Property::builtIn("Version", dbType::Text, [] { return Variant(QStringLiteral("4.0")); }),
    };
    return db::makeProperties(core, {'D', 0}, own);
}

std::shared_ptr<TableDef> Database::createTableDef(const QString& name) {
    core();
    return std::make_shared<TableDef>(name);
}

std::shared_ptr<QueryDef> Database::createQueryDef(const QString& name, const QString& sql) {
    auto qd = std::make_shared<QueryDef>(core(), name, sql);
    if (!name.isEmpty()) qd->bind(db::SchemaEditor(*core_).createQuery(name, sql));
    return qd;
}

std::shared_ptr<Relation> Database::createRelation(const QString& name, const QString& table,
                                                   const QString& foreignTable, int attributes) {
    core();
    return std::make_shared<Relation>(name, table, foreignTable, attributes);
}

std::shared_ptr<Property> Database::createProperty(const QString& name, int type, const Variant& value) {
    return std::make_shared<Property>(name, type, value);
}

void Database::newPassword(const QString& oldPassword, const QString& newPassword) {
    core()->changePassword(oldPassword, newPassword);
    options_.password = newPassword;
}

}  // namespace kl
