#pragma once

#include <QString>
#include <QtGlobal>

namespace kl {
class TextFileWriter;
}

// Writes, as plain text lines, what was approved for the activity at the
// approval stage (18): dossier and operator, the activity, its approved
// spending items, its client companies with their shares (when the directive
// and the activity manage them) and its validated characteristics, ending
// with the version label. The caller opens and closes the file. Errors reach
// the caller; the lines written so far stay.
void ScriviDatiApprovati(qint32 IdAttivita, kl::TextFileWriter& file);

// The activity's approved spending items of every stage, with the short
// description of their item (Null where the item is missing), by group and
// item: Descr_Breve, Euro, Allievi_Valore, TotEuro.
QString SqlSpeseApprovateAttivita(qint32 IdAttivita);
