#pragma once

#include "../startup/StartupFixture.h"

// The fixture dossier as the section-1 selector sees it: the working context
// loaded for directive 60-2009, M layout, structure "N".
class Sez1Fixture : public StartupFixture {
protected:
    Sez1Fixture();
    ~Sez1Fixture() override;

    // build() and the globals of the section-1 windows.
    void buildSez1();
};
