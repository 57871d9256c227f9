#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace kl::db {

// Whether a query text mentions a name as a word: the name stands in the
// text, ignoring letter case, with no letter, digit or underscore right
// before or after it. The stored queries' texts are read in words once
// (runs of letters, digits and underscores, case folded), so that asking
// for a name made only of such characters is one look-up; other names are
// searched in the text.
class QueryWords {
public:
    explicit QueryWords(const QString& sql);
    bool mentions(const QString& name) const;
    // The words, case folded.
    const QSet<QString>& words() const { return words_; }
    // Whether the text mentions any of the names: case-folded words, or
    // other names searched in the text.
    bool mentionsAny(const QSet<QString>& foldedWords, const QStringList& others) const;
    // Whether a name is made only of word characters (a look-up among the
    // words finds it).
    static bool isWord(const QString& name);

private:
    void addWord(QStringView run, bool ascii);

    QString sql_;
    QSet<QString> words_;
};

bool mentionsWord(const QString& sql, const QString& name);

// Whether a text all of ASCII has a word equal to a case-folded name, read
// in place without making its words; nothing when the text holds any other
// character (its words must then be read to tell).
std::optional<bool> asciiTextHasWord(const QString& sql, QStringView foldedName);

// The texts of a list that mention a name, found through an index of the
// words of all of them: one look-up per name instead of one per text.
class WordIndex {
public:
    explicit WordIndex(std::vector<std::shared_ptr<const QueryWords>> texts);
    // The positions in the list of the texts that mention the name, in
    // list order.
    QList<qsizetype> mentioning(const QString& name) const;

private:
    std::vector<std::shared_ptr<const QueryWords>> texts_;
    QHash<QString, QList<qsizetype>> byWord_;
};

// The words of the texts asked for, kept while the texts are: a text is
// read once however many catalogue changes ask about it.
class QueryWordsCache {
public:
    std::shared_ptr<const QueryWords> of(const QString& sql);
    void clear() { kept_.clear(); }

private:
    static constexpr qsizetype kMaxKept = 4096;
    QHash<QString, std::shared_ptr<const QueryWords>> kept_;
};

}  // namespace kl::db
