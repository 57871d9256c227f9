#include "maintenance/DatabaseBackups.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "maintenance/UnfinishedRunRecord.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/FileHold.h"
#include "platform/db/Transaction.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <optional>

QString DataOraPerNomeFile() {
    const QDateTime adesso = kl::clock().now();
    return adesso.toString(QStringLiteral("ddMMyyyy")) + QLatin1Char('_') +
           adesso.toString(QStringLiteral("hh.mm.ss")).remove(QLatin1Char('.'));
}

void CreaBackupVX7310() {
    g_FileBackupVX7310 =
        kl::programFolder() + QStringLiteral("/KL5500") + DataOraPerNomeFile() + QStringLiteral("_TenutaDoc.mdb");
    kl::copyDatabase(g_PathMdbVX7310, g_FileBackupVX7310);
    kl::MsgBox(righeMessaggio({QStringLiteral("E'stata creata una copia di back up della base dati di VX7310"),
                               QString(), QDir::toNativeSeparators(g_FileBackupVX7310), QString()}),
               kl::vbInformation, QStringLiteral("Copia di backup della base dati di VX7310."));
}

bool CreaCopieBackupBasiDati(const QString& copiaVX7310, const QString& copiaKL5500) {
    ChiudiConnessioneVX7310();
    kl::copyDatabase(g_PathMdbVX7310, copiaVX7310);
    ApriConnessioneVX7310(QStringLiteral("multiutenza"));
    if (g_dbKL5500) g_dbKL5500->close();
    kl::copyDatabase(g_dbKL5500->name(), copiaKL5500);
    g_dbKL5500->reopen();
    kl::MsgBox(righeMessaggio({QStringLiteral("All'interno della cartella "),
                               QDir::toNativeSeparators(kl::programFolder() + QLatin1Char('/')),
                               QStringLiteral("sono state create le copie delle basi dati di KL e di VX:"), copiaVX7310,
                               copiaKL5500}),
               kl::vbInformation, QStringLiteral("Creazione file di backup."));
    return true;
}

bool ripristinaDDBB(const QString& copiaKL5500, const QString& copiaVX7310, QString* errori,
                    kl::db::FileHold* presaVX7310) {
    QStringList falliti;
    const auto passo = [&](const QString& cosa, const std::function<void()>& lavoro) {
        try {
            lavoro();
        } catch (const kl::AppError& e) {
            falliti << cosa + QStringLiteral(": ") + e.numberAndDescription();
        }
    };
    // A copy named that is not there (removed, or its network folder out of
    // reach for a moment) is a restore that failed, told with the copy's
    // name: taken for no copy asked it would end the run as restored over a
    // database still half loaded. Then neither file is put back, so that the
    // two are never left one restored and one not.
    bool mancante = false;
    for (const QString& copia : {copiaVX7310, copiaKL5500})
        if (!copia.isEmpty() && !QFileInfo(copia).isFile()) {
            falliti << copia + QStringLiteral(": ") +
                           kl::AppError(kl::err::FileNotFound, kl::standardErrorDescription(kl::err::FileNotFound))
                               .numberAndDescription();
            mancante = true;
        }
    // The receipts database is held from before the program's handles on it
    // close until its copy is back and the record follows it: nobody commits
    // in between. One another workstation has open is refused at the restore.
    std::optional<kl::db::FileHold> propria;
    kl::db::FileHold* ricevute = nullptr;
    if (!copiaVX7310.isEmpty() && !mancante)
        ricevute =
            presaVX7310 ? presaVX7310 : &propria.emplace(g_PathMdbVX7310, kl::db::FileHold::WhenRefused::OnlyLook);
    passo(QStringLiteral("chiusura"), [] {
        if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
        if (g_dbVX7310 && g_dbVX7310->isOpen()) g_dbVX7310->close();
        g_dbVX7310.reset();
        ChiudiConnessioneVX7310();
    });
    if (!copiaKL5500.isEmpty() && !mancante)
        passo(g_dbKL5500->name(), [&] { kl::restoreDatabase(copiaKL5500, g_dbKL5500->name()); });
    if (ricevute) {
        FineModificheCorsa();
        bool ripristinata = false;
        passo(g_PathMdbVX7310, [&] {
            ricevute->replaceWithCopyOf(copiaVX7310);
            ripristinata = true;
        });
        // A run in progress follows the file's counter, which went back with
        // it, and says the file is back; a record that cannot be written is
        // told as such, the file being back.
        if (ripristinata) passo(FileRegistroCorsa(), [] { RicevuteRipristinateDallaCorsa(); });
        ricevute->release();
    }
    passo(QStringLiteral("riapertura KL5500"), [] { g_dbKL5500->reopen(); });
    passo(QStringLiteral("riapertura VX7310"), [] { ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA")); });
    if (errori) *errori = falliti.join(QLatin1Char('\n'));
    return falliti.isEmpty();
}

void VerificaQuoteParteVX7310Esclusivo(const QString& NumPratica) {
    ApriConnessioneVX7310(QStringLiteral("Esclusivo"));
    try {
        kl::Database& db = *g_cnVX7310;
        kl::Transaction transazione(db);
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM GiustifCorsi WHERE IdAttivita IN (SELECT IdAttivita "
                                                  "FROM Corsi WHERE NumPratica = ") +
                                       sqlTesto(NumPratica) + QLatin1Char(')'),
                                   kl::RecordsetType::Dynaset);
        for (; !rs->eof(); rs->moveNext()) {
            const kl::Variant quota = rs->field("QuotaParteEuro");
            if (quota.isNull()) continue;
            const double arrotondata = kl::roundHalfEven(kl::CDbl(quota), 2);
            if (arrotondata == kl::CDbl(quota)) continue;
            rs->edit();
            rs->setField("QuotaParteEuro", arrotondata);
            rs->update();
        }
        rs->close();
        transazione.commit();
    } catch (...) {
        ChiudiConnessioneVX7310();
        throw;
    }
    ChiudiConnessioneVX7310();
}
