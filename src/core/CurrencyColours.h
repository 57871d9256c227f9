#pragma once

// The lire and euro amount boxes are painted so that the working currency's
// boxes look active and the other currency's look inactive. The painting of
// the boxes is in core/windows/CurrencyBoxColours.h.

// The system colour values the colour globals hold.
constexpr double vbWindowBackground = 2147483653.0;  // &H80000005
constexpr double vbInactiveBorder = 2147483659.0;    // &H8000000B

// With g_Valuta "LIRE": g_ColoreLire the window background, g_ColoreEuro the
// inactive border; with any other currency the other way round.
void ImpostaColoriValuta();
