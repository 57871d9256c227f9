// Text comparison and LIKE as the engine does them: letter case never counts
// (for every letter, accented ones too); accents do, so "e" and "é" differ,
// but "é" sorts next to "e" rather than after "z".

#include "platform/jetsql/JetSql.h"
#include "platform/jetsql/TextCompare.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kl::jet {
namespace {

QString withoutAccents(const QString& s) {
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing) out += c;
    return out;
}

int sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

int compareUtf8(const unsigned char* a, int na, const unsigned char* b, int nb) {
    // The same bytes are the same text, whatever they hold: the usual case
    // of a value checked against what was read.
    if (na == nb && (na == 0 || std::memcmp(a, b, size_t(na)) == 0)) return 0;
    // Plain ASCII on both sides, the usual case, needs no conversion.
    const int n = qMin(na, nb);
    // Keys alike in their first characters (codes, names of one family):
    // equal ASCII bytes are passed over eight at a time.
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 wa, wb;
        std::memcpy(&wa, a + i, 8);
        std::memcpy(&wb, b + i, 8);
        if (wa != wb || (wa & 0x8080808080808080ull)) break;
    }
    for (; i < n; ++i) {
        const unsigned char ca = a[i], cb = b[i];
        if (ca == cb && ca < 0x80) continue;
        if ((ca | cb) & 0x80) {
            return compareText(QString::fromUtf8(reinterpret_cast<const char*>(a), na),
                               QString::fromUtf8(reinterpret_cast<const char*>(b), nb));
        }
        const int la = (ca >= 'A' && ca <= 'Z') ? ca + 32 : ca;
        const int lb = (cb >= 'A' && cb <= 'Z') ? cb + 32 : cb;
        if (la != lb) return la < lb ? -1 : 1;
    }
    for (int i = n; i < na; ++i)
        if (a[i] & 0x80)
            return compareText(QString::fromUtf8(reinterpret_cast<const char*>(a), na),
                               QString::fromUtf8(reinterpret_cast<const char*>(b), nb));
    for (int i = n; i < nb; ++i)
        if (b[i] & 0x80)
            return compareText(QString::fromUtf8(reinterpret_cast<const char*>(a), na),
                               QString::fromUtf8(reinterpret_cast<const char*>(b), nb));
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

// A collation cannot report an error: should the text comparison fail (no
// memory for a huge text), the bytes decide, and no exception reaches SQLite.
int collate(void*, int na, const void* a, int nb, const void* b) {
    try {
        return compareUtf8(static_cast<const unsigned char*>(a), na, static_cast<const unsigned char*>(b), nb);
    } catch (...) {
        const int c = std::memcmp(a, b, size_t(qMin(na, nb)));
        return c != 0 ? c : (na == nb ? 0 : (na < nb ? -1 : 1));
    }
}

// One element of a LIKE pattern.
struct PatternItem {
    enum class Kind { Literal, AnyOne, Digit, AnyRun, Set } kind;
    QChar literal;
    QList<QPair<QChar, QChar>> ranges;  // Set
    bool negated = false;               // Set: [!...]
};

std::vector<PatternItem> parsePattern(const QString& p) {
    std::vector<PatternItem> items;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'*') {
            if (items.empty() || items.back().kind != PatternItem::Kind::AnyRun)
                items.push_back({PatternItem::Kind::AnyRun, {}, {}, false});
        } else if (c == u'?') {
            items.push_back({PatternItem::Kind::AnyOne, {}, {}, false});
        } else if (c == u'#') {
            items.push_back({PatternItem::Kind::Digit, {}, {}, false});
        } else if (c == u'[' && p.indexOf(u']', i + 1) > i) {
            const qsizetype close = p.indexOf(u']', i + 1);
            PatternItem set{PatternItem::Kind::Set, {}, {}, false};
            qsizetype j = i + 1;
            if (j < close && p[j] == u'!') {
                set.negated = true;
                ++j;
            }
            for (; j < close; ++j) {
                if (j + 2 < close && p[j + 1] == u'-') {
                    set.ranges.append({p[j], p[j + 2]});
                    j += 2;
                } else {
                    set.ranges.append({p[j], p[j]});
                }
            }
            items.push_back(set);
            i = close;
        } else {
            items.push_back({PatternItem::Kind::Literal, c, {}, false});
        }
    }
    return items;
}

bool matchesOne(const PatternItem& item, QChar c) {
    switch (item.kind) {
    case PatternItem::Kind::Literal: return item.literal == c;
    case PatternItem::Kind::AnyOne: return true;
    case PatternItem::Kind::Digit: return c.isDigit();
    case PatternItem::Kind::Set: {
        bool in = false;
        for (const auto& r : item.ranges)
            if (c >= r.first && c <= r.second) in = true;
        return in != item.negated;
    }
    case PatternItem::Kind::AnyRun: break;
    }
    return false;
}

}  // namespace

namespace {

// Four UTF-16 units at a time, one per 16-bit lane of a word: no lane
// carries into the next while every unit is ASCII (below 0x80).
constexpr quint64 kLanes = 0x0001000100010001ull;
constexpr quint64 kBeyondAscii = 0xFF80 * kLanes;

quint64 unitsAt(const char16_t* p) {
    quint64 w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// 0x80 in each lane holding 'A' to 'Z' (of lanes that are all ASCII): the
// unit plus 0x3F reaches 0x80 from 'A' on, plus 0x25 from '[' on.
quint64 capitalsIn(quint64 w) { return (w + 0x3F * kLanes) & ~(w + 0x25 * kLanes) & (0x80 * kLanes); }

// The lanes' capitals made small: 0x20 added to each.
quint64 folded(quint64 w) { return w + (capitalsIn(w) >> 2); }

}  // namespace

QString textEqualityKey(const QString& text) {
    // Plain ASCII, the usual case, folds to its lower case; a text with no
    // capital letter is its own key, shared without a copy.
    const char16_t* c = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    quint64 units = 0;
    quint64 capitals = 0;
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        const quint64 w = unitsAt(c + i);
        units |= w;
        capitals |= capitalsIn(w);
    }
    for (; i < n; ++i) {
        units |= c[i];
        capitals |= capitalsIn(c[i]);
    }
    if (units & kBeyondAscii) return text.toCaseFolded();
    if (capitals == 0) return text;
    // Written once into new storage, rather than copied and then folded.
    QString chiave(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(chiave.data());
    for (i = 0; i + 4 <= n; i += 4) {
        const quint64 w = folded(unitsAt(c + i));
        std::memcpy(d + i, &w, sizeof w);
    }
    for (; i < n; ++i) d[i] = char16_t(folded(c[i]));
    return chiave;
}

int compareText(const QString& a, const QString& b) {
    const QString fa = a.toCaseFolded(), fb = b.toCaseFolded();
    if (fa == fb) return 0;
    const int primary = sign(QString::compare(withoutAccents(fa), withoutAccents(fb)));
    return primary != 0 ? primary : sign(QString::compare(fa, fb));
}

bool likeMatch(const QString& text, const QString& pattern) {
    const QString s = text.toCaseFolded();
    const std::vector<PatternItem> items = parsePattern(pattern.toCaseFolded());
    // Greedy matching that backtracks to the last '*' seen.
    size_t pi = 0;
    qsizetype si = 0;
    size_t starItem = SIZE_MAX;
    qsizetype starText = 0;
    while (si < s.size()) {
        if (pi < items.size() && items[pi].kind == PatternItem::Kind::AnyRun) {
            starItem = pi++;
            starText = si;
        } else if (pi < items.size() && matchesOne(items[pi], s[si])) {
            ++pi;
            ++si;
        } else if (starItem != SIZE_MAX) {
            pi = starItem + 1;
            si = ++starText;
        } else {
            return false;
        }
    }
    while (pi < items.size() && items[pi].kind == PatternItem::Kind::AnyRun) ++pi;
    return pi == items.size();
}

void registerCollation(sqlite3* db) {
    sqlite3_create_collation_v2(db, "JETTEXT", SQLITE_UTF8, nullptr, collate, nullptr);
}

}  // namespace kl::jet
