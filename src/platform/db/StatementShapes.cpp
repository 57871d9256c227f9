#include "platform/db/StatementShapes.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstring>

namespace kl::db {

namespace {

// Marks a literal in a shape's key; no statement text holds it.
const QString kTextMark = QStringLiteral(u"\uFFFFs");
const QString kNumberMark = QStringLiteral(u"\uFFFFn");
const QString kDecimalMark = QStringLiteral(u"\uFFFFd");

const QString& markOf(const StatementShape::Literal& literal) {
    return literal.text ? kTextMark : literal.decimal ? kDecimalMark : kNumberMark;
}

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
bool isTokenChar(QChar c) { return isNameChar(c) || c == u'.' || c == u'$'; }

QString quoted(const QString& text) {
    QString s = text;
    s.replace(u'\'', QStringLiteral("''"));
    return u'\'' + s + u'\'';
}

// The end of the SQLite literal or quoted name that starts at `i`.
qsizetype endOfQuoted(const QString& sql, qsizetype i) {
    const QChar q = sql[i];
    for (qsizetype j = i + 1; j < sql.size(); ++j) {
        if (sql[j] != q) continue;
        if (j + 1 < sql.size() && sql[j + 1] == q) {
            ++j;
            continue;
        }
        return j + 1;
    }
    return sql.size();
}

}  // namespace

namespace {

// The words after which a literal is no value, or which change how the
// literals after them are read.
enum class Word { Other, As, In, Top, Order, Group, Parameters };

bool isWord(QStringView word, QLatin1StringView upper) {
    if (word.size() != upper.size()) return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        if ((c >= u'a' && c <= u'z' ? char16_t(c - 32) : c) != char16_t(upper[i].unicode())) return false;
    }
    return true;
}

Word wordOf(QStringView word) {
    switch (word.size()) {
    case 2:
        if (isWord(word, QLatin1StringView("AS"))) return Word::As;
        if (isWord(word, QLatin1StringView("IN"))) return Word::In;
        break;
    case 3:
        if (isWord(word, QLatin1StringView("TOP"))) return Word::Top;
        break;
    case 5:
        if (isWord(word, QLatin1StringView("ORDER"))) return Word::Order;
        if (isWord(word, QLatin1StringView("GROUP"))) return Word::Group;
        break;
    case 10:
        if (isWord(word, QLatin1StringView("PARAMETERS"))) return Word::Parameters;
        break;
    default: break;
    }
    return Word::Other;
}

}  // namespace

namespace {

// What a character of a statement may start, as the reading below sees it.
// Digit and Name last: the characters of a name.
enum class Starts : unsigned char { Other, Space, Quote, Skipped, Dot, Semicolon, Digit, Name };

constexpr std::array<Starts, 128> asciiStarts() {
    std::array<Starts, 128> table{};
    for (char16_t c : {u' ', u'\t', u'\n', u'\v', u'\f', u'\r'}) table[c] = Starts::Space;
    table[u'\''] = table[u'"'] = Starts::Quote;
    table[u'['] = table[u'#'] = Starts::Skipped;
    for (char16_t c = u'0'; c <= u'9'; ++c) table[c] = Starts::Digit;
    table[u'.'] = Starts::Dot;
    for (char16_t c = u'a'; c <= u'z'; ++c) table[c] = table[c - 32] = Starts::Name;
    table[u'_'] = Starts::Name;
    table[u';'] = Starts::Semicolon;
    return table;
}
constexpr std::array<Starts, 128> kAsciiStarts = asciiStarts();

// What a character starts: a digit (QChar::isDigit), a name (a letter or
// "_"), a space (QChar::isSpace), in that order.
Starts startsOf(QChar c) {
    if (c.unicode() < 128) return kAsciiStarts[c.unicode()];
    if (c.isDigit()) return Starts::Digit;
    if (c.isLetter()) return Starts::Name;
    return c.isSpace() ? Starts::Space : Starts::Other;
}

bool isNameCharFast(QChar c) {
    const char16_t u = c.unicode();
    if (u < 128) return kAsciiStarts[u] >= Starts::Digit;
    return c.isLetterOrNumber();
}

}  // namespace

std::optional<StatementShape> StatementShape::of(const QString& sql, bool decimalsAreValues, bool evenWithoutLiterals) {
    const QChar* const text = sql.constData();
    const qsizetype n = sql.size();
    // The literals stood for, in order; the key is written from them once
    // the text is read (withLiterals).
    QVarLengthArray<Literal, 16> literals;
    const auto standIn = [&](Literal literal) { literals.append(literal); };
    // The word just before, Other after anything but a word.
    Word previous = Word::Other;
    bool numbersStay = false;
    bool inParameters = false;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        const Starts starts = startsOf(c);
        if (starts == Starts::Space) {
            ++i;
            continue;
        }
        if (starts == Starts::Quote) {
            qsizetype j = i + 1;
            bool closed = false;
            while (j < n) {
                // A doubled quote is one of the text.
                while (j < n && text[j] != c) ++j;
                if (j >= n) break;
                if (j + 1 < n && text[j + 1] == c) {
                    j += 2;
                    continue;
                }
                closed = true;
                ++j;
                break;
            }
            if (!closed) return std::nullopt;
            if (!inParameters && previous != Word::As && previous != Word::In && previous != Word::Top)
                standIn(Literal{true, false, i, j - i});
            previous = Word::Other;
            i = j;
            continue;
        }
        if (starts == Starts::Skipped) {
            qsizetype j = sql.indexOf(c == u'[' ? u']' : u'#', i + 1);
            j = j < 0 ? n : j + 1;
            previous = Word::Other;  // a bracketed name is no keyword
            i = j;
            continue;
        }
        if (starts == Starts::Digit || (starts == Starts::Dot && i + 1 < n && text[i + 1].isDigit())) {
            qsizetype j = i;
            bool whole = true;
            bool exponent = false;
            while (j < n && text[j].isDigit()) ++j;
            if (j < n && text[j] == u'.') {
                whole = false;
                ++j;
                while (j < n && text[j].isDigit()) ++j;
            }
            if (j < n && (text[j] == u'e' || text[j] == u'E')) {
                qsizetype k = j + 1;
                if (k < n && (text[k] == u'+' || text[k] == u'-')) ++k;
                if (k < n && text[k].isDigit()) {
                    whole = false;
                    exponent = true;
                    j = k;
                    while (j < n && text[j].isDigit()) ++j;
                }
            }
            const bool value =
                !numbersStay && !inParameters && previous != Word::Top && !(j < n && isTokenChar(text[j]));
            if (value && whole && j - i <= kMaxDigits)
                standIn(Literal{false, false, i, j - i});
            else if (value && decimalsAreValues && !whole && !exponent && j - i <= kMaxDecimalDigits + 1 &&
                     !(i > 0 && isTokenChar(text[i - 1])))
                standIn(Literal{false, true, i, j - i});
            previous = Word::Other;
            i = j;
            continue;
        }
        if (starts == Starts::Name) {
            qsizetype j = i + 1;
            while (j < n && isNameCharFast(text[j])) ++j;
            if (j < n && text[j] == u'$') ++j;
            previous = wordOf(QStringView(text + i, j - i));
            if (previous == Word::Order || previous == Word::Group) numbersStay = true;
            if (previous == Word::Parameters) inParameters = true;
            i = j;
            continue;
        }
        if (starts == Starts::Semicolon) inParameters = false;
        previous = Word::Other;
        ++i;
    }
    if (literals.isEmpty() && !evenWithoutLiterals) return std::nullopt;
    return withLiterals(sql, std::span<const Literal>(literals.data(), size_t(literals.size())));
}

qsizetype StatementShape::keySize(const QString& sql, std::span<const Literal> literals) {
    // Each literal's mark is of two characters.
    qsizetype size = sql.size();
    for (const Literal& literal : literals) size += 2 - literal.length;
    return size;
}

void StatementShape::writeKey(const QString& sql, std::span<const Literal> literals, QChar* out) {
    const QChar* const text = sql.constData();
    qsizetype run = 0;
    for (const Literal& literal : literals) {
        out = std::copy(text + run, text + literal.start, out);
        const QString& mark = markOf(literal);
        *out++ = mark[0];
        *out++ = mark[1];
        run = literal.start + literal.length;
    }
    std::copy(text + run, text + sql.size(), out);
}

StatementShape StatementShape::withLiterals(const QString& sql, std::span<const Literal> literals) {
    // The key is written at its size once.
    StatementShape shape;
    shape.key = QString(keySize(sql, literals), Qt::Uninitialized);
    writeKey(sql, literals, shape.key.data());
    shape.literals = QList<Literal>(literals.begin(), literals.end());
    return shape;
}

StatementShape StatementShape::withKey(QStringView key, std::span<const Literal> literals) {
    StatementShape shape;
    shape.key = key.toString();
    shape.literals = QList<Literal>(literals.begin(), literals.end());
    return shape;
}

QString StatementShape::with(const QString& sql, const QStringList& standIns) const {
    QString out;
    out.reserve(sql.size() + 8 * literals.size());
    qsizetype at = 0;
    for (qsizetype i = 0; i < literals.size(); ++i) {
        out += QStringView(sql).mid(at, literals[i].start - at);
        out += standIns[i];
        at = literals[i].start + literals[i].length;
    }
    out += QStringView(sql).mid(at);
    return out;
}

QStringList StatementShape::standIns(int set) const {
    QStringList out;
    for (qsizetype i = 0; i < literals.size(); ++i) {
        if (literals[i].text)
            out << QStringLiteral("'Zq%1k%2w'").arg(set).arg(i);
        else if (literals[i].decimal)
            out << QString::number(710000000 + set * 100000 + int(i)) + QStringLiteral(".5");
        else
            out << QString::number(710000000 + set * 100000 + int(i));
    }
    return out;
}

QString StatementShape::Literal::value(const QString& sql) const {
    if (!text) return sql.mid(start, length);
    const QChar quote = sql[start];
    QString out = sql.mid(start + 1, length - 2);
    if (out.contains(quote)) out.replace(QString(2, quote), QString(1, quote));
    return out;
}

QString StatementShape::rendering(const Literal& literal, const QString& sql) {
    return literal.text ? quoted(literal.value(sql)) : literal.value(sql);
}

bool parameterize(QString& sql, const QList<StatementShape::Literal>& literals, const QStringList& standIns, int first,
                  QList<bool>* used) {
    if (used) used->clear();
    for (qsizetype i = 0; i < literals.size(); ++i) {
        const QString& standIn = standIns[i];
        const QString parameter = u'?' + QString::number(first + int(i));
        bool found = false;
        for (qsizetype at = sql.indexOf(standIn); at >= 0; at = sql.indexOf(standIn, at)) {
            const qsizetype end = at + standIn.size();
            if (!literals[i].text &&
                ((at > 0 && isTokenChar(sql[at - 1])) || (end < sql.size() && isTokenChar(sql[end])))) {
                return false;
            }
            sql.replace(at, standIn.size(), parameter);
            at += parameter.size();
            found = true;
        }
        // What is left of a text stand-in stands inside another text.
        if (literals[i].text && sql.contains(standIn.mid(1, standIn.size() - 2))) return false;
        if (used) *used << found;
    }
    return true;
}

namespace {

// The SQL with each parameter ?(first + i), i < count, replaced by what
// `replacement` gives for i.
template <typename Replacement>
QString replacingParameters(const QString& sql, int count, int first, const Replacement& replacement) {
    QString out;
    out.reserve(sql.size() + 8 * count);
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = endOfQuoted(sql, i);
            out += QStringView(sql).mid(i, end - i);
            i = end;
            continue;
        }
        if (c == u'?') {
            qsizetype j = i + 1;
            while (j < sql.size() && sql[j].isDigit()) ++j;
            const int literal = (j > i + 1 ? sql.mid(i + 1, j - i - 1).toInt() : 0) - first;
            if (literal >= 0 && literal < count) {
                out += replacement(literal);
                i = j;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace

QString renumbered(const QString& sql, int count, int first, int to) {
    if (first == to) return sql;
    return replacingParameters(sql, count, first, [&](int i) { return u'?' + QString::number(to + i); });
}

Variant valueOf(const StatementShape::Literal& literal, const QString& sql) {
    return literal.text ? Variant(literal.value(sql))
                        : Variant::fromLong(qint32(QStringView(sql).mid(literal.start, literal.length).toLong()));
}

QString withLiterals(const QString& sql, const QList<StatementShape::Literal>& literals, const QString& statement,
                     int first) {
    return replacingParameters(sql, int(literals.size()), first,
                               [&](int i) { return StatementShape::rendering(literals[i], statement); });
}

double ShapeCache::sqliteReal(sqlite3* db, QStringView digits) {
    // SQLite's reading of a text depends on nothing but the text.
    const char16_t* const units = digits.utf16();
    const qsizetype size = digits.size();
    quint64 head = 0;
    if (size >= 4)
        std::memcpy(&head, units, sizeof head);
    else
        for (qsizetype i = 0; i < size; ++i) head |= quint64(units[i]) << (16 * i);
    for (const ReadReal& read : realsRead_) {
        if (read.head == head && read.size == size && std::equal(units, units + size, read.digits.data()))
            return read.value;
    }
    if (!realOfText_.valid()) realOfText_ = SqlStatement(db, QStringLiteral("SELECT CAST(?1 AS REAL)"));
    realOfText_.reset();
    realOfText_.bindText(1, digits);
    realOfText_.step();
    const double value = realOfText_.real(0);
    realOfText_.reset();
    if (size <= qsizetype(std::tuple_size_v<decltype(ReadReal::digits)>)) {
        ReadReal& read = realsRead_[nextRealRead_];
        nextRealRead_ = (nextRealRead_ + 1) % realsRead_.size();
        std::copy(units, units + size, read.digits.data());
        read.head = head;
        read.size = size;
        read.value = value;
    }
    return value;
}

bool ShapeCache::SeenOnce::noted(quint64 hash) {
    if (hash == 0) hash = 1;
    constexpr size_t mask = 2 * kMaxKept - 1;
    size_t slot = size_t(hash) & mask;
    for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
        if (slots_[slot] == hash) return true;
    }
    if (count_ >= kMaxKept) {
        clear();
        slot = size_t(hash) & mask;
    }
    slots_[slot] = hash;
    ++count_;
    return false;
}

bool ShapeCache::SeenOnce::contains(quint64 hash) const {
    if (hash == 0) hash = 1;
    constexpr size_t mask = 2 * kMaxKept - 1;
    for (size_t slot = size_t(hash) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        if (slots_[slot] == hash) return true;
    }
    return false;
}

void ShapeCache::SeenOnce::clear() {
    slots_.fill(0);
    count_ = 0;
}

quint64 ShapeCache::textHash(const QString& sql) { return keyHash(sql); }

}  // namespace kl::db
