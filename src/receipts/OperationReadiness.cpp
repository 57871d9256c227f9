#include "receipts/OperationReadiness.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"

bool TuttiCommittentiGestiti(qint32 IdOperazione) {
    const auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral("SELECT IdAttivita FROM Corsi WHERE Rendicontato = 'S' AND CommittentiGestiti <> "
                                      "'S' AND CodPercorso <> 3 AND IdOperazione = ") +
                           QString::number(IdOperazione));
    const bool nessuno = rs->eof();
    rs->close();
    return nessuno;
}

bool NessunaCheckListVuota() {
    const auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral("SELECT Count(*) FROM OperazioneNumCheckList WHERE IdOperazione IN (SELECT "
                                      "IdOperazione FROM Corsi WHERE NumPratica = ") +
                           sqlTesto(g_NumPratica) + QStringLiteral(") AND Denominazione = 'vuoto'"));
    const double vuote = rs->field(0).numberValue();
    rs->close();
    return !(vuote > 0);
}
