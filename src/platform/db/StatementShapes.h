#pragma once

#include "platform/db/SqlStatement.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace kl::db {

// Statements of the dialect that differ only in their text and whole-number
// literals ("UPDATE Corsi SET Ore = 5 WHERE IdAttivita = 12", then ... = 13)
// share one shape. A program builds such texts in loops: once a shape has
// been seen twice, its translation with the literals as SQLite parameters
// is kept and prepared once, and later statements of the shape only bind
// their values, without translating or preparing again.
//
// A shape is trusted only when two translations of it, with two sets of
// stand-in values, differ in nothing but those values, each standing where
// its literal stood as a value, and when putting the statement's own
// literals back gives exactly its own translation. Literals that are not
// values (TOP n, positions in ORDER BY and GROUP BY, names after AS, files
// after IN, PARAMETERS sizes) and dates stay part of the shape, and so do
// decimals unless asked for: a decimal of at most 15 digits without an
// exponent is then a value too, bound as the number SQLite itself reads in
// its digits (ShapeCache::sqliteReal), so that its last bit is the one the
// statement's own text would give.
struct StatementShape {
    // A literal holds no text of its own: its value is read, when asked,
    // from the statement it was found in (so that reading a statement's
    // shape copies nothing but its key).
    struct Literal {
        bool text = false;
        bool decimal = false;
        qsizetype start = 0;  // where it stands in the statement, quotes included
        qsizetype length = 0;
        // A text's value, a number's digits, in `sql`, the statement read.
        QString value(const QString& sql) const;
    };
    QString key;
    QList<Literal> literals;

    // Whole numbers of at most nine digits: Long literals, as the translator
    // types them, whatever their value.
    static constexpr qsizetype kMaxDigits = 9;
    // Decimals of at most 15 digits: any writing of their value reads back
    // as the same number.
    static constexpr qsizetype kMaxDecimalDigits = 15;

    // The shape of a statement; none when it has no literal to stand for
    // (unless `evenWithoutLiterals`: a fully bound statement is then its own
    // shape, its key its text), or its text does not read as a statement.
    static std::optional<StatementShape> of(const QString& sql, bool decimalsAreValues = false,
                                            bool evenWithoutLiterals = false);
    // The shape of a statement whose literals are known, in the order they
    // stand: its key is the text with each replaced by its mark.
    static StatementShape withLiterals(const QString& sql, std::span<const Literal> literals);
    // The key withLiterals writes, of keySize characters, written at `out`.
    static qsizetype keySize(const QString& sql, std::span<const Literal> literals);
    static void writeKey(const QString& sql, std::span<const Literal> literals, QChar* out);
    // The shape of that key and those literals.
    static StatementShape withKey(QStringView key, std::span<const Literal> literals);
    // The statement with its literals replaced by the given stand-ins.
    QString with(const QString& sql, const QStringList& standIns) const;
    // The stand-ins of set `set` (0 or 1) for the statement's literals.
    QStringList standIns(int set) const;
    // How a literal of statement `sql` appears in SQLite SQL.
    static QString rendering(const Literal& literal, const QString& sql);
};

// The SQLite statement of a shape, with the literals as parameters
// ?(first + i) for literal i.
struct ShapeTemplate {
    QString sql;                // with the parameters
    QString translation;        // the translation, with the parameters (for error details)
    QStringList declared;       // the statement's own PARAMETERS, ?1 ...
    int declaredDistinct = -1;  // whether no two of them are alike; -1 not known yet
    int first = 1;              // the parameter of literal 0
    QList<bool> used;           // per literal: whether the SQL holds it
    SqlStatement prepared;
    // Of a simple INSERT (SimpleWrites.h): its translation without the rule
    // calls, with the same parameters, run instead of `sql` by a statement
    // whose values need no rule call (as the statement alone would run);
    // empty when the shape has none.
    QString plainSql;
    QList<bool> plainUsed;
    SqlStatement plainPrepared;
};

// Replaces in `sql` each stand-in by its parameter; false when a stand-in
// stands elsewhere than as a value of its own.
bool parameterize(QString& sql, const QList<StatementShape::Literal>& literals, const QStringList& standIns, int first,
                  QList<bool>* used = nullptr);
// The SQL with parameter ?(first + i) replaced by the rendering of literal
// i of statement `statement`.
QString withLiterals(const QString& sql, const QList<StatementShape::Literal>& literals, const QString& statement,
                     int first);
// The SQL with parameters ?(first + i), i < count, numbered from `to`.
QString renumbered(const QString& sql, int count, int first, int to);
// The value a text or whole-number literal of statement `sql` is bound as
// (a decimal's is ShapeCache::sqliteReal's).
Variant valueOf(const StatementShape::Literal& literal, const QString& sql);

// The shapes seen on one connection and the templates made of them, while
// the schema stands.
class ShapeCache {
public:
    struct Entry {
        int seen = 0;
        bool refused = false;
        std::unique_ptr<ShapeTemplate> made;
    };
    // The entry of a shape run with FailOnError or without. A shape seen for
    // the first time is only noted (most statements of a program are never
    // run again): its entry, with nothing seen, is kept by nobody and lasts
    // until the next call. From its second time on the entry is the shape's
    // own, its first sighting counted.
    std::shared_ptr<Entry> entry(bool failOnError, const QString& key) {
        return entry(failOnError, keyHash(key), [&]() -> const QString& { return key; });
    }
    // The same, by the key's hash (keyHash): `key` gives the key as a
    // QString, asked only when the hash was seen before (a shape seen for
    // the first time is noted without one).
    template <typename Key>
    std::shared_ptr<Entry> entry(bool failOnError, quint64 hash, const Key& key) {
        const int side = failOnError ? 1 : 0;
        auto& kept = kept_[side];
        if (keptHashes_[side].contains(hash)) {
            if (const auto it = kept.constFind(key()); it != kept.constEnd()) return it.value();
        }
        if (!seenOnce_[side].noted(hash)) {
            // Kept by nobody (an aliasing pointer that owns nothing): a
            // member, it outlives any clearing of the cache while its
            // statement runs.
            firstSighting_ = Entry();
            return std::shared_ptr<Entry>(std::shared_ptr<Entry>(), &firstSighting_);
        }
        if (kept.size() >= kMaxKept) {
            kept.clear();
            keptHashes_[side].clear();
        }
        auto e = std::make_shared<Entry>();
        e->seen = 1;
        kept.insert(key(), e);
        keptHashes_[side].noted(hash);
        return e;
    }
    // The shape of an action statement's text (StatementShape::of, decimals
    // as values, a fully bound statement its own shape), kept from the
    // text's second sighting on while the cache stands: a program runs the
    // same bound texts row after row, and texts with their values spliced
    // in, each new, are not kept. `read` gives the shape of a text not kept
    // (exactly StatementShape::of's).
    template <typename Read>
    std::optional<StatementShape> shapeOfAction(const QString& sql, const Read& read) {
        bool firstSighting = false;
        std::optional<StatementShape> shape = shapeOfSeenAction(sql, read, firstSighting);
        return firstSighting ? read() : shape;
    }
    // The same for a text seen before; for a text seen for the first time
    // (`firstSighting` set, its sighting noted) none, nor is `read` called:
    // its shape is the caller's to read, as far as it needs it.
    template <typename Read>
    std::optional<StatementShape> shapeOfSeenAction(const QString& sql, const Read& read, bool& firstSighting) {
        if (const auto it = shapeOfText_.constFind(sql); it != shapeOfText_.constEnd()) return it.value();
        if (!textsSeenOnce_.noted(textHash(sql))) {
            firstSighting = true;
            return std::nullopt;
        }
        if (shapeOfText_.size() >= kMaxKept) shapeOfText_.clear();
        return shapeOfText_.insert(sql, read()).value();
    }
    std::optional<StatementShape> shapeOfAction(const QString& sql) {
        return shapeOfAction(sql, [&] { return StatementShape::of(sql, true, true); });
    }
    static quint64 keyHash(QStringView key) { return qHash(key, size_t(0x9E3779B97F4A7C15u)); }
    void clear() {
        shapeOfText_.clear();
        kept_[0].clear();
        kept_[1].clear();
        keptHashes_[0].clear();
        keptHashes_[1].clear();
        seenOnce_[0].clear();
        seenOnce_[1].clear();
        textsSeenOnce_.clear();
        realOfText_ = SqlStatement();
        for (ReadReal& read : realsRead_) read = ReadReal();
    }
    // The number SQLite reads in a decimal literal's digits, by SQLite's own
    // conversion on this connection.
    double sqliteReal(sqlite3* db, QStringView digits);

private:
    static constexpr qsizetype kMaxKept = 256;
    static quint64 textHash(const QString& sql);
    // The shapes seen once, by a 64-bit hash of their keys, in an
    // open-addressed table at most half full (0 an empty slot). Two shapes
    // of one hash would only have a template tried one statement early, and
    // a template is made only when its translations prove it.
    class SeenOnce {
    public:
        // Whether the hash was noted before; notes it if not.
        bool noted(quint64 hash);
        bool contains(quint64 hash) const;
        void clear();

    private:
        std::array<quint64, 2 * kMaxKept> slots_{};
        qsizetype count_ = 0;
    };
    QHash<QString, std::shared_ptr<Entry>> kept_[2];  // without FailOnError, with
    // The hashes of the keys of kept_ (cleared with it): a shape that is
    // not there is told without looking its key up.
    SeenOnce keptHashes_[2];
    QHash<QString, std::optional<StatementShape>> shapeOfText_;
    SeenOnce seenOnce_[2];
    SeenOnce textsSeenOnce_;  // the texts of shapeOfAction, by their hashes
    Entry firstSighting_;
    SqlStatement realOfText_;
    // The last decimals read by sqliteReal and their values: a program
    // writes the same amounts (a rate, a unit price) row after row, and
    // each reading is a statement of its own.
    struct ReadReal {
        // The digits, when they are few enough to be kept here, and their
        // first four packed (told apart at one comparison, mostly).
        std::array<char16_t, 24> digits;
        quint64 head = 0;
        qsizetype size = -1;
        double value = 0;
    };
    std::array<ReadReal, 4> realsRead_;
    size_t nextRealRead_ = 0;
};

}  // namespace kl::db
