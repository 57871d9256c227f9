#include "services/Item356Update.h"

#include "core/BlankTrim.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/SqlLiterals.h"
#include "maintenance/DownloadedFileCleanup.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ProgramPath.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "services/ApprovedExpenseLoader.h"
#include "services/LoaderRun.h"
#include "services/LoaderWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The downloaded files once the repair is committed: the copy kept in CAR
// first, then the dossier's files removed all together or not at all, so
// that a later start finds either the whole download or none of it.
void sgomberaFileScaricati() {
    const QString cartella = kl::programFolder();
    const QString spese = kl::programpath::inFolder(cartella, QStringLiteral("kl_spese.txt"));
    if (QFileInfo::exists(spese)) {
        const QString copia = kl::programpath::inFolder(cartella, QStringLiteral("CAR\\kl_spese_35_6.agg"));
        QDir().mkpath(QFileInfo(copia).absolutePath());
        kl::textfile::copyAll(spese, copia);
    }
    downloaded_file_cleanup::cancellaTuttiONessuno(
        {QStringLiteral("kl_oper.txt"), QStringLiteral("kl_compo.txt"), QStringLiteral("kl_corsi.txt"),
         QStringLiteral("kl_spese.txt"), QStringLiteral("kl_AziendeCorsi.txt"), QStringLiteral("kl_ribaltAPP.txt")});
}

// The repair is in the database but the downloaded files are still there.
void avvisaFileNonRimossi(const kl::AppError& errore) {
    kl::MsgBox(QStringLiteral("L'aggiornamento della spesa 35-6 per la pratica ") + g_NumPraticaScaricata +
                   QStringLiteral(" è stato eseguito,") + kACapo +
                   QStringLiteral(
                       "ma non è stato possibile rimuovere i file scaricati dalla cartella del programma (") +
                   errore.numberAndDescription() + QStringLiteral(").") + kACapo +
                   QStringLiteral("Al prossimo avvio i file verranno trattati come un nuovo scarico della pratica: "
                                  "se non lo si desidera, eliminarli prima di riavviare."),
               kl::vbExclamation, QStringLiteral("Aggiornamento spesa 35-6"));
}

}  // namespace

bool AggSpese_35_6(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella) {
    bool rigaMancante = false;
    const bool esito =
        caricamento::esegui(finestra, QStringLiteral("AggSpese_35_6"), caricamento::RitentaInDebug::Si, [&] {
            rigaMancante = false;
            kl::Database& db = databaseAperto(g_dbKL5500);
            const auto scorso =
                caricamento::scorriRighe(db, finestra, percorso, tabella, [&](kl::Recordset& rs, const auto& c) {
                    if (caricamento::numero(c[1]) == 35 && caricamento::numero(c[2]) == 6) {
                        rs.findFirst(QStringLiteral("IdAttivita=") + caricamento::numeroCriterio(c[0]) +
                                     QStringLiteral(" AND Cod_Gruppo=") + caricamento::numeroCriterio(c[1]) +
                                     QStringLiteral(" AND Cod_Spesa=") + caricamento::numeroCriterio(c[2]) +
                                     QStringLiteral(" AND StatoAvanzamentoSpesa=") + caricamento::numeroCriterio(c[3]));
                        if (rs.noMatch()) {
                            rigaMancante = true;
                            return false;
                        }
                        rs.edit();
                        ScriviSpesaScaricata(rs, c);
                        rs.update();
                    }
                    return true;
                });
            if (!scorso.completo) return false;
            scorso.rs->close();
            if (scorso.conta == 0) {
                finestra.ErroreCaricamento = QStringLiteral(
                    "AggSpese - ATTENZIONE: il file kl_spese.txt con i dati delle SPESE APPROVATE è "
                    "vuoto.Impossibile continuare.");
                return false;
            }
            finestra.mostraAttesa(true);
            kl::DoEvents();
            finestra.mostraAttesa(false);
            kl::DoEvents();
            db.execute(QStringLiteral("DELETE * FROM AAAnomaliaSpesa_35_6 WHERE NumPratica = ") +
                           sqlTesto(g_NumPraticaScaricata),
                       kl::FailOnError);
            return true;
        });
    if (rigaMancante) {
        kl::MsgBox(QStringLiteral("La spesa che si sta cercando di aggiornare non è presente."), kl::vbCritical,
                   QStringLiteral("Contattare l'assistenza tecnica riportando questo messaggio"));
        kl::EndProgram();
    }
    if (!esito) return false;
    try {
        sgomberaFileScaricati();
    } catch (const kl::AppError& e) {
        avvisaFileNonRimossi(e);
    }
    return true;
}
