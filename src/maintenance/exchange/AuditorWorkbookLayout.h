#pragma once

#include "platform/base/Variant.h"

#include <QString>

namespace kl {
class Recordset;
}

// What the auditor's quote-share exports and the recognised-amount import
// share: the file names, the shares they carry and the three columns of the
// workbook made of joined parts.

// "Export", the current dossier number with "/" and "\" as "-", and the
// extension (".xls" or ".txt"): Export2009-1234.xls for 2009/1234. The file
// lies directly in the program folder.
QString NomeFileQuoteParte(const QString& estensione);

// The workbook template of the program folder, RiservatoAiRevisori.xls.
QString PercorsoModelloRevisori();

// The quote shares of paid receipts of the dossier from the receipts
// database's QryRiepilogo, in the order of Descr, Data, NumFattura and
// Riferimento: one row per share, CIF shares included.
QString SqlQuoteParteRevisori(const QString& numPratica);

// The parts of a joined column, each as text (Null adds nothing): column A
// GrupOpe and Operatore, column M ProgrAttivita "-" ProgrAccorp, column W
// ProgrGiustificativo "-" CodVoceSpesa CodSottoVoceSpesa.
QString CodiceOperatoreQuotaParte(const kl::Recordset& quota);
QString AttivitaQuotaParte(const kl::Recordset& quota);
QString ChiaveQuotaParte(const kl::Recordset& quota);
