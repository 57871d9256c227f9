#pragma once

#include <QString>

class AttesaScarico;

// The loaders of a downloaded closing declaration into the receipts
// database (g_dbVX7310, open exclusively by the caller). Each reads one file
// of the program folder and loads it in one transaction: True when the file
// was loaded; False after any error (missing file, a value a column refuses,
// a malformed line), with the database as it was. When the run mode is
// "DEBUG" a record that fails offers "RESUME" and is tried again, as
// described for each loader.

// The receipts (PROVVI_GIUSTIFICATIVI.txt into ElencoGiustif). Each record
// is matched against the receipts already there (type 1: invoice number,
// date and tax code of the reference; type 3: any receipt of type 0; other
// types: type, description, date and reference); a match that carries no
// central number is updated in place, otherwise a receipt is added with the
// next local number (ViduvProgrGiustificativo). Either way it gets the
// record's values, its central number, the download mark "X"/99, partial
// amounts 0 and the CIF year "9999". An empty file is a failure.
bool CaricaGiustDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa = nullptr);

// The greatest ProgrGiustificativo of ElencoGiustif plus one, six digits
// with leading zeros; "000001" for an empty table. Errors reach the caller.
QString ViduvProgrGiustificativo();

// The quote shares (PROVVI_QUOTE_PARTE.txt into GiustifCorsi). A share of
// the collective CIF receipt ("000000") keeps that number and the year of
// field 25 ("0" is "0000"), the collective receipt of that year created
// first when missing; any other share goes to the receipt marked "X"/99
// with its central number, and is skipped when there is none. False when no
// row was added. In the "DEBUG" run mode a record that fails is skipped.
bool CaricaQuoteParteDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa = nullptr);

// The CIF shares (PROVVI_QUOTE_PARTE_CIF.txt into GiustifSede), merged by
// receipt, CIF year, item and sub-item: a share is written only when larger
// than the row's. A share whose receipt is not marked "X"/99 fails the load.
// An empty file succeeds and changes nothing.
bool CaricaCifDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa = nullptr);
