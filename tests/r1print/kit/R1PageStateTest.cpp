// A form's own print state, held through the state every R/1 page routine
// shares, is destroyed whole with it.

#include "r1print/kit/R1PageState.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A form's state as the old-M and P forms add theirs: a member of its own
// beside the shared ones.
struct StatoDelModulo : R1PageState {
    std::shared_ptr<int> risorsa;
};

TEST(R1PageState, AFormsStateHeldThroughTheSharedStateIsDestroyedWhole) {
    auto risorsa = std::make_shared<int>(1);
    const std::weak_ptr<int> osservata = risorsa;
    auto modulo = std::make_unique<StatoDelModulo>();
    modulo->risorsa = std::move(risorsa);
    std::unique_ptr<R1PageState> stato = std::move(modulo);
    stato.reset();
    EXPECT_TRUE(osservata.expired()) << "the form's own members outlive its state";
}

}  // namespace
