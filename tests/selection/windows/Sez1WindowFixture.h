#pragma once

#include "../../startup/StartupFixture.h"

#include <QString>

// The fixture dossier for the section-1 windows: directive 60-2009 (M
// layout, structure "N"), euro, self-certified, mode "CONSUNTIVO"; windows
// unloaded and globals reset at the end.
class Sez1WindowFixture : public StartupFixture {
protected:
    Sez1WindowFixture();
    ~Sez1WindowFixture() override;

    void buildSez1();

    // Runs `action` once the next modal window is up (the user's side).
    static void whenModal(std::function<void()> action);
};
