#include "platform/jetsql/Scope.h"

#include "platform/base/SameText.h"

#include <algorithm>

namespace kl::jet {

bool Source::hasColumn(const QString& column) const {
    return std::any_of(columns.begin(), columns.end(),
                       [&](const QString& c) { return sameTextIgnoringCase(c, column); });
}

const Source* Scope::find(const QString& qualifier) const {
    for (const Scope* s = this; s; s = s->parent_) {
        for (const Source& src : s->sources_)
            if (!src.qualifier.isEmpty() && sameTextIgnoringCase(src.qualifier, qualifier)) return &src;
    }
    return nullptr;
}

const Source* Scope::owner(const QString& column) const {
    for (const Scope* s = this; s; s = s->parent_) {
        const Source* found = nullptr;
        int count = 0;
        for (const Source& src : s->sources_) {
            if (src.hasColumn(column)) {
                found = &src;
                ++count;
            }
        }
        if (count == 1) return found;
        if (count > 1) return nullptr;
    }
    return nullptr;
}

}  // namespace kl::jet
