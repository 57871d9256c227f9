#pragma once

#include "platform/db/CatalogModel.h"
#include "platform/db/Property.h"

#include <memory>

namespace kl::db {

class DbCore;

// The Properties collection of an object: its own properties first, then
// its custom ones from the catalogue. Appending a new property stores it
// (3367 when the name is taken); custom properties write through on change.
// An object not yet in the file takes no custom property (3219).
Properties makeProperties(const std::shared_ptr<DbCore>& core, const PropertyOwner& owner,
                          QList<std::shared_ptr<Property>> builtIns);

}  // namespace kl::db
