#pragma once

#include <QString>

// The tables of the final report's front page, created when missing (names
// compared exactly, letter case included); an existing table or query is
// never changed. Each creation (table, fields, key PrimaryKey, and the view)
// runs in one transaction, so a failure leaves none of it. On an error:
// "Errore in Crea_ProvinceIndir - <n> - <description>" (or "...
// Crea_RevisoreAnagrafica - ...", plain box, the program's title) and
// `esito` False.

// ProvinceIndir (PROV and five address fields, key on PROV), no rows.
// `esito` True when the table is there at the end.
void Crea_ProvinceIndir(bool& esito);

// RevisoreAnagrafica (seventeen fields, key on IdRevisore) and the view
// QryRevAnag. When the table is missing, the marker ApplicaPatch.log
// ("Aggiornamento alla versione 3.5.0" and a line end) is first written to
// the program folder, replacing an older one, for the start-up's post-patch
// corrections; a marker that cannot be written fails the step before any
// change. `esito` True when both the table and the query are there.
void Crea_RevisoreAnagrafica(bool& esito);

// The text of QryRevAnag.
QString sqlQryRevAnag();
