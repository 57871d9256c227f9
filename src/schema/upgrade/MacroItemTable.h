#pragma once

// Gives the macro-item association table CdC_Ms its current form: a table
// that has the field CodDiret (names compared exactly) is left alone and
// g_MostraNotaAggiornamento becomes False; a table without it (or no table)
// is dropped with its rows and created again, empty, keyed by directive and
// items, and g_MostraNotaAggiornamento becomes True. `esito` is True when a
// table CdC_Ms is there at the end.
//
// The drop and the creation run in one transaction: a failure leaves the old
// table as it was. On an error: "Errore in Ricrea_CdC_Ms - <n> - <description>"
// (plain box, the program's title) and `esito` False.
void Ricrea_CdC_Ms(bool& esito);
