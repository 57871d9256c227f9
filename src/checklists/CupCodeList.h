#pragma once

#include <QList>
#include <QString>

// The project codes (CUP) of a dossier's activities, with the operation
// each belongs to, as the project-code list shows and prints them.

// One activity of the dossier joined with a row of its operation (none:
// the operation's texts empty). Every column as text, Null as empty.
struct RigaCodiceCup {
    QString idAttivita, tipoAttivita, progrAttivita, annoInizio, progrAccorp, annGest;
    QString codAsse, codMisura, codAzione, codiceCup, idOperazione, denOperazione;
};

// The dossier's activities (Corsi, the dossier number a bound value) left
// joined with OperazioneNumCheckList on the operation, one entry per
// matching row, in the order the database gives.
QList<RigaCodiceCup> RigheCodiciCup(const QString& numPratica);

// The list's entry and the printout's entry of a row: the logical key
// right-aligned in 20 characters and the action in 15, a longer text left
// whole. The printout's entry has blanks inside the final parentheses and
// ends with two line breaks.
QString VoceListaCup(const RigaCodiceCup& riga);
QString VoceStampaCup(const RigaCodiceCup& riga);

// The printout: the title, the operator (g_GrupOpe, g_Operatore,
// g_DenominazioneOperatore), the dossier, the directive, the column heading
// and the entries, lines ended by CR LF.
QString TestoStampaCodiciCup(const QString& numPratica, const QString& codDiret, const QString& annGest,
                             const QString& voci);

// The printout's file in the program folder: "CodiciCupPratica", the dossier
// number with "/" and "\" as "-", ".txt".
QString PercorsoStampaCodiciCup(const QString& numPratica);

// Writes the text in Windows-1252 under a temporary name and renames it
// over the file: a failure (AppError 75) leaves any earlier file whole.
void ScriviStampaCodiciCup(const QString& percorso, const QString& testo);
