#include "platform/db/SelectWords.h"

namespace kl::db {

namespace {

bool isBlank(char16_t c) { return c == u' ' || (c >= 0x09 && c <= 0x0d); }

bool isWordChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// A character as upper-case ASCII when it reads as an ASCII letter ignoring
// case; 0 otherwise.
char16_t letterOf(char16_t c) {
    if (c >= u'a' && c <= u'z') return char16_t(c - u'a' + u'A');
    if (c >= u'A' && c <= u'Z') return c;
    if (c == 0x017F) return u'S';  // long s
    if (c == 0x212A) return u'K';  // Kelvin sign
    return 0;
}

// Where `word` (upper-case ASCII) ends when it stands at `at`, letter case
// aside; -1 when it does not.
qsizetype wordAt(QStringView text, qsizetype at, const char* word) {
    for (; *word; ++word, ++at) {
        if (at >= text.size() || letterOf(text[at].unicode()) != char16_t(*word)) return -1;
    }
    return at;
}

qsizetype skipBlanks(QStringView text, qsizetype at) {
    while (at < text.size() && isBlank(text[at].unicode())) ++at;
    return at;
}

bool endsWord(QStringView text, qsizetype at) { return at >= text.size() || !isWordChar(text[at].unicode()); }

// Whether a word that makes the rows other than one per table row starts
// at `at`, the start of a word.
bool complexAt(QStringView text, qsizetype at) {
    for (const char* word : {"DISTINCTROW", "DISTINCT", "UNION", "INTERSECT", "EXCEPT"}) {
        const qsizetype end = wordAt(text, at, word);
        if (end >= 0 && endsWord(text, end)) return true;
    }
    qsizetype end = wordAt(text, at, "GROUP");
    if (end >= 0) {
        const qsizetype by = skipBlanks(text, end);
        if (by > end && (end = wordAt(text, by, "BY")) >= 0 && endsWord(text, end)) return true;
    }
    end = wordAt(text, at, "FROM");
    if (end >= 0) {
        qsizetype open = skipBlanks(text, end);
        if (open < text.size() && text[open] == u'(') {
            end = wordAt(text, skipBlanks(text, open + 1), "SELECT");
            if (end >= 0 && endsWord(text, end)) return true;
        }
    }
    return false;
}

}  // namespace

qsizetype afterLeadingSelect(QStringView sql) {
    const qsizetype end = wordAt(sql, skipBlanks(sql, 0), "SELECT");
    if (end < 0 || end >= sql.size() || !isBlank(sql[end].unicode())) return -1;
    return end + 1;
}

bool rowPerTableRow(QStringView sql) {
    if (afterLeadingSelect(sql) < 0) return false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (!isWordChar(sql[i].unicode()) || (i > 0 && isWordChar(sql[i - 1].unicode()))) continue;
        if (complexAt(sql, i)) return false;
    }
    return true;
}

}  // namespace kl::db
