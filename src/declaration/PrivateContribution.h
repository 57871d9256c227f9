#pragma once

#include <QString>

#include <functional>
#include <optional>

// The private contribution of the declaration of the window's activity
// g_IdAttivita. Database errors reach the caller.
namespace dichiarazione {

// Whether the activity has a private contribution: one of its approved
// items belongs to a cost group carrying it (Centri_di_Costo.Concorre_Fonti
// "S"); never under directive 4 of 2013 (g_CodDiret, g_AnnGest). Every call
// first takes cost group 10 out of the private contribution, for good.
bool AttivitaConContributoPrivato();

// What the computation asks of the window for counting code 15: the public
// maturato of the period recomputed into the maturato tab
// (CaricaMaturatoPubblico, run only when the period's declaration row
// exists), and the tab's euro total of the period as it shows it
// (txtTotMaturatoQE).
struct MaturatoPeriodoFinestra {
    std::function<void()> ricalcola;
    std::function<QString()> totaleEuro;
};

// The private contribution in euro accrued by the values and hours of the
// work copy Val_Att_e_Ore_Provvi, row by row over the private groups' items
// (by group and item), each by its counting code: 14 for items 17-3 and
// 17-4, otherwise Corsi.ConteggioContrPrivato of the activity.
//   14  value / approved trainee value x TotEuro, to the cent half to even;
//       an empty value adds nothing
//   15  public maturato of the period (capped at the approved public total
//       SommaApprovatoSenzaFonti) / that total x TotEuro, to the cent; an
//       empty maturato total ends the computation with 0
//   99  TotEuro
//   other codes, or an item without its approved row, add nothing.
// Item 17-1 under code 14 is a fault of the dossier's parameters: two
// messages, then the program ends; in the "DEBUG" run mode it goes by 15.
// A zero divisor (approved trainee value 0 under 14, approved public total 0
// under 15) shows which activity and item lack it and gives no amount
// (nullopt); in the "DEBUG" run mode a trainee value 0 is taken as the
// declared value, with a notice. A value beyond 16 bits raises 6.
std::optional<double> CalcolaContributoPrivatoDichiarazione(const MaturatoPeriodoFinestra& maturato);

}  // namespace dichiarazione
