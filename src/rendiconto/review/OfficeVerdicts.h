#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The regional offices' verdicts on single receipts, as the service sends
// them back in GiustificativiControllati.tx1, and their application to the
// operator's receipts (ElencoGiustif of the receipts database).

// One line of the reply: fields 1 to 7, 12 and 13 of the record line
// (fields 8 to 11 and those after the 13th are not read).
struct GiustificativoControllato {
    QString progr;        // 1: ProgrGiustificativo
    QString tipo;         // 2: TipoGiustif, "1" to "4" (4 a credit note)
    QString numFattura;   // 3
    QString descrizione;  // 4
    QString dataTesto;    // 5: the receipt's date, dd/mm/yyyy
    QDate data;           // field 5 read (invalid when the field is empty)
    QString riferimento;  // 6
    QString codFisc;      // 7: Riferimento_CodFisc
    QString verdetto;     // 12: "S" already written as "N", any other value as sent
    QString nota;         // 13: AmmissibileNote
};

// Reads the reply file's text: one record line per receipt, every field
// between "#" and separated by ",", blank lines ignored. Field 5 is read as
// dd/mm/yyyy whatever the machine's settings. A line that does not open
// with "#", whose last field is not closed, that holds more than 51 fields,
// or whose field 5 is neither empty nor a date of that form refuses the
// whole file: AppError 3 "Il file GiustificativiControllati.tx1 non è
// valido: riga N ..." naming the line and the fault.
QList<GiustificativoControllato> LeggiGiustificativiControllati(const QString& testo);

// The first of the operator's receipts (g_GrupOpe, g_Operatore) whose
// progressive is field 1, when it agrees with the line: TipoGiustif
// (trimmed text), NumFattura, Descrizione, Data (dd/mm/yyyy), Riferimento
// and Riferimento_CodFisc equal to fields 2, 3, 4, 5, 6, 7, texts compared
// exactly and a Null column agreeing. Works on g_dbVX7310.
bool VerificaGiustificativoProgr(const GiustificativoControllato& riga);

// The next free progressive of ElencoGiustif: the greatest one plus 1,
// padded on the left with "0" to six characters ("000123" gives "000124").
QString ProssimoProgrGiustificativo();

// Applies the reply file `nomeFile` (in the program folder) to the
// operator's receipts through g_dbVX7310, which the caller holds
// exclusively, in one transaction: each line's receipt is looked up among
// the operator's own - by progressive (VerificaGiustificativoProgr), else
// by the rule of its type ("1"/"4": NumFattura, Data, Riferimento_CodFisc;
// "2": Descrizione, Data, Riferimento_CodFisc; "3": Descrizione, Data,
// Riferimento) - and the first found gets Ammissibile, AmmissibileNote and
// Verificato "S". A line that matches nothing (an unknown type included)
// is skipped, or in the "DEBUG" run mode adds a placeholder receipt. Then
// ScaricoAmmissibili "S" on the dossier's Rendiconti rows and the summary
// message "Aggiornamento dati". Any error (a missing or malformed file,
// a database error) is shown as its description and nothing of the file
// is written. `tabella` is the receipts table, always "ElencoGiustif".
// Returns the number of receipts that became not admissible, -1 on error.
int ApplicaGiustificativiControllati(const QString& nomeFile, const QString& tabella);
