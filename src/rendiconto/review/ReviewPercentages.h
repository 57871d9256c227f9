#pragma once

#include <QString>
#include <QtGlobal>

// The text of "Riepilogo Percentuali": how the auditor's recognised total T
// of the activity splits among the delegated shares, the indirect costs and
// the realisation costs, each with its percentage of T (amounts and
// percentages as plain numbers with the decimal comma; the indirect one
// "n.d." when it cannot be computed). On an L2 directive with project
// operations T, the quote shares and the delegated ones are the project's.
// Reads both databases (g_cnVX7310 as the caller left it open); errors reach
// the caller.
QString TestoRiepilogoPercentuali(qint32 IdAttivita);
