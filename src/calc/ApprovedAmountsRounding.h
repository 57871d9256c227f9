#pragma once

// The rounding pass over every approved spending item of the database
// (Corsi_Spese_Approvate, all dossiers): Euro to 5 decimals and TotEuro to
// 2, halves to even. Rows whose amounts already have those decimals are
// left alone. One transaction; errors reach the caller with nothing changed.
void TotaleSpeseApprovate();
