#pragma once

#include <QString>

class ContestoCaricamentoRend;
namespace kl {
class Variant;
}

// The presence hours of a module's enrolment: P = (H - R) - (A - C), H the
// module's hours, R the reduction, A the annual absence and C the training-
// credit hours, all 16-bit. Raises 6 when a difference leaves 16 bits.
int OrePresenzaDelModulo(int oreModulo, int oreRiduzione, int oreAssenza, int oreCredito);

// A stored hour column as the presence takes it: Null as 0, a number
// rounded half to even into 16 bits (6 past them), any other value by the
// number rules (0 when it is none).
int OreMemorizzate(const kl::Variant& valore);

// The module hours of the final-report load: OrePresenzaModuli.tx1 (field 1
// IdAttivita, a whole number of the Long range; field 4 the tax code, a text
// without NUL or line breaks; field 5 the module's hours, a whole number
// from 0 to 32,767, each read by its reader on every line) into the
// enrolment not withdrawn whose OreAssenzaAnnue is not Null: OreModulo
// takes the hours, OrePresenza OrePresenzaDelModulo when it is not negative
// (the stored hours read with Null as 0, rounded half to even); a negative
// one is told only in the "DEBUG" run mode ("Il numero di ore di presenza
// risulta negativo."). A line whose hours are empty or whose enrolment is
// not found is skipped.
// True when the whole file was gone through; on false nothing changed and
// ErroreCaricamento is "CaricaOrePresenzaModuli - " + number + " - " +
// description (a field its reader refuses, named with its file and the
// service RENDICONTO; a difference past 16 bits). In the "DEBUG" run mode a
// failure offers "resume" (bounded).
bool CaricaOrePresenzaModuli(ContestoCaricamentoRend& contesto);
