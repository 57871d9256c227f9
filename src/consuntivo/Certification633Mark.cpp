#include "consuntivo/Certification633Mark.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ConnectionScope.h"

namespace {

QString attivita(qint32 id) { return QStringLiteral(" WHERE IdAttivita = ") + QString::number(id); }

void scrivi(qint32 id, const QString& valore) {
    kl::Transaction t(*g_cnVX7310);
    g_cnVX7310->execute(QStringLiteral("UPDATE Corsi SET Certificato633 = ") + valore + attivita(id), kl::FailOnError);
    t.commit();
}

}  // namespace

kl::Variant SegnaCertificato633(qint32 IdAttivita) {
    ConnessioneVX7310Scope connessione;
    const auto rs = g_cnVX7310->openRecordset(QStringLiteral("SELECT Certificato633 FROM Corsi") + attivita(IdAttivita),
                                              kl::RecordsetType::Snapshot);
    const kl::Variant prima = rs->eof() ? kl::Variant::null() : rs->field(0);
    rs->close();
    scrivi(IdAttivita, QStringLiteral("'S'"));
    return prima;
}

void RipristinaCertificato633(qint32 IdAttivita, const kl::Variant& valore) {
    try {
        ConnessioneVX7310Scope connessione;
        scrivi(IdAttivita, valore.isNull() ? QStringLiteral("Null") : sqlTesto(kl::CStr(valore)));
    } catch (const kl::AppError& errore) {
        kl::logError(errore, QStringLiteral("RipristinaCertificato633"));
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("La conferma del riconosciuto non è stata salvata, ma la base dati "
                                       "di VX7310 riporta ancora l'attività ") +
                            QString::number(IdAttivita) +
                            QStringLiteral(" come certificata: il valore precedente non è stato ripristinato."),
                        errore.numberAndDescription(),
                        QStringLiteral("Ripetere la conferma quando nessun altro utente è connesso alla "
                                       "base dati di VX7310.")}),
                   kl::vbCritical, QStringLiteral("Sez.1 - Dati Riconosciuto"));
    }
}
