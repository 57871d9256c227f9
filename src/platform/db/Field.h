#pragma once

#include "platform/base/Variant.h"
#include "platform/db/CatalogModel.h"
#include "platform/db/Property.h"

#include <QString>

#include <memory>

namespace kl {

namespace db {
class DbCore;
}

// A field definition: of a table (name, type code, size, OrdinalPosition,
// Required, AllowZeroLength, DefaultValue...), of an index (name, descending)
// or of a relation (name, ForeignName). A new field (createField) holds its
// own values until it is appended; a field of a table in the file reads the
// catalogue live and changes it at once. Once appended, Type and Size are
// read-only (3219): a field is widened by adding a new one and copying.
class Field : public std::enable_shared_from_this<Field> {
public:
    // A new field; type 0 and size 0 mean "not set".
    explicit Field(const QString& name = QString(), int type = 0, int size = 0);

    QString name() const;
    void setName(const QString& name);
    int type() const;
    void setType(int type);
    // Text: the length; other types: their fixed size.
    int size() const;
    void setSize(int size);
    // Fields are in the order of their OrdinalPosition values; fields with
    // the same value keep the order in which they were added. A new field
    // without one goes after the existing fields.
    int ordinalPosition() const;
    void setOrdinalPosition(int position);
    bool required() const;
    void setRequired(bool required);
    bool allowZeroLength() const;
    void setAllowZeroLength(bool allow);
    // The expression text of the default ("N", "0", "=Date()"); a value
    // given as a number or a Yes/No is written as its text.
    QString defaultValue() const;
    void setDefaultValue(const Variant& value);
    int attributes() const;
    void setAttributes(int attributes);
    QString validationRule() const;
    void setValidationRule(const QString& rule);
    QString validationText() const;
    void setValidationText(const QString& text);
    // Relation fields: the matching field of the foreign table.
    QString foreignName() const;
    void setForeignName(const QString& name);
    // The table the field belongs to ("" for a new field).
    QString sourceTable() const;
    QString sourceField() const { return name(); }

    Properties properties();

    // The layer's own use: the definition as it stands, and binding a new
    // field to the table field it became once appended.
    db::FieldInfo info() const;
    void bindToTable(std::shared_ptr<db::DbCore> core, qint64 tableId, qint64 fieldId);
    void setReadOnly() { readOnly_ = true; }
    bool descending() const { return descending_; }
    bool ordinalGiven() const { return ordinalSet_; }
    bool isBound() const { return core_ != nullptr; }

private:
    const db::FieldInfo& bound() const;
    void change(const std::function<void(db::FieldInfo&)>& edit);
    void requireNew() const;

    db::FieldInfo data_;
    QString foreignName_;
    bool descending_ = false;  // an index field in descending order
    bool typeSet_ = false;
    bool ordinalSet_ = false;
    bool readOnly_ = false;  // a field of an appended index or relation
    std::shared_ptr<db::DbCore> core_;
    qint64 tableId_ = 0;
};

using Fields = Collection<Field>;

}  // namespace kl
