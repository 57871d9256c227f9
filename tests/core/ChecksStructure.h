#pragma once

namespace kl {
class Database;
}

// The rest of the upgraded KL5500.mdb structure that the completeness and
// check-list checks read, beyond addCurrentStructure: the print date of
// Stampati, the client company of an enrolment, and the tables of the
// recognised statement, the companies' declaration shares, the deduction
// rules, the release-of-balance report and the check lists. Columns are
// those the checks read, with the upgrade's types and keys. Run after
// addCurrentStructure.
void addCheckStructure(kl::Database& local);
