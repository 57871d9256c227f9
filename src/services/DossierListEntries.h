#pragma once

#include <QString>
#include <QStringList>

// The dossier list of the central service LISTAPRATICHE and the entries of
// the dossier-list window. The reply holds one record line per dossier
// (fields: directive code, management year, dossier number; further fields
// ignored; lines "EOF" and empty lines skipped wherever they stand).
//
// An entry is read back by position (directive in characters 1-2, year in
// 6-9, dossier number from 13 on), so only lines that keep those positions
// are listed: a well-formed record line (every field between "#", fields
// separated by ",", at most 51 fields, no "#" inside a field) whose
// directive code has one or two characters, whose year has exactly four and
// whose dossier number is not empty. Any other line is refused.

struct ListaPratiche {
    QStringList voci;            // the entries, in the order of the reply
    QStringList righeRifiutate;  // the lines refused, as received
};

ListaPratiche LeggiListaPratiche(const QString& risposta);

// The entry of a dossier: the directive right-aligned in two characters,
// " - ", the year, " - ", the dossier number.
QString VocePratica(const QString& codDiret, const QString& annGest, const QString& numPratica);

struct PraticaDellaVoce {
    QString codDiret;    // characters 1-2, a leading blank included
    QString annGest;     // characters 6-9
    QString numPratica;  // from character 13 on
};

PraticaDellaVoce LeggiVocePratica(const QString& voce);

// The refusal of the lines that could not be listed: "Le seguenti righe
// dell'elenco pratiche ricevuto dal server non sono leggibili e non sono
// state elencate:", the lines, the advice (title "Elenco pratiche",
// exclamation icon). Nothing when there is none.
void AvvisaRigheListaRifiutate(const QStringList& righe);
