#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// The activity list of the course selectors: one line per activity,
// ProgrAttivita (trimmed) " - " AnnoInizio " - " ProgrAccorp (trimmed) " - "
// TipoAttivita " - " DenCorso, Null columns as the empty text. The window
// keeps each line's IdAttivita beside it and takes the activity from there;
// of the text only the merge number is read back.

struct VoceElencoAttivita {
    qint32 IdAttivita = 0;
    QString testo;
};

// The activities of the working-context dossier listed by the declaration
// selector ("Dichiarazione Costi"), ordered by ProgrAttivita, AnnoInizio,
// ProgrAccorp: a project ("P") only when some course ("C", of any dossier)
// has it as IdCorsoPrincipale, a macro-course ("M") only when some course has
// it as IdMacroCorso, any other type always. Without the empty first line.
// Errors reach the caller.
std::vector<VoceElencoAttivita> ElencoAttivitaDichiarazione();

// The merge number of a list line: its third piece (split at " - ",
// trimmed) as a 16-bit integer; nullopt when there is no third piece or it
// is not a number (an empty piece, a Null ProgrAccorp).
std::optional<qint16> ParteAccorpamento(const QString& riga);
