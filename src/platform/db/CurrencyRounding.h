#pragma once

namespace kl::db {

// SQLite's round(r, 4), the value a Currency field keeps of a number: r
// printed with four decimals ("%!.4f") and read back.
double roundedTo4(double r);

// The same by printing and reading back in every case (what roundedTo4
// gives where no shorter way is sure to give the same).
double roundedTo4ByText(double r);

}  // namespace kl::db
