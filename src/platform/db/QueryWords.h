#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>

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

private:
    QString sql_;
    QSet<QString> words_;
};

bool mentionsWord(const QString& sql, const QString& name);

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
