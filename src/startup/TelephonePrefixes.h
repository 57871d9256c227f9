#pragma once

// Moves the telephone and fax prefixes that older versions kept in fields of
// their own into the number fields, at every start: Operatore (PrefSL/TelSL),
// Rendiconti (PrefSedeRend/TelSedeRend, PrefAmmRend/TelAmmRend,
// PrefFaxSedeRend/FaxSedeRend, PrefFaxAmmRend/FaxAmmRend),
// Spese_Sostenute_SEDEGIUST (PrefSedeGiust/TelSedeGiust) and
// DocentiAnagrafica (PrefRes/TelRes). For each pair with a prefix: a number
// that already begins with it keeps its value; otherwise the number becomes
// prefix + number, unless that passes 20 characters, when the number is kept.
// The prefix is emptied either way. A Null number counts as an empty one and
// takes the prefix. Pairs without a prefix are not touched, so a second run
// changes nothing. All in one transaction: errors leave the data as they
// were and reach the caller.
void UnisciPrefissiTelefonici();
