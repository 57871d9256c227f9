#include "platform/db/DbCore.h"

#include "platform/db/CommitMark.h"

#include "platform/base/Secrets.h"
#include "platform/db/BusyTimeout.h"
#include "platform/db/DbErrors.h"
#include "platform/db/DbFunctions.h"
#include "platform/db/FieldRules.h"
#include "platform/db/InterruptedWrite.h"
#include "platform/db/OpenConnections.h"
#include "platform/db/PasswordHash.h"
#include "platform/db/QueryWords.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/SqliteErrors.h"
#include "platform/db/StatementFailure.h"
#include "platform/db/TranslationCache.h"
#include "platform/jetsql/JetSql.h"

#include "platform/db/SchemaSql.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace kl::db {

namespace {

const QString kPasswordKey = QStringLiteral("password");
const QString kFormatKey = QStringLiteral("format");
constexpr int kFormat = 1;

// SQLite counts every allocation it makes under a process-wide lock unless
// told otherwise before its first use; nothing here reads the counts. Set
// while the program starts, before any connection or thread.
[[maybe_unused]] const bool kAllocationsUncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

QString canonicalPath(const QString& path) {
    const QFileInfo fi(path);
    const QString c = fi.canonicalFilePath();
    return c.isEmpty() ? fi.absoluteFilePath() : c;
}

}  // namespace

double nowSerial() { return Variant::serialFromDateTime(QDateTime::currentDateTime()); }

std::shared_ptr<DbCore> DbCore::open(const QString& path, const OpenOptions& options, const KeptCatalogue* kept) {
    // The password never reaches an error's detail or the log.
    registerSecret(options.password);
    const QFileInfo fi(path);
    if (!fi.exists() || !fi.isFile()) raiseDbError(dberr::FileNotFound, path);
    std::shared_ptr<DbCore> core(new DbCore());
    core->path_ = fi.absoluteFilePath();
    core->options_ = options;
    core->lock_ = FileLock(core->path_, options.exclusive ? LockMode::Exclusive : LockMode::Shared);
    // A writer killed inside a transaction left part of it in the file: put
    // the committed state back first, which a read-only connection cannot.
    recoverInterruptedWrite(core->path_);
    core->openConnection(options.readOnly);
    try {
        const CatalogStore store = core->store();
        if (!store.present()) raiseDbError(dberr::UnrecognizedFormat, core->path_);
        if (!passwordMatches(store.info(kPasswordKey).stringValue(), options.password)) {
            raiseDbError(dberr::InvalidPassword);
        }
        core->dataVersion_ = std::make_unique<SqlStatement>(core->db_, QStringLiteral("PRAGMA data_version"));
        // Without a handle's own, what the last connection to close on the
        // file left.
        std::optional<KeptCatalogue> left;
        if (!kept && (left = catalogueLeftFor(core->path_))) kept = &*left;
        core->readCatalogue(kept);
    } catch (const AppError& e) {
        core->close();
        // Another program's write lock held past the busy timeout.
        if (e.number() == dberr::DatabaseOpenedExclusively) core->raiseInUse();
        throw;
    } catch (...) {
        core->close();
        throw;
    }
    noteConnectionOpened(*core);
    return core;
}

std::shared_ptr<DbCore> DbCore::create(const QString& path, const QString& password) {
    registerSecret(password);
    if (QFileInfo::exists(path)) raiseDbError(dberr::DatabaseExists);
    {
        DbCore maker;
        maker.path_ = QFileInfo(path).absoluteFilePath();
        sqlite3* db = nullptr;
        const int rc = sqlite3_open_v2(QFile::encodeName(maker.path_).constData(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        maker.db_ = db;
        if (rc != SQLITE_OK) {
            sqlite3_close_v2(db);
            maker.db_ = nullptr;
            raiseDbError(dberr::CannotOpenFile, path);
        }
        maker.configure();
        execSql(db, QStringLiteral("BEGIN"));
        const CatalogStore store = maker.store();
        store.create();
        store.setInfo(kFormatKey, Variant(kFormat));
        store.setInfo(kPasswordKey, Variant(hashPassword(password)));
        execSql(db, QStringLiteral("COMMIT"));
        maker.close();
    }
    OpenOptions options;
    options.password = password;
    return open(path, options);
}

DbCore::DbCore()
    : translations_(std::make_unique<TranslationCache>()),
      queryWords_(std::make_unique<QueryWordsCache>()),
      fieldRules_(std::make_unique<FieldRules>(*this)) {}

DbCore::~DbCore() { close(); }

void DbCore::openConnection(bool readOnly) {
    sqlite3* db = nullptr;
    // A connection serves one thread: no per-call locking.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(QFile::encodeName(path_).constData(), &db, flags, nullptr);
    db_ = db;
    if (rc != SQLITE_OK) {
        close();
        raiseDbError(dberr::CannotOpenFile, path_);
    }
    try {
        configure();
    } catch (const AppError& e) {
        close();
        if (e.number() == dberr::DatabaseOpenedExclusively) raiseInUse();
        raiseDbError(dberr::UnrecognizedFormat, path_);
    }
}

void DbCore::raiseInUse() const {
    // As the presence lock tells the same refusal: an exclusive opening
    // finds others on the file, a shared one finds it held.
    raiseDbError(options_.exclusive ? dberr::DatabaseOpenedExclusively : dberr::FileInUse, path_);
}

void DbCore::configure() {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    sqlite3_extended_result_codes(db_, 1);
    // A closed database is one self-contained file: no WAL.
    if (!options_.readOnly) execSql(db_, QStringLiteral("PRAGMA journal_mode=DELETE"));
    // A power cut or a machine crash must not damage the file: with the
    // rollback journal only FULL flushes the journal before the file is
    // written and the file before the journal goes. The flushes are paid per
    // commit, so row-by-row work (loaders, corrections) runs inside one
    // transaction.
    execSql(db_, QStringLiteral("PRAGMA synchronous=FULL"));
    // The page cache holds a whole database of the program's sizes (SQLite's
    // own 2 MB does not: a large load then reads its pages again and again,
    // and spills changed pages into the file before its commit, each spill
    // a sync of the journal). Pages are taken only as they are read.
    execSql(db_, QStringLiteral("PRAGMA cache_size=-65536"));
    // A savepoint keeps the pages it changes in a journal of its own. Once
    // that journal has outgrown SQLite's 64 KB it becomes a temporary file
    // for the rest of the transaction, so that a row-by-row load inside a
    // long transaction writes each page a row touches to that file, one
    // system call at a time. Kept in memory, with the temporary tables and
    // sorts: they are the program's sizes too, and never part of what a
    // power cut must find on the disk (the rollback journal is).
    execSql(db_, QStringLiteral("PRAGMA temp_store=MEMORY"));
    // Tables are rebuilt by create, copy, drop and rename; stored queries may
    // name tables that do not exist yet, so renames must not re-check views.
    execSql(db_, QStringLiteral("PRAGMA legacy_alter_table=ON"));
    execSql(db_, QStringLiteral("PRAGMA foreign_keys=OFF"));
    jet::registerFunctions(db_);
    registerLayerFunctions(db_, this);
    FieldRules::registerFunctions(db_, this);
    changes_.attach(db_);
}

void DbCore::close() {
    if (!db_) return;
    noteConnectionClosed(*this);
    QByteArray file = identityToLeave();
    schemaChanged();
    dataVersion_.reset();
    versionKnown_ = false;
    changes_.detach();
    deferredViews_.clear();
    transactionStatements_.clear();
    forgetEndingError(db_);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    attachedByPath_.clear();
    attachedLocks_.clear();
    transactionDepth_ = 0;
    kept_.reset();
    if (!file.isEmpty()) {
        kept_ = KeptCatalogue{catalog_, std::move(file)};
        leaveCatalogue(path_, *kept_);
    } else {
        forgetCatalogue(path_);
    }
    lock_.release();
}

void DbCore::readCatalogue(const KeptCatalogue* kept) {
    // The version first: a commit of another connection after it, even one
    // made while the catalogue is read, keeps the catalogue from being left
    // to a reopening.
    versionAtRead_ = versionNow();
    if (kept && kept->file == fileIdentity(path_, fileHeader(db_))) {
        catalog_ = kept->catalog;
    } else {
        catalog_ = store().load();
    }
    catalogueAsRead_ = true;
}

QByteArray DbCore::identityToLeave() {
    if (!catalogueAsRead_ || transactionDepth_ != 0 || !sqlite3_get_autocommit(db_)) return {};
    // A closing handle waits for nobody: while another connection commits,
    // it leaves nothing.
    sqlite3_busy_timeout(db_, 0);
    if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return {};
    QByteArray identity;
    try {
        // The version check starts the read transaction; no other
        // connection commits until it ends, so the header and the times
        // read then are those of the file the check vouches for.
        if (versionNow() == versionAtRead_) {
            runBeforeCloseIdentity();
            identity = fileIdentity(path_, fileHeader(db_));
        }
    } catch (const AppError&) {
        identity.clear();
    }
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    return identity;
}

quint64 DbCore::versionNow() {
    dataVersion_->reset();
    const quint64 version = dataVersion_->step() ? quint64(dataVersion_->int64(0)) : 0;
    dataVersion_->reset();
    return version;
}

void DbCore::raiseClosed() { raiseDbError(dberr::ObjectInvalid); }

CatalogStore DbCore::store(const QString& schema) const { return CatalogStore(handle(), schema); }

void DbCore::reloadCatalog() {
    readCatalogue();
    ++ownChanges_;
    schemaChanged();
}

void DbCore::schemaChanged() {
    catalogueChanged();
    viewsChanged();
}

void DbCore::catalogueChanged() {
    ++schemaGeneration_;
    fieldNames_.clear();
    changes_.breakHere();
    translations_->clear();
    fieldRules_->clear();
}

void DbCore::changePassword(const QString& oldPassword, const QString& newPassword) {
    registerSecret(oldPassword);
    registerSecret(newPassword);
    const CatalogStore s = store();
    if (!passwordMatches(s.info(kPasswordKey).stringValue(), oldPassword)) raiseDbError(dberr::InvalidPassword);
    s.setInfo(kPasswordKey, Variant(hashPassword(newPassword)));
}

void DbCore::runTransactionStatement(bool opening, int level) {
    if (size_t(level) >= transactionStatements_.size()) transactionStatements_.resize(size_t(level) + 1);
    KeptStatement& kept =
        opening ? transactionStatements_[size_t(level)].open : transactionStatements_[size_t(level)].end;
    if (!kept.statement) {
        kept.sql = level == 0
                       ? (opening ? QStringLiteral("BEGIN") : QStringLiteral("COMMIT"))
                       : (opening ? QStringLiteral("SAVEPOINT kl_trans_%1") : QStringLiteral("RELEASE kl_trans_%1"))
                             .arg(level);
        // Preparing checks the text against an injected failure once.
        kept.statement = std::make_unique<SqlStatement>(handle(), kept.sql);
    } else {
        StatementFailure::check(kept.sql);
    }
    kept.statement->reset();
    kept.statement->run();
    kept.statement->reset();
}

void DbCore::beginTrans() {
    handle();
    if (transactionDepth_ == 0) {
        endedBySqlite_ = false;
        forgetEndingError(db_);
    }
    runTransactionStatement(true, transactionDepth_);
    ++transactionDepth_;
}

void DbCore::raiseTransactionEnded() const {
    if (db_)
        if (std::optional<AppError> cause = endingError(db_)) throw *cause;
    raiseDbError(dberr::NoTransaction);
}

void DbCore::commitTrans() {
    if (transactionDepth_ == 0) raiseDbError(dberr::NoTransaction);
    // SQLite ended the transaction itself (a full disk): there is nothing
    // to commit, and a COMMIT now would only say there is no transaction.
    // The program's bookkeeping follows, and the cause is told.
    if (transactionGone()) {
        rollback();
        raiseTransactionEnded();
    }
    const int level = transactionDepth_ - 1;
    if (level == 0) refreshDeferredViews();
    try {
        handle();
        if (level == 0) commit_mark::beforeCommit(db_);
        runTransactionStatement(false, level);
    } catch (const AppError&) {
        // A commit that failed (the file busy) leaves the transaction open,
        // to be rolled back, unless SQLite has already ended it.
        if (!db_ || sqlite3_get_autocommit(db_)) {
            transactionDepth_ = 0;
            endedBySqlite_ = db_ != nullptr;
        }
        throw;
    }
    transactionDepth_ = level;
    if (level == 0) commit_mark::afterCommit(db_);
}

void DbCore::rollback() {
    if (transactionDepth_ == 0) raiseDbError(dberr::NoTransaction);
    // SQLite ends the whole transaction itself on some failures (no room on
    // the disk, a failed write): the rollback asked for is already done.
    const bool endedBySqlite = sqlite3_get_autocommit(handle()) != 0;
    if (endedBySqlite) endedBySqlite_ = true;
    const int level = endedBySqlite ? 0 : transactionDepth_ - 1;
    try {
        if (!endedBySqlite)
            execSql(handle(), level == 0 ? QStringLiteral("ROLLBACK")
                                         : QStringLiteral("ROLLBACK TO kl_trans_%1; RELEASE kl_trans_%1").arg(level));
    } catch (const AppError&) {
        // A rollback that failed leaves the transaction open, as a commit
        // does, unless SQLite has already ended it.
        if (!db_ || sqlite3_get_autocommit(db_)) transactionDepth_ = 0;
        throw;
    }
    transactionDepth_ = level;
    // The rows and the schema may have gone back: the catalogue is read
    // again, and the rows changed since are no longer known.
    changes_.breakHere();
    if (level == 0) deferredViews_.clear();
    reloadCatalog();
}

quint64 DbCore::askDataVersion() {
    handle();
    const quint64 epoch = FileLock::openingsEpoch();
    if (versionKnown_ && heldAlone_ && epoch == versionEpoch_) return knownVersion_;
    knownVersion_ = versionNow();
    versionEpoch_ = epoch;
    heldAlone_ = lock_.heldAlone();
    versionKnown_ = true;
    return knownVersion_;
}

QString DbCore::attach(const QString& filePath) {
    QString path = filePath;
    if (QFileInfo(path).isRelative()) path = QFileInfo(QFileInfo(path_).dir(), path).filePath();
    if (!QFileInfo(path).isFile()) raiseDbError(dberr::FileNotFound, filePath);
    const QString canonical = canonicalPath(path);
    if (canonical == canonicalPath(path_)) return QStringLiteral("main");
    if (attachedByPath_.contains(canonical)) return attachedByPath_.value(canonical);
    FileLock lock(canonical, LockMode::Shared);
    recoverInterruptedWrite(canonical);
    const QString alias = QStringLiteral("kl_aux%1").arg(++attachCount_);
    SqlStatement st(handle(), QStringLiteral("ATTACH DATABASE ? AS ") + alias);
    st.bind(1, Variant(canonical));
    st.run();
    attachedLocks_.emplace(canonical, std::move(lock));
    attachedByPath_.insert(canonical, alias);
    schemaChanged();
    return alias;
}

void DbCore::detach(const QString& filePath) {
    QString path = filePath;
    if (QFileInfo(path).isRelative()) path = QFileInfo(QFileInfo(path_).dir(), path).filePath();
    const QString canonical = canonicalPath(path);
    if (!attachedByPath_.contains(canonical)) return;
    if (transactionDepth_ > 0) raiseDbError(dberr::InvalidOperation);
    execSql(handle(), QStringLiteral("DETACH DATABASE ") + attachedByPath_.value(canonical));
    attachedByPath_.remove(canonical);
    attachedLocks_.erase(canonical);
    schemaChanged();
}

bool DbCore::isAttachedAlias(const QString& alias) const {
    for (auto it = attachedByPath_.cbegin(); it != attachedByPath_.cend(); ++it) {
        if (sameName(it.value(), alias)) return true;
    }
    return false;
}

QString DbCore::attachedPath(const QString& alias) const {
    for (auto it = attachedByPath_.cbegin(); it != attachedByPath_.cend(); ++it) {
        if (sameName(it.value(), alias)) return it.key();
    }
    return QString();
}

void DbCore::deferViewRefresh(const QList<ViewManager::Change>& changes) {
    for (const ViewManager::Change& c : changes) {
        const auto known = std::find_if(deferredViews_.begin(), deferredViews_.end(),
                                        [&](const ViewManager::Change& d) { return sameName(d.name, c.name); });
        if (known == deferredViews_.end()) {
            deferredViews_ << c;
            continue;
        }
        known->whole = known->whole || c.whole;
        for (const QString& field : c.fields) {
            if (!known->fields.contains(field, Qt::CaseInsensitive)) known->fields << field;
        }
    }
}

void DbCore::refreshDeferredViews() {
    if (deferredViews_.isEmpty() || !db_) return;
    const QList<ViewManager::Change> changes = std::exchange(deferredViews_, {});
    ViewManager(*this).refreshDependents(changes, ViewManager::When::Now);
}

std::optional<QList<DbCore::ViewColumn>> DbCore::viewColumns(const QString& view) {
    refreshDeferredViews();
    const QString key = view.toLower();
    if (const auto it = viewColumns_.constFind(key); it != viewColumns_.constEnd()) return it.value();
    QList<ViewColumn> columns;
    try {
        SqlStatement st(handle(), QStringLiteral("SELECT * FROM ") + qualified(QStringLiteral("main"), view));
        for (int i = 0; i < st.columnCount(); ++i) {
            columns << ViewColumn{st.columnName(i), st.originSchema(i), st.originTable(i), st.originColumn(i),
                                  st.declaredType(i)};
        }
    } catch (const AppError&) {
        return std::nullopt;
    }
    viewColumns_.insert(key, columns);
    return columns;
}

void DbCore::viewChanged(const QString& name) {
    // A table changed in the catalogue just now: its fields are read again.
    fieldNames_.clear();
    if (viewColumns_.isEmpty() && translatorLearnt_.isEmpty()) return;
    // The stored queries by their case-folded names, made when first needed:
    // the few kept names are mostly told apart from them in place.
    QHash<QString, const QueryInfo*> queries;
    bool queriesMade = false;
    const auto byFoldedName = [&]() -> const QHash<QString, const QueryInfo*>& {
        if (!queriesMade) {
            for (const QueryInfo& q : catalog_.queries) queries.insert(q.name.toCaseFolded(), &q);
            queriesMade = true;
        }
        return queries;
    };
    // Whether a stored query's name folds to `folded`. A name of ASCII
    // characters folds to its lower case.
    const auto isQuery = [&](const QString& folded) {
        if (queriesMade) return queries.contains(folded);
        return std::any_of(catalog_.queries.cbegin(), catalog_.queries.cend(), [&](const QueryInfo& q) {
            const QString& n = q.name;
            if (std::any_of(n.cbegin(), n.cend(), [](QChar c) { return c.unicode() >= 0x80; }))
                return n.toCaseFolded() == folded;
            if (n.size() != folded.size()) return false;
            for (qsizetype i = 0; i < n.size(); ++i) {
                const char16_t c = n[i].unicode();
                if ((c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c) != folded[i].unicode()) return false;
            }
            return true;
        });
    };
    // Which of the kept ones read `name`, directly or through other queries.
    // A query being asked counts as reading it, so that a cycle of queries
    // naming one another forgets too much rather than too little.
    QHash<QString, bool> reads;  // by folded name
    const std::function<bool(const QString&)> readsChanged = [&](const QString& folded) -> bool {
        if (const auto it = reads.constFind(folded); it != reads.constEnd()) return it.value();
        reads.insert(folded, true);
        const QueryInfo* q = byFoldedName().value(folded);
        if (!q) return false;
        const auto words = queryWords_->of(q->sql);
        bool found = words->mentions(name);
        for (auto w = words->words().cbegin(); !found && w != words->words().cend(); ++w) {
            if (*w != folded && byFoldedName().contains(*w)) found = readsChanged(*w);
        }
        reads.insert(folded, found);
        return found;
    };
    const QString changed = name.toCaseFolded();
    const auto forget = [&](const QString& folded) {
        return folded == changed || (isQuery(folded) && readsChanged(folded));
    };
    for (auto it = viewColumns_.begin(); it != viewColumns_.end();) {
        it = forget(it.key().toCaseFolded()) ? viewColumns_.erase(it) : std::next(it);
    }
    for (auto it = translatorLearnt_.begin(); it != translatorLearnt_.end();) {
        const QString key = it.key();
        it = forget(key.mid(key.indexOf(QLatin1Char('\n')) + 1).toCaseFolded()) ? translatorLearnt_.erase(it)
                                                                                : std::next(it);
    }
}

Savepoint::Savepoint(DbCore& core) : core_(core) {
    static int counter = 0;
    name_ = QStringLiteral("kl_sp_%1").arg(++counter);
    outermost_ = sqlite3_get_autocommit(core_.handle()) != 0;
    execSql(core_.handle(), QStringLiteral("SAVEPOINT ") + name_);
}

Savepoint::~Savepoint() {
    if (done_ || !core_.isOpen()) return;
    try {
        execSql(core_.handle(), QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(name_));
    } catch (const AppError&) {
        // Nothing more can be done while unwinding; the connection reports
        // the next failure.
    }
    core_.changes().breakHere();
}

void Savepoint::commit() {
    // The outermost savepoint's release is the commit.
    if (outermost_) commit_mark::beforeCommit(core_.handle());
    execSql(core_.handle(), QStringLiteral("RELEASE ") + name_);
    done_ = true;
    if (outermost_) commit_mark::afterCommit(core_.handle());
}

}  // namespace kl::db
