#pragma once

// The picture library lives with the shared window helpers, below every
// subsystem's windows.
#include "core/windows/Immagini.h"
