#include "core/CurrencyColours.h"

#include "core/Globals.h"

void ImpostaColoriValuta() {
    const bool lire = g_Valuta == QLatin1String("LIRE");
    g_ColoreLire = lire ? vbWindowBackground : vbInactiveBorder;
    g_ColoreEuro = lire ? vbInactiveBorder : vbWindowBackground;
}
