#include "platform/db/Database.h"
#include "platform/db/DbCore.h"

namespace kl {

void Database::share() {
    core()->share();
    options_.exclusive = false;
}

namespace db {

void DbCore::share() {
    lock_.share();
    options_.exclusive = false;
}

}  // namespace db
}  // namespace kl
