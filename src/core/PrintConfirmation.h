#pragma once

// Whether a drawn document goes to the printer: in the "FUNZIONARIO" and
// "DEBUG" run modes the user is asked "Stampare?" (title "Solo in modalità
// FUNZIONARIO.", Yes and No) and only Yes prints; in every other run mode
// it prints without a question.
bool StampaConfermata();
