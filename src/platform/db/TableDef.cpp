#include "platform/db/TableDef.h"

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/PropertySupport.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetOpen.h"
#include "platform/db/SchemaEditor.h"
#include "platform/db/SchemaSql.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/TranslationCache.h"
#include "platform/db/ValueRules.h"

namespace kl {

using db::TableInfo;

TableDef::TableDef(const QString& name) : name_(name) {}

const TableInfo& TableDef::bound() const {
    const TableInfo* t = core_->isOpen() ? core_->catalog().tableById(id_) : nullptr;
    if (!t) raiseDbError(dberr::ObjectInvalid);
    return *t;
}

void TableDef::bind(std::shared_ptr<db::DbCore> core, qint64 tableId) {
    core_ = std::move(core);
    id_ = tableId;
}

void TableDef::change(const std::function<void(TableInfo&)>& edit) { db::SchemaEditor(*core_).changeTable(id_, edit); }

QString TableDef::name() const { return core_ ? bound().name : name_; }

void TableDef::setName(const QString& name) {
    if (core_ && name != bound().name)
        db::SchemaEditor(*core_).renameTable(id_, name);
    else
        name_ = name;
}

int TableDef::attributes() const { return core_ ? bound().attributes : attributes_; }

void TableDef::setAttributes(int attributes) {
    if (core_)
        change([attributes](TableInfo& t) { t.attributes = attributes; });
    else
        attributes_ = attributes;
}

QString TableDef::validationRule() const { return core_ ? bound().validationRule : validationRule_; }

void TableDef::setValidationRule(const QString& rule) {
    if (core_)
        change([rule](TableInfo& t) { t.validationRule = rule; });
    else
        validationRule_ = rule;
}

QString TableDef::validationText() const { return core_ ? bound().validationText : validationText_; }

void TableDef::setValidationText(const QString& text) {
    if (core_)
        change([text](TableInfo& t) { t.validationText = text; });
    else
        validationText_ = text;
}

Variant TableDef::dateCreated() const { return core_ ? Variant::fromDateSerial(bound().created) : Variant::null(); }

Variant TableDef::lastUpdated() const { return core_ ? Variant::fromDateSerial(bound().updated) : Variant::null(); }

int TableDef::recordCount() const {
    if (!core_) return 0;
    const db::StatementKey count(QStringLiteral("SELECT count(*) FROM ") +
                                 db::qualified(QStringLiteral("main"), bound().name));
    return int(core_->translations().layerStatements().scalar(core_->handle(), count).integerValue());
}

std::shared_ptr<Field> TableDef::createField(const QString& name, int type, int size) {
    return std::make_shared<Field>(name, type, size);
}

std::shared_ptr<Index> TableDef::createIndex(const QString& name) { return std::make_shared<Index>(name); }

QStringList TableDef::fieldNames() {
    QStringList names;
    if (!core_) {
        for (const auto& f : fields_) names << f->name();
        return names;
    }
    for (const auto& info : bound().fields) names << info.name;
    return names;
}

Fields TableDef::fields() {
    auto self = shared_from_this();
    if (!core_) {
        return Fields([self] { return self->fields_; },
                      [self](const std::shared_ptr<Field>& f) {
                          for (const auto& existing : self->fields_) {
                              if (db::sameName(existing->name(), f->name()))
                                  raiseDbError(dberr::DuplicateFieldName, f->name());
                          }
                          self->fields_ << f;
                      },
                      [self](const QString& name) {
                          self->fields_.removeIf(
                              [&](const std::shared_ptr<Field>& f) { return db::sameName(f->name(), name); });
                      });
    }
    const auto load = [self] {
        QList<std::shared_ptr<Field>> items;
        for (const auto& info : self->bound().fields) {
            auto f = std::make_shared<Field>();
            f->bindToTable(self->core_, self->id_, info.id);
            items << f;
        }
        return items;
    };
    return Fields(
        load,
        [self](const std::shared_ptr<Field>& f) {
            if (f->isBound()) raiseDbError(dberr::InvalidOperation);
            const qint64 fieldId = db::SchemaEditor(*self->core_).appendField(self->id_, f->info(), f->ordinalGiven());
            f->bindToTable(self->core_, self->id_, fieldId);
        },
        [self](const QString& name) { db::SchemaEditor(*self->core_).deleteField(self->id_, name); });
}

Indexes TableDef::indexes() {
    auto self = shared_from_this();
    if (!core_) {
        return Indexes([self] { return self->indexes_; },
                       [self](const std::shared_ptr<Index>& ix) { self->indexes_ << ix; },
                       [self](const QString& name) {
                           self->indexes_.removeIf(
                               [&](const std::shared_ptr<Index>& ix) { return db::sameName(ix->name(), name); });
                       });
    }
    const auto load = [self] {
        QList<std::shared_ptr<Index>> items;
        for (const auto& info : self->bound().indexes) {
            auto ix = std::make_shared<Index>();
            ix->bindToTable(self->core_, self->id_, info.id);
            items << ix;
        }
        return items;
    };
    return Indexes(
        load,
        [self](const std::shared_ptr<Index>& ix) {
            const qint64 indexId = db::SchemaEditor(*self->core_).appendIndex(self->id_, ix->info());
            ix->bindToTable(self->core_, self->id_, indexId);
        },
        [self](const QString& name) { db::SchemaEditor(*self->core_).deleteIndex(self->id_, name); });
}

void TableDef::createIn(const std::shared_ptr<db::DbCore>& core) {
    if (core_) raiseDbError(dberr::TableExists, name());
    TableInfo table;
    table.name = name_;
    table.attributes = attributes_;
    table.validationRule = validationRule_;
    table.validationText = validationText_;
    for (int i = 0; i < fields_.size(); ++i) {
        db::FieldInfo f = fields_[i]->info();
        if (!fields_[i]->ordinalGiven()) f.ordinal = i;
        table.fields << f;
    }
    for (const auto& ix : indexes_) table.indexes << ix->info();
    const qint64 id = db::SchemaEditor(*core).createTable(table);
    bind(core, id);
    const TableInfo& created = bound();
    for (const auto& f : fields_) {
        if (const db::FieldInfo* info = created.field(f->name())) f->bindToTable(core, id, info->id);
    }
    for (const auto& ix : indexes_) {
        const int at = created.indexIndex(ix->name());
        if (at >= 0) ix->bindToTable(core, id, created.indexes[at].id);
    }
}

std::unique_ptr<Recordset> TableDef::openRecordset(RecordsetType type, int options) {
    if (!core_) raiseDbError(dberr::InvalidOperation);
    return db::openRecordsetOn(core_, bound().name, type, options);
}

Properties TableDef::properties() {
    using P = Property;
    auto self = shared_from_this();
    QList<std::shared_ptr<Property>> own{
        P::builtIn(
            "Name", dbType::Text, [self] { return Variant(self->name()); },
            [self](const Variant& v) { self->setName(db::textForField(v)); }),
        P::builtIn("Updatable", dbType::Boolean, [] { return Variant(true); }),
        P::builtIn("DateCreated", dbType::Date, [self] { return self->dateCreated(); }),
        P::builtIn("LastUpdated", dbType::Date, [self] { return self->lastUpdated(); }),
        P::builtIn("Connect", dbType::Text, [] { return Variant(QString()); }),
        P::builtIn(
            "Attributes", dbType::Long, [self] { return Variant(self->attributes()); },
            [self](const Variant& v) { self->setAttributes(int(v.numberValue())); }),
        P::builtIn("SourceTableName", dbType::Text, [] { return Variant(QString()); }),
        P::builtIn("RecordCount", dbType::Long, [self] { return Variant(self->recordCount()); }),
        P::builtIn(
            "ValidationRule", dbType::Text, [self] { return Variant(self->validationRule()); },
            [self](const Variant& v) { self->setValidationRule(db::textForField(v)); }),
        P::builtIn(
            "ValidationText", dbType::Text, [self] { return Variant(self->validationText()); },
            [self](const Variant& v) { self->setValidationText(db::textForField(v)); }),
    };
    return db::makeProperties(core_, {'T', id_}, own);
}

}  // namespace kl
