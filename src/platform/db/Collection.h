#pragma once

#include "platform/db/DbErrors.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace kl {

// A collection of the object model (TableDefs, Fields, Indexes, QueryDefs,
// Relations, Properties): a list taken when the collection was asked for (or
// last refreshed), by position or by name (letter case ignored, as the
// engine resolves names); an absent item is 3265. The objects themselves
// read the catalogue live.
template <typename T>
class Collection {
public:
    using Item = std::shared_ptr<T>;
    using Loader = std::function<QList<Item>()>;
    using Appender = std::function<void(const Item&)>;
    using Remover = std::function<void(const QString&)>;

    Collection() = default;
    Collection(Loader load, Appender append, Remover remove)
        : load_(std::move(load)), append_(std::move(append)), remove_(std::move(remove)) {
        refresh();
    }
    // A fixed list.
    static Collection of(QList<Item> items) {
        return Collection([items] { return items; }, {}, {});
    }

    // Takes the list again from the catalogue.
    void refresh() {
        if (load_) items_ = load_();
    }

    int count() const { return int(items_.size()); }
    bool isEmpty() const { return items_.isEmpty(); }

    Item item(int index) const {
        if (index < 0 || index >= items_.size()) raiseDbError(dberr::ItemNotFound);
        return items_[index];
    }
    Item item(const QString& name) const {
        const int i = indexOf(name);
        if (i < 0) raiseDbError(dberr::ItemNotFound);
        return items_[i];
    }
    Item operator[](int index) const { return item(index); }
    Item operator[](const QString& name) const { return item(name); }
    Item operator[](const char* name) const { return item(QString::fromUtf8(name)); }

    bool contains(const QString& name) const { return indexOf(name) >= 0; }
    int indexOf(const QString& name) const {
        for (int i = 0; i < items_.size(); ++i) {
            if (items_[i]->name().compare(name, Qt::CaseInsensitive) == 0) return i;
        }
        return -1;
    }

    // Append adds the object to its owner (a table is created, a field added
    // to its table...), Delete removes one by name.
    void append(const Item& item) {
        if (!append_) raiseDbError(dberr::InvalidOperation);
        append_(item);
        items_.append(item);
    }
    void remove(const QString& name) {
        if (!remove_) raiseDbError(dberr::InvalidOperation);
        const int i = indexOf(name);
        remove_(name);
        if (i >= 0) items_.removeAt(i);
    }

    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }

protected:
    QList<Item> items_;
    Loader load_;
    Appender append_;
    Remover remove_;
};

}  // namespace kl
