#include "platform/db/Recordset.h"

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FindPlan.h"
#include "platform/db/RecordsetState.h"

#include <cstring>
#include <string>
#include <type_traits>

namespace kl {

using db::RecordsetState;

Recordset::Recordset(std::unique_ptr<RecordsetState> state) : d(std::move(state)) {}

Recordset::~Recordset() = default;

RecordsetType Recordset::type() const { return d->type; }

bool Recordset::updatable() const {
    if (d->readOnly) return false;
    for (const auto& c : d->columns) {
        if (c.source >= 0) return true;
    }
    return false;
}

void Recordset::close() {
    d->giveBackStatements();
    d->open = false;
    d->rows.clear();
    d->deletedRows = 0;
    d->findPlans.clear();
    d->sources.clear();
    d->rowLoad = db::PooledStatement();
}

bool Recordset::isOpen() const { return d->open && d->core->isOpen(); }

bool Recordset::eof() const {
    d->requireOpen();
    return d->rows.empty() || d->pos >= d->size();
}

bool Recordset::bof() const {
    d->requireOpen();
    return d->rows.empty() || d->pos < 0;
}

namespace {

// Steps in a direction from `from` past the rows this recordset deleted; a
// row that others deleted is landed on, and reads as deleted (3167).
void stepFrom(RecordsetState& s, int from, int direction) {
    int i = from + direction;
    while (i >= 0 && i < s.size() && s.rows[i].deleted) i += direction;
    s.goTo(i);
}

void leaveEdit(RecordsetState& s) { s.editMode = EditMode::None; }

}  // namespace

void Recordset::moveFirst() {
    d->requireOpen();
    leaveEdit(*d);
    d->checkMembership();
    if (d->rows.empty()) raiseDbError(dberr::NoCurrentRecord);
    stepFrom(*d, -1, 1);
}

void Recordset::moveLast() {
    d->requireOpen();
    leaveEdit(*d);
    d->checkMembership();
    if (d->rows.empty()) raiseDbError(dberr::NoCurrentRecord);
    stepFrom(*d, d->size(), -1);
}

void Recordset::moveNext() {
    d->requireOpen();
    leaveEdit(*d);
    d->checkMembership();
    if (d->rows.empty() || d->pos >= d->size()) raiseDbError(dberr::NoCurrentRecord);
    stepFrom(*d, d->pos, 1);
}

void Recordset::movePrevious() {
    d->requireOpen();
    leaveEdit(*d);
    d->checkMembership();
    if (bof()) raiseDbError(dberr::NoCurrentRecord);
    stepFrom(*d, d->pos, -1);
}

void Recordset::move(int rows) {
    d->requireOpen();
    if (rows == 0) {
        d->current();
        return;
    }
    leaveEdit(*d);
    d->checkMembership();
    if ((rows > 0 && eof()) || (rows < 0 && bof())) raiseDbError(dberr::NoCurrentRecord);
    const int direction = rows > 0 ? 1 : -1;
    for (int n = 0; n < std::abs(rows) && d->atRow(); ++n) stepFrom(*d, d->pos, direction);
}

int Recordset::recordCount() const {
    d->requireOpen();
    d->checkMembership();
    return d->size() - d->deletedRows;
}

int Recordset::absolutePosition() const {
    d->requireOpen();
    return d->atRow() ? d->pos : -1;
}

void Recordset::setAbsolutePosition(int position) {
    d->requireOpen();
    leaveEdit(*d);
    if (position < 0 || position >= d->size()) raiseDbError(dberr::NoCurrentRecord);
    d->goTo(position);
}

Bookmark Recordset::bookmark() const {
    d->current();
    return d->isTable() ? d->rows[d->pos].rowid : d->pos;
}

void Recordset::setBookmark(Bookmark bookmark) {
    d->requireOpen();
    leaveEdit(*d);
    int at = int(bookmark);
    if (d->isTable()) {
        d->checkMembership();
        at = d->positionOf(bookmark);
    }
    if (at < 0 || at >= d->size()) raiseDbError(dberr::InvalidArgument);
    d->goTo(at);
}

Bookmark Recordset::lastModified() const {
    d->requireOpen();
    if (d->lastModified < 0) raiseDbError(dberr::NoCurrentRecord);
    return d->lastModified;
}

void Recordset::requery() {
    d->requireOpen();
    leaveEdit(*d);
    if (d->isTable()) {
        d->loadMembership();
        d->goTo(d->rows.empty() ? -1 : 0);
        return;
    }
    d->core->refreshDeferredViews();
    db::SqlStatement st(d->core->handle(), d->selectSql);
    db::SqlRunner::bindParameters(st, d->parameterNames, d->parameters);
    d->loadRows(st);
}

int Recordset::fieldCount() const {
    d->requireOpen();
    return int(d->columns.size());
}

QString Recordset::fieldName(int index) const {
    d->requireOpen();
    if (index < 0 || index >= int(d->columns.size())) raiseDbError(dberr::ItemNotFound);
    return d->columns[index].name;
}

int Recordset::fieldType(int index) const {
    d->requireOpen();
    if (index < 0 || index >= int(d->columns.size())) raiseDbError(dberr::ItemNotFound);
    return d->columns[index].type;
}

int Recordset::fieldSize(int index) const {
    d->requireOpen();
    if (index < 0 || index >= int(d->columns.size())) raiseDbError(dberr::ItemNotFound);
    return d->columns[index].size;
}

namespace {

// 0 Latin-1, 1 UTF-8, 2 UTF-16: a name is the same only in the same form.
int encodingOf(QAnyStringView name) {
    return name.visit([](auto view) {
        if constexpr (std::is_same_v<decltype(view), QStringView>) {
            return 2;
        } else if constexpr (std::is_same_v<decltype(view), QLatin1StringView>) {
            return 0;
        } else {
            return 1;
        }
    });
}

// Field names are short: compared a word at a time, without a call; the
// last word of a name overlaps the one before.
quint64 word8(const char* p) {
    quint64 w;
    std::memcpy(&w, p, 8);
    return w;
}
quint32 word4(const char* p) {
    quint32 w;
    std::memcpy(&w, p, 4);
    return w;
}

Q_ALWAYS_INLINE bool sameBytes(const char* a, const char* b, size_t n) {
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8) {
            if (word8(a + i) != word8(b + i)) return false;
        }
        return word8(a + n - 8) == word8(b + n - 8);
    }
    if (n >= 4) return word4(a) == word4(b) && word4(a + n - 4) == word4(b + n - 4);
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

inline bool sameName(const RecordsetState::SeenName& seen, QAnyStringView name) {
    return seen.data == name.data() && seen.bytes == name.size_bytes() &&
           sameBytes(seen.raw.constData(), static_cast<const char*>(name.data()), size_t(seen.bytes)) &&
           seen.encoding == encodingOf(name);
}

constexpr int kNotSeen = -2;

// Callers ask for the same names row after row, mostly from the same
// literal: a name seen before is found by where it lives, checked by its
// bytes. The names come round in the same order, so the one after the name
// found last is tried first.
int nextSeenColumn(RecordsetState& s, QAnyStringView name) {
    const auto& seen = s.namesSeen;
    size_t at = s.seenHint;
    auto entry = seen.begin() + qsizetype(at);
    if (entry >= seen.end()) {
        at = 0;
        entry = seen.begin();
        if (entry == seen.end()) return kNotSeen;
    }
    if (!sameName(*entry, name)) return kNotSeen;
    s.seenHint = at + 1;
    return entry->index;
}

// The same for a name given as an array of `capacity` characters, without
// measuring it: the name seen there before, followed by a NUL (or filling
// the array).
template <typename Char>
int nextSeenLiteral(RecordsetState& s, const Char* name, size_t capacity) {
    const auto& seen = s.namesSeen;
    size_t at = s.seenHint;
    auto entry = seen.begin() + qsizetype(at);
    if (entry >= seen.end()) {
        at = 0;
        entry = seen.begin();
        if (entry == seen.end()) return kNotSeen;
    }
    const size_t length = size_t(entry->bytes) / sizeof(Char);
    constexpr int encoding = sizeof(Char) == 2 ? 2 : 1;
    if (entry->data != name || entry->encoding != encoding || length > capacity ||
        (length < capacity && name[length] != Char(0)) ||
        !sameBytes(entry->raw.constData(), reinterpret_cast<const char*>(name), size_t(entry->bytes))) {
        return kNotSeen;
    }
    s.seenHint = at + 1;
    return entry->index;
}

// The array's text up to its first NUL, as a QAnyStringView takes it.
template <typename Char>
QAnyStringView literalView(const Char* name, size_t capacity) {
    const Char* end = std::char_traits<Char>::find(name, capacity, Char(0));
    return QAnyStringView(name, qsizetype(end ? end - name : qsizetype(capacity)));
}

// A name not found as the next one: among the other names seen, then among
// the columns' names (remembered for the next time).
Q_NEVER_INLINE int lookUpName(RecordsetState& s, QAnyStringView name) {
    const size_t count = s.namesSeen.size();
    for (size_t at = 0; at < count; ++at) {
        if (sameName(s.namesSeen[at], name)) {
            s.seenHint = at + 1;
            return s.namesSeen[at].index;
        }
    }
    const auto& columns = s.columns;
    const auto find = [&](QStringView wanted) {
        for (int i = 0; i < int(columns.size()); ++i) {
            if (QStringView(columns[i].name).compare(wanted, Qt::CaseInsensitive) == 0) return i;
        }
        return -1;
    };
    const QString text = name.toString();
    QStringView wanted(text);
    int found = find(wanted);
    // "Query.Table.Field" and "Table.Field" name a column that is simply
    // "Table.Field" or "Field" in the result.
    while (found < 0) {
        const auto dot = wanted.indexOf(QLatin1Char('.'));
        if (dot < 0) break;
        wanted = wanted.mid(dot + 1);
        found = find(wanted);
    }
    constexpr size_t kRemembered = 64;
    RecordsetState::SeenName entry{name.data(), name.size_bytes(), encodingOf(name),
                                   QByteArray(static_cast<const char*>(name.data()), name.size_bytes()), found};
    if (count < kRemembered) {
        s.namesSeen.push_back(std::move(entry));
    } else {
        s.namesSeen[s.nextSeen++ % kRemembered] = std::move(entry);
    }
    return found;
}

}  // namespace

int Recordset::fieldIndex(QAnyStringView name) const {
    const int seen = nextSeenColumn(*d, name);
    return seen != kNotSeen ? seen : lookUpName(*d, name);
}

namespace {

// A field by a name not seen just before: 3265 when there is none.
Q_NEVER_INLINE Variant fieldNamed(RecordsetState& s, QAnyStringView name) {
    const int i = lookUpName(s, name);
    if (i < 0) raiseDbError(dberr::ItemNotFound);
    return s.fieldValue(i);
}

}  // namespace

Variant Recordset::field(QAnyStringView name) const {
    d->requireOpen();
    const int i = nextSeenColumn(*d, name);
    if (i >= 0) return d->fieldValue(i);
    return fieldNamed(*d, name);
}

Variant Recordset::fieldOfLiteral(const char* name, size_t capacity) const {
    d->requireOpen();
    const int i = nextSeenLiteral(*d, name, capacity);
    if (i >= 0) return d->fieldValue(i);
    return fieldNamed(*d, literalView(name, capacity));
}

Variant Recordset::fieldOfLiteral(const char16_t* name, size_t capacity) const {
    d->requireOpen();
    const int i = nextSeenLiteral(*d, name, capacity);
    if (i >= 0) return d->fieldValue(i);
    return fieldNamed(*d, literalView(name, capacity));
}

Variant Recordset::field(int index) const {
    d->requireOpen();
    if (index < 0 || index >= int(d->columns.size())) raiseDbError(dberr::ItemNotFound);
    return d->fieldValue(index);
}

std::optional<QByteArrayView> Recordset::asciiField(int index) const {
    d->requireOpen();
    if (index < 0 || index >= int(d->columns.size())) raiseDbError(dberr::ItemNotFound);
    // As fieldValue reads it: the row being edited as it was read, until
    // the edit buffer holds the field.
    if (d->editMode == EditMode::None) return d->store.asciiText(d->currentRow().cells, index);
    if (d->buffered[size_t(index)]) return std::nullopt;
    return d->store.asciiText(d->rows[d->pos].cells, index);
}

EditMode Recordset::editMode() const { return d->editMode; }

bool Recordset::noMatch() const { return d->noMatch; }

QString Recordset::index() const { return d->indexName; }

}  // namespace kl
