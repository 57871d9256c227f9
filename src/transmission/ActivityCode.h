#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The four parts of an activity code in the transmission records, from the
// activity's GrupOpe, Operatore, ProgrAttivita and ProgrAccorp:
//   multi-operation directive (g_DirettivaMultiop): ProgrAttivita "A123-4"
//     gives prefix "A", suffix 123, progressive 4, merge ProgrAccorp;
//   any other: prefix GrupOpe, suffix Operatore; ProgrAttivita "12" gives
//     progressive 12 and merge ProgrAccorp, "12-3" gives 12 and 3.
// A numeric ProgrAttivita in a multi-operation directive shows "ANOMALIA: in
// costruzione record tipo B, ..." (critical, "KL5500") and ends the program
// (not checked by EstraiProgrAccorp). Any other failure (no "-", or in a
// multi-operation directive a code that opens with "-": 5; a part that is
// no number: 13) raises to the caller: a record is never written
// with a part that could not be read.
QString EstraiPrefissoCodiceAttivita(const QString& GrupOpe, const QString& ProgrAttivita);
qint32 EstraiSuffissoCodiceAttivita(qint32 Operatore, const QString& ProgrAttivita);
qint16 EstraiProgrAttivita(const QString& ProgrAttivita);
qint16 EstraiProgrAccorp(qint16 ProgrAccorp, const QString& ProgrAttivita);

struct CodiceAttivitaRecord {
    QString prefisso;
    qint32 suffisso = 0;
    qint16 progressivo = 0;
    qint16 accorpamento = 0;  // only when asked for
};

// The parts of one activity's code for its record, the merge progressive only
// when ProgrAccorp is given. A part that cannot be read raises its error (5
// or 13) with the description naming the code and the activity (IdAttivita),
// so the writer's driver stops the file and tells which activity it is.
CodiceAttivitaRecord LeggiCodiceAttivitaRecord(const QString& IdAttivita, const QString& GrupOpe, qint32 Operatore,
                                               const QString& ProgrAttivita, std::optional<qint16> ProgrAccorp);
