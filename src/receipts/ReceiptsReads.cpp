#include "receipts/ReceiptsReads.h"

#include "core/DatabaseHandles.h"
#include "core/FailedRead.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

std::optional<qint32> LeggiVersioneVX7310() {
    try {
        const auto rs = snapshotAperto(g_cnVX7310, QStringLiteral("SELECT Versione FROM Installazione"));
        const qint32 versione = kl::CLng(rs->field(QStringLiteral("Versione")));
        rs->close();
        return versione;
    } catch (const kl::AppError& e) {
        // A version that cannot be read is no older version: told as what
        // it is.
        MostraLetturaNonRiuscita(QStringLiteral("LeggiVersioneVX7310"), e,
                                 QStringLiteral("versione della base dati di VX7310"));
        return std::nullopt;
    }
}

QString LeggiForfaitCIFOperatore() {
    const auto rs = snapshotAperto(g_cnVX7310, QStringLiteral("SELECT ForfaitCIF FROM Operatore"));
    const kl::Variant scelta = rs->field(QStringLiteral("ForfaitCIF"));
    rs->close();
    return scelta.isNull() ? QString() : kl::CStr(scelta);
}

bool NessunCorsoSenzaPercorsoNonTX(const QString& NumPratica) {
    const auto rs =
        snapshotAperto(g_cnVX7310, QStringLiteral("SELECT Count(*) AS NumCorsi FROM Corsi WHERE NumPratica = ") +
                                       sqlTesto(NumPratica) +
                                       QStringLiteral(" AND CodPercorso IS NULL AND IdAttivita NOT IN "
                                                      "(SELECT IdAttivita FROM GiustifCorsi WHERE TXconR1 = True)"));
    const double conta = rs->field(0).numberValue();
    rs->close();
    return conta == 0;
}
