#pragma once

#include <QString>

// The workbook of the dossier's quote shares for the auditor: the template
// RiservatoAiRevisori.xls of the program folder copied byte for byte to
// "Export<dossier>.xls" beside it (NomeFileQuoteParte), one row per share of
// a paid receipt from row 2 down in columns A to AD, row 1 and the
// template's formats untouched. Column V carries the recognised amount (0
// when none), the one the auditor changes; AA the activity's operation id
// (RicavaIdOperazione, 0 when none).
//
// Returns the file's name (without folder) once saved; "annulla" when an
// earlier file of that name is there and the user keeps it; the empty text
// when the template is missing (its message, nothing created) or a step
// failed (EsportaQuoteParte's message; the file stays as far as it got).
// Opens g_dbVX7310 exclusively on g_PathMdbVX7310 and closes it, also after
// a failure. Writes neither database.
QString EsportaQuoteParteXLS();

// Whether the workbook export can run: the template is in the program
// folder and opens as a workbook. When it cannot, the export command offers
// the text export instead.
bool ModelloRevisoriUtilizzabile();

// The template RiservatoAiRevisori.xls is in the program folder.
bool ModelloRevisoriPresente();

// Tells that the template is missing from the program folder and that the
// export cannot run until it is put back (OK only, no icon, the program's
// title).
void AvvisaModelloRevisoriMancante();
