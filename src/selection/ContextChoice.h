#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The choice made in the working-context window: the texts of its lists'
// chosen items. A directive item reads its code, two blanks and its
// description; a period item is "1", "2", "3" or "CHIUSURA".
struct SceltaContesto {
    QString annoGest;
    QString direttiva;
    QString numPratica;
    QString annoSolare;
    QString quadrimestre;

    // The directive code: the item's first two characters, trimmed ("5").
    QString codiceDirettiva() const;
    // The period code: the item's first character ("1", "2", "3", "C").
    QString codicePeriodo() const;
    // 99 for the closing declaration, else the period code as a number.
    int periodoNumero() const;
};

// The minimum period of the program: a calendar year, compared as text,
// from "2001" on, or "2000" with period code "3".
bool PeriodoMinimoAmmesso(const QString& annoSolare, const QString& codicePeriodo);

// --- The lists of the window ----------------------------------------------

// The distinct management years of Corsi, ascending.
QStringList AnniGestioneSelezion();
// The directives with courses in the management year: code, two blanks and
// the description of Direttiva, by code.
QStringList DirettiveSelezion(const QString& annoGest);
// The distinct dossiers of the year and directive code, ascending.
QStringList PraticheSelezion(const QString& annoGest, const QString& codiceDirettiva);
// The calendar years 2000 to `annoCorrente` + 3, as four-digit texts.
QStringList AnniSolariSelezion(int annoCorrente);
// "1", "2", "3", "CHIUSURA".
QStringList PeriodiSelezion();

// The approval act of a dossier as its first Corsi row (in the order of
// the four columns) gives it, each value as text (empty for Null or none).
struct DeterminaPratica {
    QString numDetermina;
    QString dataDetermina;
    QString numProtAtto;
    QString dataProtAtto;
};
DeterminaPratica LeggiDeterminaPratica(const QString& annoGest, const QString& codiceDirettiva,
                                       const QString& numPratica);

// The closing-declaration note of a directive (ObbligoChiusura of
// Direttiva): "S" and "N" give their note; any other value, or no row,
// nullopt (the note stays as it was).
std::optional<QString> NotaChiusuraDirettiva(const QString& codiceDirettiva, const QString& annoGest);
