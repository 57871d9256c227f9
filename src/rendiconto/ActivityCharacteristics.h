#pragma once

#include <QDate>
#include <QString>

class ContestoCaricamentoRend;

// A date written day/month/year ("d/M/yyyy", as QDate::fromString reads it);
// an invalid date when the text is none.
QDate dataDaGiornoMeseAnno(const QString& testo);

// The activity characteristics of the final-report load: the file `percorso`
// (full path, the program folder's "caratteristiche.txt") into `tabella`
// (Caratteristiche), a row per key (CodArgomento, CodCaratteristica,
// CodDiret, AnnGest, IdAttivita: fields 1, 2, 3, 4, 6) edited or added, with
// NumPratica (field 10), Descrizione (5), Risposta (7), RispostaValidata (9);
// RispostaCertificata becomes "" when the validated answer is "N" or when it
// is Null, else it stays. Lines are read without blanks at their ends;
// nothing is deleted; the caption is left as the step before set it.
// Every field goes through its reader before its row is looked for: the
// codes and the activity whole numbers from 0 to their column's maximum
// (Integer, Integer, Byte, Long), the texts within their column's size
// (AnnGest and NumPratica not empty), none with a NUL or a line break.
// True when every line was applied; on false nothing changed,
// ErroreCaricamento is "AggCaratteristiche - " + number + " - " +
// description (a refused field named with its file and the service
// RENDICONTO), and the user is told "L'acquisizione dei dati delle
// Caratteristiche non è andata a buon fine.". In the "DEBUG" run mode a
// failure offers "Resume" (bounded).
bool AggCaratteristiche(ContestoCaricamentoRend& contesto, const QString& percorso, const QString& tabella);

// The inspection reports of the final-report load: the file `percorso`
// ("verbali.txt") into `tabella` (Verbali), a row per key (Grup_Ope and
// Operatore of the working context, AnnGest field 9, NumPratica field 2,
// NumVerbale field 3) edited or added, with IdConvenzione (field 1),
// DataVerbale (field 4, a real date d/m/yyyy of the years 100-9999; empty
// is none, which the column refuses), Punteggio (field 5, an amount's forms
// with a point for decimals, never negative; empty gives 0), Note,
// Osservazioni, EsitoIspezione (fields 6 to 8). IdConvenzione and
// NumVerbale are whole numbers from 0 to the Long maximum, the texts fit
// their columns (AnnGest and NumPratica not empty), each read by its reader
// before the row is looked for. True when every line was applied; on false
// nothing changed and ErroreCaricamento is "AggVerbali - " + number + " - "
// + description (a refused field named with its file and the service
// RENDICONTO); no message, no retry.
bool AggVerbali(ContestoCaricamentoRend& contesto, const QString& percorso, const QString& tabella);
