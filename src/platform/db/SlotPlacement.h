#pragma once

#include "platform/base/Variant.h"

#include <QtGlobal>

#include <memory>

namespace kl::db {

// Puts a value into a slot of a row being edited. Assigning a Variant calls
// Qt's out-of-line assignments of its text and bytes even when both are
// empty, as they are for numbers; the slot is remade in place instead. A
// slot that holds neither a text nor bytes has nothing to release: it is
// written over without being destroyed first. (Inlined: a field set by
// its value is the commonest call of a load.)
inline bool holdsNoData(const Variant& v) {
    return v.type() != Variant::Type::String && v.type() != Variant::Type::Binary;
}

Q_ALWAYS_INLINE void place(Variant& slot, const Variant& value) {
    if (&slot == &value) return;
    if (!holdsNoData(slot)) std::destroy_at(&slot);
    std::construct_at(&slot, value);
}

inline void place(Variant& slot, Variant&& value) {
    if (&slot == &value) return;
    if (!holdsNoData(slot)) std::destroy_at(&slot);
    std::construct_at(&slot, std::move(value));
}

}  // namespace kl::db
