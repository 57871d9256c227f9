#include "Sez1Fixture.h"

#include "core/Globals.h"

Sez1Fixture::Sez1Fixture() = default;

Sez1Fixture::~Sez1Fixture() {}

void Sez1Fixture::buildSez1() { build(); }
