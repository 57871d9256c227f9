#include "platform/db/QueryDef.h"

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/JetSchema.h"
#include "platform/db/PropertySupport.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetOpen.h"
#include "platform/db/SchemaEditor.h"
#include "platform/db/ValueRules.h"

namespace kl {

QueryDef::QueryDef(std::shared_ptr<db::DbCore> core, const QString& name, const QString& sql)
    : core_(std::move(core)), name_(name), sql_(sql) {}

const db::QueryInfo& QueryDef::stored() const {
    const db::QueryInfo* q = core_->isOpen() ? core_->catalog().queryById(id_) : nullptr;
    if (!q) raiseDbError(dberr::ObjectInvalid);
    return *q;
}

void QueryDef::bind(qint64 queryId) { id_ = queryId; }

QString QueryDef::name() const { return id_ ? stored().name : name_; }

void QueryDef::setName(const QString& name) {
    if (id_ && name != stored().name) db::SchemaEditor(*core_).renameQuery(id_, name);
    name_ = name;
}

QString QueryDef::sql() const { return id_ ? stored().sql : sql_; }

void QueryDef::setSql(const QString& sql) {
    if (id_ && sql != stored().sql) db::SchemaEditor(*core_).setQuerySql(id_, sql);
    sql_ = sql;
}

jet::Translation QueryDef::translation() const { return db::SqlRunner(*core_).translate(sql()); }

int QueryDef::type() const {
    try {
        switch (translation().kind) {
        case jet::StatementKind::Select: return queryType::Select;
        case jet::StatementKind::Delete: return queryType::Delete;
        case jet::StatementKind::Update: return queryType::Update;
        case jet::StatementKind::Insert: return queryType::Append;
        case jet::StatementKind::SelectInto: return queryType::MakeTable;
        default: return queryType::Ddl;
        }
    } catch (const AppError&) {
        return queryType::Select;
    }
}

QStringList QueryDef::parameterNames() const { return translation().parameters; }

void QueryDef::setParameter(const QString& name, const Variant& value) {
    for (auto& [n, v] : parameters_) {
        if (db::sameName(n, name)) {
            v = value;
            return;
        }
    }
    if (!parameterNames().contains(name, Qt::CaseInsensitive)) raiseDbError(dberr::ItemNotFound);
    parameters_ << qMakePair(name, value);
}

Variant QueryDef::parameter(const QString& name) const {
    for (const auto& [n, v] : parameters_) {
        if (db::sameName(n, name)) return v;
    }
    if (!parameterNames().contains(name, Qt::CaseInsensitive)) raiseDbError(dberr::ItemNotFound);
    return Variant::null();
}

std::unique_ptr<Recordset> QueryDef::openRecordset(RecordsetType type, int options) {
    if (type == RecordsetType::Default) type = RecordsetType::Dynaset;
    const jet::Translation t = translation();
    try {
        return db::openTranslated(core_, t, type, options, parameters_);
    } catch (AppError& e) {
        e.addDetail(db::SqlRunner::writtenLine(sql()));
        throw;
    }
}

void QueryDef::execute(int options) {
    const jet::Translation t = translation();
    try {
        affected_ = db::SqlRunner(*core_).execute(t, options, parameters_);
    } catch (AppError& e) {
        e.addDetail(db::SqlRunner::writtenLine(sql()));
        throw;
    }
}

Fields QueryDef::fields() {
    QList<std::shared_ptr<Field>> items;
    const jet::Translation t = translation();
    if (t.kind == jet::StatementKind::Select) {
        db::SqlStatement st(core_->handle(), t.sql);
        db::JetSchema schema(*core_);
        for (int i = 0; i < st.columnCount(); ++i) {
            int type = 0, size = 0;
            if (auto f = schema.fieldOf(st.originSchema(i), st.originTable(i), st.originColumn(i))) {
                type = f->type;
                size = f->size;
            } else {
                type = db::typeFromDeclared(st.declaredType(i), &size);
            }
            auto field = std::make_shared<Field>(st.columnName(i), type, size);
            field->setReadOnly();
            items << field;
        }
    }
    return Fields::of(items);
}

QStringList QueryDef::outputNames() {
    const jet::Translation t = translation();
    if (t.kind != jet::StatementKind::Select) return {};
    return db::SqlRunner(*core_).columnNames(t.sql);
}

Properties QueryDef::properties() {
    using P = Property;
    auto self = shared_from_this();
    QList<std::shared_ptr<Property>> own{
        P::builtIn(
            "Name", dbType::Text, [self] { return Variant(self->name()); },
            [self](const Variant& v) { self->setName(db::textForField(v)); }),
        P::builtIn("DateCreated", dbType::Date,
                   [self] { return self->id_ ? Variant::fromDateSerial(self->stored().created) : Variant::null(); }),
        P::builtIn("LastUpdated", dbType::Date,
                   [self] { return self->id_ ? Variant::fromDateSerial(self->stored().updated) : Variant::null(); }),
        P::builtIn("Type", dbType::Integer, [self] { return Variant(self->type()); }),
        P::builtIn(
            "SQL", dbType::Memo, [self] { return Variant(self->sql()); },
            [self](const Variant& v) { self->setSql(db::textForField(v)); }),
        P::builtIn("Updatable", dbType::Boolean, [] { return Variant(true); }),
        P::builtIn("Connect", dbType::Text, [] { return Variant(QString()); }),
        P::builtIn("ReturnsRecords", dbType::Boolean, [self] { return Variant(self->type() == queryType::Select); }),
        P::builtIn("RecordsAffected", dbType::Long, [self] { return Variant(self->affected_); }),
    };
    return db::makeProperties(id_ ? core_ : nullptr, {'Q', id_}, own);
}

}  // namespace kl
