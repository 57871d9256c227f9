#pragma once

#include <QString>

// The description of a macro-item (QryMacrovoci, Cod_Gruppo_M compared as
// the number `codice` holds) cut to its first 20 characters; the empty text
// when no macro-item has that code or its description is Null. A code that
// is no number raises 13; database errors reach the caller.
QString DescrizioneMacrovoce(const QString& codice);
