#include "platform/db/Recordset.h"

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FindPlan.h"
#include "platform/db/RecordsetState.h"

#include <cstring>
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
    d->open = false;
    d->rows.clear();
    d->deletedRows = 0;
    d->findPlans.clear();
    d->sources.clear();
    d->rowLoad = db::SqlStatement();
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
    if (eof()) raiseDbError(dberr::NoCurrentRecord);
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

int Recordset::fieldIndex(QAnyStringView name) const {
    // Callers ask for the same names row after row, mostly from the same
    // literal: a name seen before is found by where it lives, checked by
    // its content. The names come round in the same order, so the search
    // starts after the one found last.
    const size_t seenCount = d->namesSeen.size();
    for (size_t k = 0; k < seenCount; ++k) {
        const size_t at = (d->seenHint + k) % seenCount;
        const auto& seen = d->namesSeen[at];
        if (seen.data != name.data() || seen.size != name.size()) continue;
        const bool same = name.visit([&](auto view) {
            if constexpr (std::is_same_v<decltype(view), QStringView>) {
                return std::memcmp(seen.name.constData(), view.data(), size_t(view.size()) * sizeof(QChar)) == 0;
            } else {
                return QAnyStringView::equal(seen.name, view);
            }
        });
        if (same) {
            d->seenHint = at + 1;
            return seen.index;
        }
    }
    const auto& columns = d->columns;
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
    db::RecordsetState::SeenName entry{name.data(), name.size(), text, found};
    if (d->namesSeen.size() < kRemembered) {
        d->namesSeen.push_back(entry);
    } else {
        d->namesSeen[d->nextSeen++ % kRemembered] = entry;
    }
    return found;
}

Variant Recordset::field(QAnyStringView name) const {
    d->requireOpen();
    const int i = fieldIndex(name);
    if (i < 0) raiseDbError(dberr::ItemNotFound);
    return d->fieldValue(i);
}

Variant Recordset::field(int index) const {
    d->requireOpen();
    if (index < 0 || index >= int(d->columns.size())) raiseDbError(dberr::ItemNotFound);
    return d->fieldValue(index);
}

EditMode Recordset::editMode() const { return d->editMode; }

bool Recordset::noMatch() const { return d->noMatch; }

QString Recordset::index() const { return d->indexName; }

}  // namespace kl
