#pragma once

#include "platform/base/Variant.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Field.h"
#include "platform/db/Index.h"
#include "platform/db/OpenOptions.h"
#include "platform/db/Property.h"
#include "platform/db/QueryDef.h"
#include "platform/db/Recordset.h"
#include "platform/db/Relation.h"
#include "platform/db/TableDef.h"

#include <QString>

#include <memory>

namespace kl {

namespace db {
class DbCore;
}

// Values of named parameters of a statement (PARAMETERS ...), by name.
using Parameters = db::Parameters;

// One open database file. SQL is written in the original engine's dialect
// and translated; the catalogue (tables, fields, indexes, stored queries,
// relations, properties) lives inside the file. Errors are AppError with the
// engine's numbers (DbErrors.h).
//
//   auto db = kl::Database::open(path, kl::OpenOptions::exclusiveWith(pwd));
//   db->execute("DELETE * FROM Corsi WHERE NumPratica = '12'", kl::FailOnError);
//   auto rs = db->openRecordset("SELECT * FROM Corsi", kl::RecordsetType::Snapshot);
//   while (!rs->eof()) { kl::Variant v = rs->field("IdAttivita"); rs->moveNext(); }
//
// Closing the database invalidates every recordset and object taken from it
// (3420 on use).
class Database {
public:
    // 3024 file not found; 3356 / 3045 file in use; 3031 wrong password;
    // 3343 not a database of ours. A file whose writer was killed inside a
    // transaction is first put back to its last committed state (also for a
    // read-only opening); 3051 when that cannot be done because the file or
    // its folder cannot be written.
    static std::shared_ptr<Database> open(const QString& path, const OpenOptions& options = {});
    // Creates a new, empty database file (3204 when the file exists) and
    // opens it.
    static std::shared_ptr<Database> create(const QString& path, const QString& password = QString());
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The file's full path.
    QString name() const { return path_; }
    const OpenOptions& options() const { return options_; }
    void close();
    bool isOpen() const;
    // Whether a transaction of this handle is open (so the file does not yet
    // hold all its changes).
    bool inTransaction() const;
    // Closes and opens the same file again with the same options.
    void reopen();
    // An exclusive opening becomes a shared one in place, its file never let
    // go in between: nobody else can take the file exclusively meanwhile,
    // and others may connect once this process holds it exclusively no
    // more. Its catalogue and statements stay as they are. Nothing for a
    // shared opening; 3420 once closed.
    void share();
    // Lets go of a file that SQL reached through [;database=f].T or IN 'f'
    // (the file stays attached, and locked shared, until then), so that it
    // can be deleted or opened exclusively. Nothing when it is not attached;
    // 3219 inside a transaction.
    void detach(const QString& filePath);

    // Runs an action or DDL statement. Without FailOnError the rows that
    // break a field rule are left out silently; with it the statement
    // changes nothing and the error is raised.
    void execute(const QString& sql, int options = 0, const Parameters& parameters = {});
    int recordsAffected() const { return affected_; }

    // A table or stored query name, or a select.
    std::unique_ptr<Recordset> openRecordset(const QString& source, RecordsetType type = RecordsetType::Default,
                                             int options = 0, const Parameters& parameters = {});

    // Transactions nest; rollback undoes data and catalogue changes.
    void beginTrans();
    void commitTrans();
    void rollback();

    TableDefs tableDefs();
    QueryDefs queryDefs();
    Relations relations();
    // The names of the tables and of the stored queries, in their
    // collections' order, without making their objects.
    QStringList tableNames();
    QStringList queryNames();
    // The table or stored query of that name (letter case ignored), as the
    // collection gives it by name, without making the others; 3265 when
    // there is none.
    std::shared_ptr<TableDef> tableDef(const QString& name);
    std::shared_ptr<QueryDef> queryDef(const QString& name);
    Properties properties();
    std::shared_ptr<TableDef> createTableDef(const QString& name = QString());
    // With a name the query is stored at once; without, it is temporary.
    std::shared_ptr<QueryDef> createQueryDef(const QString& name = QString(), const QString& sql = QString());
    std::shared_ptr<Relation> createRelation(const QString& name = QString(), const QString& table = QString(),
                                             const QString& foreignTable = QString(), int attributes = 0);
    static std::shared_ptr<Property> createProperty(const QString& name, int type, const Variant& value);

    // Changes the password kept in the file (3031 when the old one is wrong).
    void newPassword(const QString& oldPassword, const QString& newPassword);

    // The layer's own use.
    const std::shared_ptr<db::DbCore>& core() const;

private:
    Database(std::shared_ptr<db::DbCore> core, QString path, OpenOptions options);

    std::shared_ptr<db::DbCore> core_;
    QString path_;
    OpenOptions options_;
    int affected_ = 0;
};

}  // namespace kl
