// First and Last: the value of the first / last row of each group, in the
// order the rows reach the aggregate.

#include "platform/jetsql/Functions.h"

namespace kl::jet {
namespace {

struct Held {
    sqlite3_value* value;
};

void firstStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* h = static_cast<Held*>(sqlite3_aggregate_context(ctx, sizeof(Held)));
    if (h && !h->value) h->value = sqlite3_value_dup(argv[0]);
}

void lastStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* h = static_cast<Held*>(sqlite3_aggregate_context(ctx, sizeof(Held)));
    if (!h) return;
    sqlite3_value_free(h->value);
    h->value = sqlite3_value_dup(argv[0]);
}

void finalValue(sqlite3_context* ctx) {
    auto* h = static_cast<Held*>(sqlite3_aggregate_context(ctx, 0));
    if (!h || !h->value) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_value(ctx, h->value);
    sqlite3_value_free(h->value);
    h->value = nullptr;
}

}  // namespace

void registerAggregates(sqlite3* db) {
    sqlite3_create_function_v2(db, "jet_first", 1, SQLITE_UTF8, nullptr, nullptr, firstStep, finalValue, nullptr);
    sqlite3_create_function_v2(db, "jet_last", 1, SQLITE_UTF8, nullptr, nullptr, lastStep, finalValue, nullptr);
}

}  // namespace kl::jet
