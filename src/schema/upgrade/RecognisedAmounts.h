#pragma once

#include <QString>

// The storage of the final report's section 1: the recognised-amount tables
// and the four section-1 views. Presence compares names exactly, letter case
// included. Each step traps its errors: "Errore in <step> - <n> -
// <description>" (plain box, the program's title) and `esito` False.

// Creates whichever of Riconosciuti, Riconosciuti_Provvi (six fields, key
// PrimaryKey on IdAttivita, Cod_Gruppo_M, Cod_Spesa_M), QryRendRiconosciuto
// and QryRendRiconosciuto_Provvi is missing, all in one transaction: a
// failure leaves none of them. An existing one is never touched. `esito`
// True when all four are there at the end.
void Crea_Riconosciuti(bool& esito);

// Gives QryRendConsuntivo, then QryRendConsuntivo_Provvi, its current text
// when its SQL does not contain "Centri_di_Costo.Concorre_Calcolo"; one that
// does is left byte for byte. A missing query: "ANOMALIA: query <name> non
// trovata!" (error icon, title "KL5500") and `esito` False, the first query
// staying as rewritten. `esito` True when both are there.
void Agg_QryRendConsuntivo(bool& esito);

// Sets the SQL of Qry_Val_Att_e_Ore_Provvi to its current text at every
// start; a missing query is the engine's error (3265). `esito` True when done.
void AggiornaQry_Val_Att_e_Ore_Provvi(bool& esito);

// The current texts: the section-1 view over `base` (Riconosciuti,
// Riconosciuti_Provvi, Consuntivi or Consuntivi_Provvi), and the
// declaration's work-copy view.
QString sqlSection1View(const QString& base);
QString sqlQryValAttEOreProvvi();
