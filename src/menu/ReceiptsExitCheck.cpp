#include "menu/ReceiptsExitCheck.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "core/cFileINI.h"
#include "maintenance/ExistenceChecks.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsDatabaseCheck.h"
#include "receipts/ReceiptsReads.h"

namespace receipts_exit {

const QString kTitolo = QStringLiteral("Verifica dati VX7310");

// The connection opens on the stored path; the path in use stays as it is.
void apriSulPercorso(const QString& percorso) {
    const QString inUso = g_PathMdbVX7310;
    g_PathMdbVX7310 = percorso;
    try {
        ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
    } catch (...) {
        g_PathMdbVX7310 = inUso;
        throw;
    }
    g_PathMdbVX7310 = inUso;
}

bool verifica(const QString& percorso) {
    bool esito = false;
    // No stored path: the engine's "not a valid path" (3044).
    if (percorso.isEmpty()) throw kl::AppError(3044, QStringLiteral("Percorso non valido."));
    apriSulPercorso(percorso);
    const auto corsi =
        snapshotAperto(g_cnVX7310, QStringLiteral("SELECT * FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica));
    if (corsi->eof()) {
        kl::MsgBox(righeMessaggio({QStringLiteral("la base dati di VX7310 presente in "), percorso,
                                   QStringLiteral("non contiene corsi per la pratica ") + g_NumPratica,
                                   QStringLiteral("E' necessario impostare la posizione della base dati corretta.")}),
                   kl::vbCritical, kTitolo);
    } else {
        const auto tabella =
            databaseAperto(g_cnVX7310).openRecordset(QStringLiteral("Corsi"), kl::RecordsetType::Table);
        for (int i = 0; i < tabella->fieldCount(); ++i)
            if (tabella->fieldName(i) == QLatin1String("TipoPOR")) esito = true;
        tabella->close();
        if (!esito)
            kl::MsgBox(righeMessaggio({QStringLiteral("la base dati presente in "), percorso,
                                       QStringLiteral("non è relativa alla versione aggiornata dell'applicativo "
                                                      "VX7310 "),
                                       QStringLiteral("E' necessario effettuare l'aggiornamento dell'applicativo "
                                                      "VX7310.")}),
                       kl::vbCritical, kTitolo);
    }
    corsi->close();

    if (SceltaCIFMancanteSegnalata()) return false;
    if (!VersioneVX7310Aggiornata(percorso)) return false;
    if (NessunCorsoSenzaPercorsoNonTX(g_NumPratica)) {
        ChiudiConnessioneVX7310();
        return esito;
    }
    ChiudiConnessioneVX7310();
    AvvisaPraticaVX7310NonAggiornata(g_NumPratica, percorso);
    return false;
}

}  // namespace receipts_exit

void ConnettiVX7310Exit(bool& esito) {
    esito = false;
    const QString percorso = g_cFileINI.Leggi(QStringLiteral("MDB_VX7310"), QString());
    try {
        esito = receipts_exit::verifica(percorso);
    } catch (const kl::AppError& errore) {
        // Closed here too, so that no connection is left behind a failure.
        ChiudiConnessioneVX7310();
        esito = false;
        switch (errore.number()) {
        case 3024:
            kl::MsgBox(righeMessaggio({QStringLiteral("La base dati selezionata "), percorso,
                                       QStringLiteral("non è piu' presente nel percorso indicato."),
                                       QStringLiteral("Impostare il percorso corretto")}));
            break;
        case 3031: kl::MsgBox(QStringLiteral("La base dati selezionata non è quella dell'applicativo VX7310.")); break;
        default: kl::MsgBox(QStringLiteral("Percorso base dati VX7310 non valido o non impostato."));
        }
    }
}
