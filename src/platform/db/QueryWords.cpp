#include "platform/db/QueryWords.h"

#include <QVarLengthArray>

#include <array>

namespace kl::db {

namespace {

// Which ASCII characters are word characters: letters, digits and "_".
constexpr std::array<bool, 0x80> kAsciiWord = [] {
    std::array<bool, 0x80> word{};
    for (char16_t c = 0; c < 0x80; ++c)
        word[c] = c == u'_' || (c >= u'0' && c <= u'9') || ((c | 0x20) >= u'a' && (c | 0x20) <= u'z');
    return word;
}();

// What case folding does to an ASCII character: A to Z lowered.
constexpr char16_t foldedAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; }

bool isWordCodePoint(char32_t c) { return c == U'_' || QChar::isLetterOrNumber(c); }

// The code point that starts at `at`, and the one that ends right before it
// (0 past either end).
char32_t codePointAt(const QString& text, qsizetype at) {
    if (at < 0 || at >= text.size()) return 0;
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[at + 1]);
    return c.unicode();
}

char32_t codePointBefore(const QString& text, qsizetype at) {
    if (at <= 0 || at > text.size()) return 0;
    const QChar c = text[at - 1];
    if (c.isLowSurrogate() && at >= 2 && text[at - 2].isHighSurrogate()) return QChar::surrogateToUcs4(text[at - 2], c);
    return c.unicode();
}

qsizetype codePointLength(char32_t c) { return QChar::requiresSurrogates(c) ? 2 : 1; }

bool isWordName(const QString& name) {
    if (name.isEmpty()) return false;
    for (qsizetype at = 0; at < name.size();) {
        const char32_t c = codePointAt(name, at);
        if (!isWordCodePoint(c)) return false;
        at += codePointLength(c);
    }
    return true;
}

}  // namespace

// A run of word characters found in a text, kept case folded. A run all
// of ASCII is folded by lowering A to Z (what case folding does to ASCII)
// in a buffer and looked up before a text is made for it, as the same
// words come back again and again in a query; any other run is folded by
// Qt.
void QueryWords::addWord(QStringView run, bool ascii) {
    if (!ascii) {
        words_.insert(run.toString().toCaseFolded());
        return;
    }
    QVarLengthArray<char16_t, 64> folded(run.size());
    for (qsizetype k = 0; k < run.size(); ++k) folded[k] = foldedAscii(run[k].unicode());
    const QString view = QString::fromRawData(reinterpret_cast<const QChar*>(folded.constData()), folded.size());
    if (!words_.contains(view)) words_.insert(QString(view.constData(), view.size()));
}

QueryWords::QueryWords(const QString& sql) : sql_(sql) {
    const qsizetype n = sql.size();
    const QChar* text = sql.constData();
    qsizetype start = -1;
    bool ascii = true;
    for (qsizetype at = 0; at <= n;) {
        char32_t c = 0;
        qsizetype length = 1;
        bool word = false;
        if (at < n) {
            const char16_t unit = text[at].unicode();
            if (unit < 0x80) {
                c = unit;
                word = kAsciiWord[unit];
            } else {
                c = codePointAt(sql, at);
                length = codePointLength(c);
                word = isWordCodePoint(c);
            }
        }
        if (word) {
            if (start < 0) {
                start = at;
                ascii = true;
            }
            if (c >= 0x80) ascii = false;
        } else if (start >= 0) {
            addWord(QStringView(sql).sliced(start, at - start), ascii);
            start = -1;
        }
        at += length;
    }
}

bool QueryWords::isWord(const QString& name) { return isWordName(name); }

bool QueryWords::mentionsAny(const QSet<QString>& foldedWords, const QStringList& others) const {
    if (!foldedWords.isEmpty()) {
        for (const QString& word : words_) {
            if (foldedWords.contains(word)) return true;
        }
    }
    for (const QString& name : others) {
        if (mentionsWord(sql_, name)) return true;
    }
    return false;
}

bool QueryWords::mentions(const QString& name) const {
    if (isWordName(name)) return words_.contains(name.toCaseFolded());
    return mentionsWord(sql_, name);
}

bool mentionsWord(const QString& sql, const QString& name) {
    if (isWordName(name)) return QueryWords(sql).mentions(name);
    for (qsizetype at = sql.indexOf(name, 0, Qt::CaseInsensitive); at >= 0;
         at = sql.indexOf(name, at + 1, Qt::CaseInsensitive)) {
        if (!isWordCodePoint(codePointBefore(sql, at)) && !isWordCodePoint(codePointAt(sql, at + name.size())))
            return true;
    }
    return false;
}

// The same runs as the reader's ASCII path, each compared with the name
// by lowering A to Z, which is what case folding does to ASCII.
std::optional<bool> asciiTextHasWord(const QString& sql, QStringView foldedName) {
    const qsizetype n = sql.size(), length = foldedName.size();
    const QChar* text = sql.constData();
    bool found = false;
    qsizetype start = -1;
    for (qsizetype at = 0; at <= n; ++at) {
        const char16_t unit = at < n ? text[at].unicode() : u' ';
        if (unit >= 0x80) return std::nullopt;
        if (kAsciiWord[unit]) {
            if (start < 0) start = at;
            continue;
        }
        if (start < 0) continue;
        if (!found && at - start == length) {
            qsizetype k = 0;
            while (k < length && foldedAscii(text[start + k].unicode()) == foldedName[k].unicode()) ++k;
            found = k == length;
        }
        start = -1;
    }
    return found;
}

WordIndex::WordIndex(std::vector<std::shared_ptr<const QueryWords>> texts) : texts_(std::move(texts)) {
    for (size_t k = 0; k < texts_.size(); ++k) {
        for (const QString& word : texts_[k]->words()) byWord_[word] << qsizetype(k);
    }
}

QList<qsizetype> WordIndex::mentioning(const QString& name) const {
    if (isWordName(name)) return byWord_.value(name.toCaseFolded());
    QList<qsizetype> found;
    for (size_t k = 0; k < texts_.size(); ++k) {
        if (texts_[k]->mentions(name)) found << qsizetype(k);
    }
    return found;
}

std::shared_ptr<const QueryWords> QueryWordsCache::of(const QString& sql) {
    const auto it = kept_.constFind(sql);
    if (it != kept_.constEnd()) return it.value();
    if (kept_.size() >= kMaxKept) kept_.clear();
    auto words = std::make_shared<const QueryWords>(sql);
    kept_.insert(sql, words);
    return words;
}

}  // namespace kl::db
