#pragma once

#include <QString>

#include <optional>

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
// The module hours of a line's field 5: none when it is no number
// (IsNumeric), else as CInt reads it (6 past 16 bits).
std::optional<int> OreDelModulo(const QString& campo);

// The module hours of the final-report load: OrePresenzaModuli.tx1 (field 1
// IdAttivita, field 4 the tax code, field 5 the module's hours) into the
// enrolment not withdrawn whose OreAssenzaAnnue is not Null: OreModulo takes
// the hours (16 bits), OrePresenza OrePresenzaDelModulo when it is not
// negative (the stored hours read with Null as 0, rounded half to even);
// a negative one is told only in the "DEBUG" run mode ("Il numero di ore di
// presenza risulta negativo."). A line whose enrolment is not found or whose
// hours are not a number is skipped.
// True when the whole file was gone through; on false nothing changed and
// ErroreCaricamento is "CaricaOrePresenzaModuli - " + number + " - " +
// description (a field 1 that is not a number, hours or a difference past
// 16 bits). In the "DEBUG" run mode a failure offers "resume" (bounded).
bool CaricaOrePresenzaModuli(ContestoCaricamentoRend& contesto);
