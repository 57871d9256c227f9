#pragma once

// Euro amounts compared with a tolerance of whole cents: the one rule for
// "within a cent", "more than a euro apart" and their kind.
//
// The amounts are doubles, and a sum of amounts stored to the cent carries
// the binary noise of its terms (108.22 + 123.45 is 231.67000000000002,
// 2.14 - 1.14 is 1.0000000000000002). The rule takes that noise away: a
// difference counts only where it exceeds the tolerance by more than a
// billionth of a euro or a millionth of a millionth of the larger amount,
// far below any cent the amounts can hold. With a tolerance of 0 cents the
// comparison is an exact one freed of that noise: 100.10 + 200.20 equals
// 300.30, 300.30 and 300.305 differ.

// |a - b| is at most `centesimi` cents: 2.14 - 1.14 is within 100 cents of
// 0, 10.01 within one cent of 10.00, 10.02 not.
bool entroCentesimi(double a, double b, int centesimi);

// a is greater than b by more than `centesimi` cents: 2.02 is not more than
// one cent over 2.01, 2.03 is. With 0 cents, "a is greater than b" where a
// sum equal to b to the cent is not greater.
bool oltreCentesimi(double a, double b, int centesimi);

// |a - b| is less than `centesimi` cents: a difference of exactly that many
// cents, whichever way the doubles hold it, is not less (100.01 is not less
// than a cent from 100, 100.009 is).
bool sottoCentesimi(double a, double b, int centesimi);
