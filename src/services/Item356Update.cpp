#include "services/Item356Update.h"

#include "core/BlankTrim.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/SqlLiterals.h"
#include "maintenance/ApprovedExpenseLine.h"
#include "maintenance/DownloadedFileCleanup.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ProgramPath.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "services/LoaderRun.h"
#include "services/LoaderWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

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
            std::optional<CampiSpesaScaricata> campi;
            const auto scorso =
                caricamento::scorriRighe(db, finestra, percorso, tabella, [&](kl::Recordset& rs, const auto& c) {
                    if (!campi) campi.emplace(rs);
                    // The key of every line is read by its readers, a line of
                    // another item too; a 35.6 line's other fields are read
                    // before its row changes.
                    const std::array<qint64, 4> chiave = campi->leggiChiave(c);
                    if (chiave[1] == 35 && chiave[2] == 6) {
                        rs.findFirst(QStringLiteral("IdAttivita=") + QString::number(chiave[0]) +
                                     QStringLiteral(" AND Cod_Gruppo=") + QString::number(chiave[1]) +
                                     QStringLiteral(" AND Cod_Spesa=") + QString::number(chiave[2]) +
                                     QStringLiteral(" AND StatoAvanzamentoSpesa=") + QString::number(chiave[3]));
                        if (rs.noMatch()) {
                            rigaMancante = true;
                            return false;
                        }
                        rs.edit();
                        campi->scrivi(rs, c, false);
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
