#pragma once

#include "platform/base/Variant.h"
#include "platform/db/DbConstants.h"

#include <QAnyStringView>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace kl {

namespace db {
struct RecordsetState;
}

using Bookmark = qint64;

// The rows of a table, a stored query or a select, in one of three kinds:
//  - Snapshot: the rows as they were when opened; read-only.
//  - Dynaset: the rows chosen when opened, each read again from its table
//    when it becomes current after something changed it; fields that come
//    from a table with a key among the columns can be changed.
//  - Table: a whole table, in its natural order or in the order of an index
//    (setIndex, then seek); rows added or removed by others appear.
// The record count is exact as soon as the recordset is open. Positions go
// from BOF through the rows to EOF; reading or moving past them is 3021.
// Values come back typed as their fields are (Long, Text, Date...; Null).
class Recordset {
public:
    explicit Recordset(std::unique_ptr<db::RecordsetState> state);
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    RecordsetType type() const;
    bool updatable() const;
    void close();
    bool isOpen() const;

    // Navigation.
    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(int rows);
    int recordCount() const;
    // 0-based position of the current row; -1 at BOF/EOF.
    int absolutePosition() const;
    void setAbsolutePosition(int position);
    Bookmark bookmark() const;
    void setBookmark(Bookmark bookmark);
    // The row last added or changed by this recordset.
    Bookmark lastModified() const;
    // Runs the source again and goes to the first row.
    void requery();

    // Fields of the current row (or of the row being edited).
    int fieldCount() const;
    QString fieldName(int index) const;
    int fieldType(int index) const;  // a field type code; 0 for a computed value of no fixed type
    int fieldSize(int index) const;
    // -1 when absent. A name may be qualified ("Corsi.IdAttivita",
    // "Qry.Corsi.IdAttivita") where the column itself is not.
    // Names may be given as QString, "text" or u"text" without a copy.
    int fieldIndex(QAnyStringView name) const;
    Variant field(QAnyStringView name) const;  // 3265 when absent
    Variant field(int index) const;
    // The field when it holds a text of ASCII characters only, as its bytes
    // where the recordset keeps them (valid until the recordset moves or
    // writes): read without making a text of it. None for any other value,
    // and for a field being edited that was already read or set: field()
    // gives those, with the same errors as here.
    std::optional<QByteArrayView> asciiField(int index) const;
    Variant operator[](QAnyStringView name) const { return field(name); }
    // A name written as a literal, "text" or u"text", read row after row:
    // found again without measuring it first. As in a QAnyStringView, the
    // name ends at the array's first NUL.
    template <size_t N>
    Variant field(const char (&name)[N]) const {
        return fieldOfLiteral(name, N);
    }
    template <size_t N>
    Variant field(const char16_t (&name)[N]) const {
        return fieldOfLiteral(name, N);
    }

    // Editing: addNew or edit, setField, then update (or cancelUpdate).
    // Values are converted to the field's type by the layer's fixed rules
    // (6 overflow, 13 type mismatch, 3163 text too long); update checks
    // required fields (3314), zero-length texts (3315), Null keys (3058) and
    // duplicate keys (3022).
    void addNew();
    void edit();
    void setField(QAnyStringView name, const Variant& value);
    void setField(int index, const Variant& value);
    void update();
    void cancelUpdate();
    void deleteRecord();
    EditMode editMode() const;

    // Searches by a criteria in the dialect ("IdAttivita = 12 AND Stato = 'A'").
    void findFirst(const QString& criteria);
    void findLast(const QString& criteria);
    void findNext(const QString& criteria);
    void findPrevious(const QString& criteria);
    bool noMatch() const;

    // Table recordsets: the index that orders the rows and serves seek.
    void setIndex(const QString& indexName);
    QString index() const;
    // comparison is "=", ">=", ">", "<=" or "<"; keys in the index's order
    // (fewer keys than index fields compare the leading fields).
    void seek(const QString& comparison, const QList<Variant>& keys);

private:
    Variant fieldOfLiteral(const char* name, size_t capacity) const;
    Variant fieldOfLiteral(const char16_t* name, size_t capacity) const;

    std::unique_ptr<db::RecordsetState> d;
};

}  // namespace kl
