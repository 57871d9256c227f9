#include "r1print/gate/CofinancingRefresh.h"

#include "calc/ClientCompanyDeclarationRows.h"
#include "consuntivo/CofinancingReplyFile.h"
#include "consuntivo/CofinancingService.h"
#include "consuntivo/MinimumCofinancing.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"

#include <QFile>

namespace {

// The work table goes whatever way the refresh ends.
struct TabellaDiLavoro {
    ~TabellaDiLavoro() {
        try {
            EliminaTempPercAzienda();
        } catch (...) {
            // An error already on its way to the caller is the one to report;
            // the next comparison drops the table anyway.
        }
    }
};

bool autocertificato() { return g_Autocertificato == QLatin1String("S"); }

void confermaDaRifare() {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Corsi SET ") +
                     (autocertificato() ? QStringLiteral("CommittentiGestitiRicon")
                                        : QStringLiteral("CommittentiGestiti")) +
                     QStringLiteral(" = 'N' WHERE AnnGest = ") + sqlTesto(g_AnnGest) +
                     QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica) +
                     QStringLiteral(" AND Rendicontato = 'S'"),
                 kl::FailOnError);
}

}  // namespace

bool VerificaPercentualiCofinanziamento(FinestraCofinanziamento& finestra) {
    if (!ScaricoDatiPercentualiCofinanziamento(finestra, {InterruttoreTest::SceltaDatabase,
                                                          QStringLiteral("ScaricoDatiRicalcoloCofinanziamento")}))
        return false;
    const QString file = kl::inProgramFolder(kFileCofinanziamento);
    if (!QFile::exists(file)) return false;
    TabellaDiLavoro tabella;
    switch (ConfrontaPercentualiMinCofTx1(finestra, file, 40)) {
    case EsitoPercentuali::Invariate: return true;
    case EsitoPercentuali::FileVuoto: return false;
    case EsitoPercentuali::Variate: break;
    }
    confermaDaRifare();
    const bool ricalcolate = AggiornaQuoteCommittenti();
    PuntatoreNormale();
    if (!ricalcolate) {
        kl::MsgBox(QStringLiteral("L'aggiornamento delle percentuali minime di cofinanziamento ed il conseguente "
                                  "ricalcolo non sono andati a buon fine.") +
                   kACapo +
                   QStringLiteral("E' necessario ripetere il tentativo di trasmissione oppure richiamare la "
                                  "funzionalità di ricalcolo dalla sezione Gestione Committenti."));
        return false;
    }
    kl::MsgBox(QStringLiteral("Le percentuali minime di cofinanziamento sono variate.") + kACapo +
               QStringLiteral("Il sistema ha effettuato il ricalcolo di tutti i valori derivanti da tali "
                              "percentuali.") +
               kACapo + QStringLiteral("E' necessario verificare e riconfermare i dati nella sezione ") +
               (autocertificato() ? QStringLiteral("Riconosciuto") : QStringLiteral("Consuntivo")) +
               QStringLiteral(" Committenti."));
    return false;
}
