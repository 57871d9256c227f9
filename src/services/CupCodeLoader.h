#pragma once

#include "core/RecordLayout.h"

#include <QString>

class FinestraCaricamento;

// The project-code loader: kl_CodiceCUP.txt (field 1 IdAttivita, field 4
// the code) into Corsi.CodiceCUP of the activities the table holds; others
// are skipped. True when the whole file was read, an empty one included.
// All the codes or none: the load is one transaction, so on false no code
// has changed and ErroreCaricamento says why ("AggCodiceCUP - " + number +
// " - " + description; a missing file, a field 1 that is not a number, a
// code the column cannot take). In the "DEBUG" run mode a failure offers
// "RESUME" (bounded).
bool AggCodiceCUP(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella);

// The layout of a line of kl_CodiceCUP.txt (core/RecordLayout.h), by which
// the loader reads it and whatever writes it writes it.
inline constexpr auto kTracciatoCodiciCUP = kl::layout::tracciato<4>({{1, u"IdAttivita"}, {4, u"CodiceCUP"}});
