#pragma once

#include <QString>

struct R1PageState;

// The centimetre grid of the R/1 pages: x = OffsetX + cm x 567 and
// y = OffsetY + cm x 567 twips on the program's printer (kl::printer()).
// Running vertical positions are absolute twips, compared in tenths of a
// centimetre as y / 56.7.

inline constexpr double kTwipsPerCm = 567.0;

double r1X(const R1PageState& stato, double cm);
double r1Y(const R1PageState& stato, double cm);

// Moves the printer to (cm, row cm) of the grid.
void r1Posiziona(const R1PageState& stato, double cm, double rigaCm);

// Prints a text at (cm, row cm), ending the line.
void r1Stampa(const R1PageState& stato, double cm, double rigaCm, const QString& testo);
// The same staying on the line: a next text goes on where this one ends.
void r1StampaInRiga(const R1PageState& stato, double cm, double rigaCm, const QString& testo);

// A rule: a black thin box between (x1, y1) and (x2, y2), grid centimetres.
void r1Riga(const R1PageState& stato, double x1Cm, double y1Cm, double x2Cm, double y2Cm);
// The same between absolute positions in twips.
void r1RigaTwips(double x1, double y1, double x2, double y2);

// The running vertical position in tenths of a centimetre (current y / 56.7).
double r1DecimiCorrenti();

// Where a text must start to be aligned on PosX (twips): "sx" starts at
// PosX, "ct" is centred on it, "dx" and any other code (the comparison is
// exact: "DX" too) end at it. It prints nothing.
double StampaAllineato(const QString& Testo, double PosX, const QString& Allineamento);
