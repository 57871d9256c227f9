#pragma once

#include "../Sez1Fixture.h"

#include <functional>

// The section-1 fixture for the windows: windows unloaded and globals reset
// at the end.
class Sez1WindowFixture : public Sez1Fixture {
protected:
    ~Sez1WindowFixture() override;

    // Runs `action` once the next modal window is up (the user's side).
    static void whenModal(std::function<void()> action);
};
