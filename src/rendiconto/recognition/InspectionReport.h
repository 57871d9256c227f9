#pragma once

#include <QString>

#include <optional>

// The in-itinere inspection report ("verbale") of the working context's
// dossier, as the monitoring window shows it: every value as text, a Null
// as the empty text.
struct VerbaleItinere {
    QString numVerbale;
    QString giorno, mese, anno;  // of DataVerbale: "05", "03", "2011"
    QString punteggio, note, osservazioni, esito;
};

// The first row of Verbali (no order imposed) whose Grup_Ope, Operatore,
// AnnGest and NumPratica are the working context's (g_GrupOpe, g_Operatore,
// g_AnnGest, g_NumPratica); nothing when the dossier has no report. Errors
// reach the caller.
std::optional<VerbaleItinere> LeggiVerbaleItinere();
