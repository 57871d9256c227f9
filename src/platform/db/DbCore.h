#pragma once

#include "platform/db/CatalogModel.h"
#include "platform/db/CatalogStore.h"
#include "platform/db/FileLock.h"
#include "platform/db/KeptCatalogue.h"
#include "platform/db/OpenOptions.h"
#include "platform/db/RowChangeLog.h"
#include "platform/db/ViewManager.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <vector>

namespace kl::db {

class FieldRules;
class QueryWordsCache;
class SqlStatement;
class TranslationCache;

// The state of one open database: the SQLite connection, the presence lock,
// the catalogue cache and the bookkeeping that recordsets and catalogue
// objects share. Every handle object (Recordset, TableDef, QueryDef...)
// holds it; after close() each of them reports 3420.
class DbCore {
public:
    // With `kept`, the catalogue a closed connection to the same file left
    // is taken over when the file has stayed as that connection left it;
    // without, what the last connection to close on the file left
    // (leaveCatalogue), on the same condition.
    static std::shared_ptr<DbCore> open(const QString& path, const OpenOptions& options,
                                        const KeptCatalogue* kept = nullptr);
    // Creates the file with an empty catalogue and opens it.
    static std::shared_ptr<DbCore> create(const QString& path, const QString& password);
    ~DbCore();
    DbCore(const DbCore&) = delete;
    DbCore& operator=(const DbCore&) = delete;

    void close();
    bool isOpen() const { return db_ != nullptr; }
    // An exclusive opening turned into a shared one without letting go of
    // the file (FileLock::share).
    void share();
    // What the last close left for a reopening (KeptCatalogue), if anything.
    const KeptCatalogue* keptCatalogue() const { return kept_ ? &*kept_ : nullptr; }
    // The connection; throws 3420 once closed.
    sqlite3* handle() const {
        if (!db_) [[unlikely]]
            raiseClosed();
        return db_;
    }
    const QString& path() const { return path_; }
    const OpenOptions& options() const { return options_; }

    Catalog& catalog() { return catalog_; }
    const Catalog& catalog() const { return catalog_; }
    CatalogStore store(const QString& schema = QStringLiteral("main")) const;
    void reloadCatalog();
    void changePassword(const QString& oldPassword, const QString& newPassword);

    // Transactions of the program, nested as savepoints.
    void beginTrans();
    void commitTrans();
    void rollback();
    int transactionDepth() const { return transactionDepth_; }
    // True when the last transaction was ended by SQLite itself (no room on
    // the disk, a failed write) rather than by a commit or a rollback: its
    // changes are gone, as a rollback would have left them.
    bool transactionEndedBySqlite() const { return endedBySqlite_; }
    // True while the program's transaction is open but SQLite has already
    // ended it (a statement met a full disk): nothing of it is left to
    // commit.
    bool transactionGone() const { return transactionDepth_ > 0 && db_ && sqlite3_get_autocommit(db_); }
    // Raises what ended the transaction SQLite ended itself: the failure of
    // the statement that made it end it (3026 on a full disk), else 3034.
    [[noreturn]] void raiseTransactionEnded() const;

    // Change stamps: localStamp() moves whenever this connection changes data
    // or the schema, dataVersion() when another connection committed. A file
    // held exclusively by this handle alone cannot be changed by another
    // connection: its version is then not asked of SQLite again. Both are
    // asked at every move and read of a dynaset's row, so the answers that
    // need no statement are given here.
    Q_ALWAYS_INLINE quint64 localStamp() const { return ownChanges_ + quint64(sqlite3_total_changes64(handle())); }
    quint64 dataVersion() {
        if (versionKnown_ && heldAlone_ && db_ && FileLock::openingsEpoch() == versionEpoch_) return knownVersion_;
        return askDataVersion();
    }

    // Moves at every change of the catalogue, attachment or rollback: what
    // was translated or prepared against the schema before is to be redone.
    quint64 schemaGeneration() const { return schemaGeneration_; }
    // Translations of the dialect, kept while the schema stands.
    TranslationCache& translations() { return *translations_; }
    // The words of stored queries' texts, for finding the queries that name
    // a table or query.
    QueryWordsCache& queryWords() { return *queryWords_; }
    // A change of the catalogue made by the SchemaEditor, which tells the
    // views that changed itself (viewChanged).
    void noteChange() {
        ++ownChanges_;
        catalogueAsRead_ = false;
        catalogueChanged();
    }
    // Anything else that changes what statements see (a rollback, an
    // attached file): everything kept of the schema is forgotten.
    void schemaChanged();

    // Other database files reached by SQL ([;database=f].T, IN 'f').
    QString attach(const QString& filePath);
    // Lets go of an attached file and of its lock; nothing when it is not
    // attached. Refused inside a transaction (3219).
    void detach(const QString& filePath);
    bool isAttachedAlias(const QString& alias) const;
    bool attachesFiles() const { return !attachedByPath_.isEmpty(); }
    QString attachedPath(const QString& alias) const;

    // The field rules that SQL statements of the program write through,
    // known while the catalogue stands.
    FieldRules& fieldRules() { return *fieldRules_; }
    // The rows this connection changed, for recordsets that follow them.
    RowChangeLog& changes() { return changes_; }

    // The field names of a table of this file, in order, kept while the
    // catalogue stands.
    QStringList fieldNamesOf(const TableInfo& table) {
        const auto it = fieldNames_.constFind(table.id);
        if (it != fieldNames_.constEnd()) return it.value();
        return fieldNames_.insert(table.id, table.fieldNames()).value();
    }

    // Inside a transaction the views of the stored queries that name what a
    // catalogue change changed are made again once, when the transaction's
    // changes are done: before anything reads a view (SQL is translated, a
    // select prepared again) or the outermost transaction commits. A
    // rollback to no transaction forgets them, with the changes.
    void deferViewRefresh(const QList<ViewManager::Change>& changes);
    void refreshDeferredViews();

    // The output columns of the views of this file, as SQLite gives them
    // (names, origins, declared types), kept until a view or the schema
    // changes.
    struct ViewColumn {
        QString name, originSchema, originTable, originColumn, declaredType;
    };
    std::optional<QList<ViewColumn>> viewColumns(const QString& view);
    void viewsChanged() {
        viewColumns_.clear();
        translatorLearnt_.clear();
    }
    // The view of a stored query was made again or dropped: what was kept of
    // it, and of the queries that read it, directly or not, is forgotten.
    void viewChanged(const QString& name);
    // What translations learnt of the stored queries (JetSchema::learn),
    // kept while the catalogue and the views stand and no other connection
    // committed.
    QHash<QString, std::shared_ptr<const void>>& translatorLearnt() {
        if (const quint64 version = dataVersion(); version != learntVersion_) {
            translatorLearnt_.clear();
            learntVersion_ = version;
        }
        return translatorLearnt_;
    }

private:
    DbCore();
    [[noreturn]] static void raiseClosed();
    quint64 askDataVersion();
    void catalogueChanged();
    void openConnection(bool readOnly);
    void configure();
    // Another program holds the file locked past the busy timeout: told as
    // the file in use (3356 for an exclusive opening, 3045 for a shared one).
    [[noreturn]] void raiseInUse() const;
    // The catalogue as the file holds it now (read, or taken over from
    // `kept` when the file is still the one it was kept from).
    void readCatalogue(const KeptCatalogue* kept = nullptr);
    // The file's identity (fileIdentity()) to leave the catalogue under at
    // the close, taken with the check that the catalogue in memory is the
    // file's as committed (no other connection's commit since it was read)
    // in one read transaction; empty when it is not, or when the file is
    // being written by another connection.
    QByteArray identityToLeave();
    quint64 versionNow();
    // Runs the statement that opens (`opening`) or ends the transaction of
    // depth `level` (0: BEGIN and COMMIT, else a savepoint's), prepared once
    // per connection: a job that gives each row a transaction of its own
    // runs them once per row.
    void runTransactionStatement(bool opening, int level);

    sqlite3* db_ = nullptr;
    QString path_;
    OpenOptions options_;
    FileLock lock_;
    Catalog catalog_;
    bool catalogueAsRead_ = false;
    quint64 versionAtRead_ = 0;
    std::optional<KeptCatalogue> kept_;
    int transactionDepth_ = 0;
    bool endedBySqlite_ = false;
    struct KeptStatement {
        QString sql;
        std::unique_ptr<SqlStatement> statement;
    };
    struct TransactionStatements {
        KeptStatement open, end;
    };
    std::vector<TransactionStatements> transactionStatements_;
    quint64 ownChanges_ = 0;
    std::unique_ptr<SqlStatement> dataVersion_;
    quint64 knownVersion_ = 0;
    quint64 versionEpoch_ = 0;
    bool versionKnown_ = false;
    bool heldAlone_ = false;
    quint64 schemaGeneration_ = 0;
    std::unique_ptr<TranslationCache> translations_;
    std::unique_ptr<QueryWordsCache> queryWords_;
    QHash<QString, QString> attachedByPath_;     // canonical path → alias
    std::map<QString, FileLock> attachedLocks_;  // canonical path → its lock
    int attachCount_ = 0;                        // aliases are never reused
    std::unique_ptr<FieldRules> fieldRules_;
    RowChangeLog changes_;
    QList<ViewManager::Change> deferredViews_;
    QHash<qint64, QStringList> fieldNames_;
    QHash<QString, QList<ViewColumn>> viewColumns_;  // by lower-case name
    QHash<QString, std::shared_ptr<const void>> translatorLearnt_;
    quint64 learntVersion_ = 0;
};

// A savepoint around one change of the schema or data: released by commit(),
// rolled back when it goes out of scope uncommitted.
class Savepoint {
public:
    explicit Savepoint(DbCore& core);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    void commit();

private:
    DbCore& core_;
    QString name_;
    bool done_ = false;
    bool outermost_ = false;  // begun outside any transaction: its release commits
};

// Now, as a date serial (catalogue time stamps).
double nowSerial();

}  // namespace kl::db
