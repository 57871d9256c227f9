#pragma once

#include <QString>

// The statements the structure upgrade driver runs itself at every start:
// data corrections tied to fields and codes of the upgrade, and three stored
// queries written anew. Each runs on g_dbKL5500 with the fail-on-error option
// and in one transaction; a rejected statement, or a stored query to rewrite
// that is not in the database (3265), raises the layer's error, which
// reaches the caller with nothing of the step done.

namespace kl::upgrade::driver {

// Courses without a private-contribution counting code get 99.
void correggiConteggioContrPrivato();
// QryMacrovoci, Qry_Val_Att_e_Ore and QryAllCorsi with their current text.
void riscriviQryMacrovoci();
void riscriviQryValAttEOre();
void riscriviQryAllCorsi();
QString sqlQryMacrovoci();
QString sqlQryValAttEOre();
QString sqlQryAllCorsi();
// The merged courses of directive 13 are apprenticeship modules.
void marcaModuliApprendistato();

// Moves the suppression causes, and the courses' references to them, above
// 100: while no cause is above 100 every code below 100 is raised by 100;
// once one is, the causes still below 100 are removed. The courses'
// references below 100 are raised in both cases. The count of causes above
// 100 is made as ContaRecordSQL makes it (its message, its "DEBUG" retry),
// but a count that fails raises its error before anything is changed:
// taking it for "none" would raise again codes already raised. Everything in
// one transaction.
void ricodificaCausaliSoppressione();

}  // namespace kl::upgrade::driver
