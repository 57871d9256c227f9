#pragma once

namespace kl {
class Database;
}

// Brings an installed KL5500.mdb to the structure that the start-up's upgrade
// gives it, as far as the shared checks read it: the flags of Direttiva, the
// later columns of Corsi, Rendiconti, Impostazioni and Corsi_Spese_Approvate,
// and the tables DirettiveMultiOp, Caratteristiche and AziendeCorsi. Types,
// sizes and defaults are the upgrade's. For ProgramFolderBuilder::afterCreation.
void addCurrentStructure(kl::Database& local);
