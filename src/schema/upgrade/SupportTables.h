#pragma once

// Support tables created when missing and objects no longer used removed.
// Presence compares names exactly, letter case included, so an object spelled
// otherwise is not found: a removal leaves it, a creation fails (the engine
// holds names without regard to case). Each step traps its errors: "Errore in
// <step> - <n> - <description>" (OK button alone, no icon, the program's
// title) and false.

// Pratica_Rata (twelve fields, key PrimaryKey on GrupOpe, Operatore,
// AnnGest, NumPratica, TipoRata, ProgrRata), table and key in one
// transaction: a failure leaves no table without its key. True when the table
// is there at the end.
bool Crea_Pratica_Rata();

// StampaVA_P (one Integer field VA, no key). True when it is there at the end.
bool Crea_StampaVA_P();

// Deletes DirettiveAmmesse when present. True unless an error was raised.
bool Elimina_DirettiveAmmesse();

// Deletes Centri_di_Costo_Spese_Corr when present. True when it is absent at
// the end.
bool Elimina_Centri_di_Costo_Spese_Corr();

// Deletes the stored queries QryAllCorsi_StVuoto, then QryDocCorsi_StVuoto,
// when present. After an error on the first the second is not looked at.
void EliminaQueriesVuoto();
