#include "maintenance/exchange/AuditorExportSteps.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "maintenance/exchange/AuditorWorkbookLayout.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsLink.h"
#include "services/ServiceProtocol.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

bool confermaSovrascrittura(const QString& nome) {
    return kl::MsgBox(righeMessaggio({QStringLiteral("E' stata rilevata la presenza di una precedente elaborazione."),
                                      QStringLiteral("Confermando l'elaborazione il precedente file ") + nome +
                                          QStringLiteral(" verrà sovrascritto. Procedere?")}),
                      kl::vbYesNo, QStringLiteral("Conferma esportazione?")) == kl::Answer::Yes;
}

kl::DebugRetry ripresaEsportazione(const QString& estensione) {
    kl::DebugRetry ripresa(QStringLiteral("Resume"), kl::DebugRetry::When::RunModeIsDebug);
    ripresa.onError([estensione](const kl::AppError& errore) {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("Si è verificato il seguente errore ") + kACapo + errore.numberAndDescription() +
                   kACapo + QStringLiteral("Non è stato possibile creare il file ") + estensione +
                   QStringLiteral(" per la pratica ") + g_NumPratica +
                   QStringLiteral("Contattare l'assistenza tecnica riportando questo messaggio"));
    });
    return ripresa;
}

}  // namespace

QString EsportaQuoteParte(const QString& estensione, const ScritturaQuoteParte& scrittura) {
    const QString nome = NomeFileQuoteParte(estensione);
    const QString percorso = kl::inProgramFolder(nome);
    kl::DebugRetry ripresa = ripresaEsportazione(estensione);
    std::unique_ptr<kl::Recordset> quote;
    const auto fallita = [&] {
        quote.reset();
        ChiudiDbVX7310();
        PuntatoreNormale();
        return QString();
    };

    if (QFileInfo::exists(percorso)) {
        if (!confermaSovrascrittura(nome)) return QStringLiteral("annulla");
        if (!ripresa.run([&] {
                if (!QFile::remove(percorso)) kl::raiseError(kl::err::PermissionDenied);
            }))
            return fallita();
    }
    PuntatoreAttesa();
    if (!ripresa.run([&] { scrittura.crea(percorso); })) return fallita();
    if (!ripresa.run([] { ApriDbVX7310(); })) return fallita();
    if (!ripresa.run([&] {
            quote = g_dbVX7310->openRecordset(SqlQuoteParteRevisori(g_NumPratica), kl::RecordsetType::Snapshot);
        }))
        return fallita();
    for (int riga = 1; !quote->eof(); ++riga)
        if (!ripresa.run([&] {
                scrittura.scrivi(riga, *quote);
                quote->moveNext();
            }))
            return fallita();
    quote.reset();
    if (!ripresa.run([&] { scrittura.chiudi(); })) return fallita();
    ChiudiDbVX7310();
    PuntatoreNormale();
    return nome;
}
