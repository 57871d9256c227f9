#pragma once

namespace kl {
class Database;
}

// What the start-up's checks and corrections read beyond addCurrentStructure
// (tests/core/CurrentStructure.h), as the structure upgrade leaves it: the
// later columns of Corsi, Spese_Sostenute, AllieviIscrizioni and the cost
// centres, the telephone numbers widened to 20 characters, the work table
// AAAnomaliaSpesa_35_6 (made from Trasmessi as the upgrade makes it), the
// client-company declarations, Riconosciuti, and the activity and operation
// check-list tables with their full layouts. Run after addCurrentStructure.
void addStartupStructure(kl::Database& local);
