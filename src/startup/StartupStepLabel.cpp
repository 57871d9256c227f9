#include "startup/StartupStepLabel.h"

QString g_EtichettaPassoAvvio;
