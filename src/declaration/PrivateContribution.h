#pragma once

// The private contribution of the declaration of the window's activity
// g_IdAttivita. Database errors reach the caller.
namespace dichiarazione {

// Whether the activity has a private contribution: one of its approved
// items belongs to a cost group carrying it (Centri_di_Costo.Concorre_Fonti
// "S"); never under directive 4 of 2013 (g_CodDiret, g_AnnGest). Every call
// first takes cost group 10 out of the private contribution, for good.
bool AttivitaConContributoPrivato();

}  // namespace dichiarazione
