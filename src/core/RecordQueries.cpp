#include "core/RecordQueries.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

bool EsistonoRecord(const QString& sql) {
    const auto rs = snapshotAperto(g_dbKL5500, sql);
    const bool righe = !rs->eof();
    rs->close();
    return righe;
}

bool EsistonoRecordVX7310(const QString& sql) {
    const auto rs = snapshotAperto(g_cnVX7310, sql);
    const bool righe = rs->recordCount() > 0;
    rs->close();
    return righe;
}

qint32 ContaRecordSQL(const QString& sql) {
    qint32 conteggio = 0;
    kl::DebugRetry ripeti;
    ripeti.withoutBox().onError([](const kl::AppError& e) { kl::MsgBox(e.description()); });
    const bool riuscito = ripeti.run([&] {
        const auto rs = snapshotAperto(g_dbKL5500, sql);
        conteggio = kl::CLng(rs->field(QStringLiteral("NumRec")));
        rs->close();
    });
    // A count that could not be made, told, is no 0: the caller stops on it
    // instead of deciding on nothing found.
    if (!riuscito) throw *ripeti.lastError();
    return conteggio;
}

QString LeggiCampo(const QString& campo, const QString& tabella, const QString& condizione) {
    const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("Select ") + campo + QStringLiteral(" FROM ") + tabella +
                                                   QStringLiteral(" WHERE ") + condizione);
    const QString valore = rs->eof() ? QString() : kl::CStr(rs->field(campo));
    rs->close();
    return valore;
}
