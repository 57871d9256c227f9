#include "receipts/DirectiveTableChecks.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"

namespace {

double contaRigheDirettiva(const QString& condizione) {
    const auto rs =
        snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Count(*) AS NumRec FROM Direttiva WHERE ") + condizione);
    const double conta = rs->field(0).numberValue();
    rs->close();
    return conta;
}

}  // namespace

bool DirettiveConFlagForfaitCIF() {
    return contaRigheDirettiva(QStringLiteral("FlagForfaitCIF IS NULL OR FlagForfaitCIF = ''")) == 0;
}

bool DirettiveConStrutturaDirettiva() {
    return contaRigheDirettiva(QStringLiteral("StrutturaDirettiva IS NULL OR StrutturaDirettiva = ''")) == 0;
}

bool DirettivaGestioneCommittentiEsiste(quint8 CodDiret, const QString& AnnGest) {
    return contaRigheDirettiva(QStringLiteral("CodDiret = ") + QString::number(CodDiret) +
                               QStringLiteral(" AND AnnGest = ") + sqlTesto(AnnGest) +
                               QStringLiteral(" AND GestioneCommittenti = 'S'")) > 0;
}
