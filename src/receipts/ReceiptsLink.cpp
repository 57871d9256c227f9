#include "receipts/ReceiptsLink.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ExclusiveAccessProbe.h"

#include <utility>

bool VerificaAperturaDB(ScopoAccessoEsclusivo scopo) {
    return receipts_detail::verificaAccessoEsclusivo(
        scopo == ScopoAccessoEsclusivo::Aggiornamento
            ? QStringLiteral("Durante l'aggiornamento dei dati nessuna altra postazione deve essere connessa.")
            : QStringLiteral(
                  "Durante l'elaborazione dei dati da trasmettere nessuna altra postazione deve essere connessa."));
}

void ApriDbVX7310() {
    ChiudiDbVX7310();
    g_dbVX7310 = kl::Database::open(g_PathMdbVX7310, kl::OpenOptions::exclusiveWith(PasswordVX7310()));
}

void ChiudiDbVX7310() {
    if (g_dbVX7310 && g_dbVX7310->isOpen()) g_dbVX7310->close();
    g_dbVX7310.reset();
}

void CondividiDbVX7310() {
    ChiudiConnessioneVX7310();
    if (!g_dbVX7310 || !g_dbVX7310->isOpen() || g_dbVX7310->inTransaction()) {
        ChiudiDbVX7310();
        ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
        return;
    }
    g_dbVX7310->share();
    g_cnVX7310 = std::exchange(g_dbVX7310, nullptr);
}

void BloccaQuoteParte(const QString& NumPratica) {
    databaseAperto(g_cnVX7310)
        .execute(QStringLiteral("UPDATE GiustifCorsi SET RevisoreRichiesto = 'S' WHERE IdAttivita IN (SELECT "
                                "IdAttivita FROM Corsi WHERE NumPratica = ") +
                     sqlTesto(NumPratica) + QLatin1Char(')'),
                 kl::FailOnError);
}

bool ImpostaRevisoreRichiesto(const QString& NumPratica) {
    try {
        ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
        BloccaQuoteParte(NumPratica);
        ChiudiConnessioneVX7310();
        return true;
    } catch (const kl::AppError& errore) {
        ChiudiConnessioneVX7310();
        kl::MsgBox(errore.numberAndDescription());
        return false;
    }
}
