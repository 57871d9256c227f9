#include "startup/ConsuntivoCompanyAlignment.h"

#include "core/CentsTolerance.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "maintenance/DatabaseBackups.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "startup/StartupStepLabel.h"
#include "core/DossierFileName.h"

#include <QDir>

#include <cmath>

namespace {

QString condizioniDiscordanza() {
    return QStringLiteral(" WHERE Corsi.NumPratica = ") + sqlTesto(g_NumPratica) +
           QStringLiteral(
               " AND Consuntivi.Cod_Gruppo_M = 11 AND ConsuntiviAttivita.Cod_Gruppo_M = 12 AND "
               "Consuntivi.Totale_Spesa_Euro <> ConsuntiviAttivita.TotaleSpesa");
}

const QString kJoinDiscordanti = QStringLiteral(
    "(Corsi INNER JOIN Consuntivi ON Corsi.IdAttivita = Consuntivi.IdAttivita) INNER JOIN ConsuntiviAttivita ON "
    "Corsi.IdAttivita = ConsuntiviAttivita.IdAttivita");

double sommaAttivita(const QString& sql) {
    const auto rs = snapshotAperto(g_dbKL5500, sql);
    const kl::Variant v = rs->field(0);
    rs->close();
    return v.isNull() ? 0 : kl::CDbl(v);
}

}  // namespace

bool EsistonoConsuntiviAttivitaDiscordanti() {
    const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Count(*) AS NumRec FROM ") + kJoinDiscordanti +
                                                   condizioniDiscordanza());
    const double conta = rs->field(0).numberValue();
    rs->close();
    return conta > 0;
}

// An activity that could not be read was never checked against the
// tolerance: a failure of any step makes the repair unsafe.
bool ConsuntiviAttivitaCorreggibili() {
    std::unique_ptr<kl::Recordset> discordanti;
    kl::DebugRetry ripeti;
    const auto passo = [&](const std::function<void()>& lavoro) { return ripeti.run(lavoro); };
    if (!passo([&] {
            discordanti = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Corsi.IdAttivita, "
                                                                    "Consuntivi.Totale_Spesa_Euro FROM ") +
                                                         kJoinDiscordanti + condizioniDiscordanza());
        }))
        return false;
    while (true) {
        bool fine = false;
        bool fuoriTolleranza = false;
        if (!passo([&] {
                if (discordanti->eof()) {
                    fine = true;
                    return;
                }
                const QString id = QString::number(kl::CLng(discordanti->field(0)));
                const double a = sommaAttivita(
                    QStringLiteral("SELECT Sum(Totale_Spesa_Euro) FROM Consuntivi WHERE IdAttivita = ") + id);
                const double b = sommaAttivita(
                    QStringLiteral("SELECT Sum(TotaleSpesa) FROM ConsuntiviAzienda WHERE IdAttivita = ") + id);
                const double c = kl::CDbl(discordanti->field(1));
                fuoriTolleranza = !entroCentesimi(a, b + c, 100);
                discordanti->moveNext();
            }))
            return false;
        if (fine) break;
        if (fuoriTolleranza) return false;
    }
    discordanti->close();
    return true;
}

void CorreggiIncoerenzaConsuntivoAttivita() {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE ") + kJoinDiscordanti +
                     QStringLiteral(" SET ConsuntiviAttivita.TotaleSpesa = Consuntivi.Totale_Spesa_Euro") +
                     condizioniDiscordanza(),
                 kl::FailOnError);
}

void AllineaConsuntiviCommittenti() {
    if (!DirettivaGestisceCommittenti(g_CodDiret, g_AnnGest) || !EsistonoConsuntiviAttivitaDiscordanti()) return;
    if (!ConsuntiviAttivitaCorreggibili()) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica '") + g_NumPratica,
                                   QStringLiteral(" è stata rilevata una situazione anomala nei dati di consuntivo a "
                                                  "livello di committente."),
                                   QStringLiteral("Il tentativo di correggere in modo automatico i dati non è "
                                                  "effettuabile. "),
                                   QStringLiteral("Se la situazione non verrà corretta, non sarà possibile procedere "
                                                  "alla stampa del Modello R1 E' necessario contattare l'assitenza "
                                                  "tecnica riportando questo messaggio.")}),
                   kl::vbInformation,
                   QStringLiteral("Incoerenza negli Importi del Consuntivo a livello di Committente."));
        return;
    }
    g_EtichettaPassoAvvio = QStringLiteral("correzione IncoerenzaConsuntivoAttivita");
    const QString copia =
        kl::inProgramFolder(QStringLiteral("KL5500-ConsuntivoAziende_") + SostituisciBarre(g_NumPratica) +
                            QLatin1Char('_') + DataOraPerNomeFile() + QStringLiteral(".mdb"));
    databaseAperto(g_dbKL5500).close();
    try {
        kl::copyDatabase(g_dbKL5500->name(), copia);
    } catch (const kl::AppError&) {
        g_dbKL5500->reopen();  // the rest of the start-up needs the database
        throw;
    }
    g_dbKL5500->reopen();
    g_EtichettaPassoAvvio = QStringLiteral("CorreggiConsuntivoEqqppCIFforfaitCommittenti");
    CorreggiIncoerenzaConsuntivoAttivita();
    kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica ") + g_NumPratica,
                               QStringLiteral(" si è reso necessario completare l'aggiornamento automatico dei dati di "
                                              "consuntivo (a livello di Committente)"),
                               QStringLiteral("a causa di una lacuna del meccanismo di aggiornamento originario."),
                               QString(), QStringLiteral("E' stato creato il file "), QDir::toNativeSeparators(copia),
                               QStringLiteral(" contenente i dati pre-modifica.")}),
               kl::vbInformation, QStringLiteral("Correzione automatica dati Consuntivo."));
}
