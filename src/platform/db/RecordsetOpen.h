#pragma once

#include "platform/db/DbConstants.h"
#include "platform/db/SqlRunner.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

namespace kl {
class Recordset;
}

namespace kl::db {

class DbCore;

// Opens a recordset on a source: a table name, a stored query name or a
// select in the dialect. The default kind is Table for a local table and
// Dynaset otherwise; a Table recordset on anything but a local table, or any
// recordset on an action statement, is 3219.
std::unique_ptr<Recordset> openRecordsetOn(const std::shared_ptr<DbCore>& core, const QString& source,
                                           RecordsetType type, int options, const Parameters& parameters = {});

// Whether a source is written as one name: bracketed, or without blanks
// (ASCII spaces, tabs and line, page and vertical tab breaks). A name that
// is no table or stored query is then 3078 rather than a statement.
bool isBareName(QStringView source);

// Selects that a program builds in loops with values in their text
// ("SELECT FineCorso FROM Corsi WHERE IdAttivita=12", then ...=13) share a
// shape (StatementShapes.h). Once a shape has been seen twice and proven on
// two translations with stand-in values, a select of it is translated by
// putting its own literals back into the shape's translation: the SQL that
// SQLite prepares is the translator's, without the translator run again.
// Kept per connection while the schema stands, as the translations are.
class SelectShapes {
public:
    struct Entry {
        int seen = 0;
        bool refused = false;
        // The translation with literal i as the parameter ?(first + i).
        std::optional<jet::Translation> made;
        int first = 1;
        // Per literal: whether the translation holds it.
        QList<bool> used;
        // For selects read through once (snapshots): the translation
        // prepared once, the literals bound as values. Kept only when its
        // columns are those of the select's own statement.
        std::shared_ptr<SqlStatement> statement;
        bool unprepared = false;
    };
    // The entry of a shape, made when first asked for.
    Entry& entry(const QString& key);
    Entry* find(const QString& key);
    void clear() { entries_.clear(); }
    // Another connection's commit may have changed the schema.
    void checkVersion(quint64 version) {
        if (version == version_) return;
        clear();
        version_ = version;
    }

private:
    // A program that builds many different selects starts again when full.
    static constexpr qsizetype kMaxKept = 256;
    QHash<QString, Entry> entries_;
    quint64 version_ = 0;
};

// Opens a recordset on a translated select (a stored query with parameters).
std::unique_ptr<Recordset> openTranslated(const std::shared_ptr<DbCore>& core, const jet::Translation& t,
                                          RecordsetType type, int options, const Parameters& parameters);

}  // namespace kl::db
