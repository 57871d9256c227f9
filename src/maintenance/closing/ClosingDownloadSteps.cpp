#include "maintenance/closing/ClosingDownloadSteps.h"

#include "calc/ClosingPartialRows.h"
#include "calc/ClosingReads.h"
#include "calc/MacroItemMaturati.h"
#include "calc/PartialMaturati.h"
#include "calc/PrivateFundingReads.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveYearRules.h"
#include "core/Globals.h"
#include "core/Processes.h"
#include "core/ProgramFolder.h"
#include "core/RecordLines.h"
#include "core/SqlLiterals.h"
#include "maintenance/ControlFileCounts.h"
#include "platform/base/AppError.h"
#include "platform/base/DiskSync.h"
#include "platform/base/ToldError.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "services/DownloadContainer.h"
#include "services/ServiceProtocol.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>

#include <optional>

namespace {

bool rigaComandoDebug() { return kl::rawCommandLine() == QLatin1String("DEBUG"); }

QString attivitaDellaPratica(const QString& NumPratica) {
    return QStringLiteral("IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(NumPratica) +
           QLatin1Char(')');
}

bool richiesta(FinestraServizi& finestra, const QString& servizio, const QString& operazione, const QString& titolo) {
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    const Destinazione destinazione =
        RisolviDestinazione({servizio, TipoServizio::Ponte, InterruttoreTest::Nessuno, true}, finestra);
    if (!destinazione.pronta) {
        PuntatoreNormale();
        return false;
    }
    finestra.mostraAttesa(true);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool inviata = InviaRichiesta(finestra, destinazione,
                                        {{QStringLiteral("gruppo"), g_GrupOpe},
                                         {QStringLiteral("codice"), QString::number(g_Operatore)},
                                         {QStringLiteral("pratica"), g_NumPratica},
                                         {QStringLiteral("operazione"), operazione}});
    if (!inviata) {
        PuntatoreNormale();
        return false;
    }
    const QString risposta = stato.risposta;
    if (!RispostaScaricoAccettata(stato, /*erroreCollegamento=*/true)) return false;
    return SalvaContenitoreScarico(ContenitoreDallaRisposta(risposta), titolo);
}

}  // namespace

bool RichiediDatiScarico(FinestraServizi& finestra, const QString& servizio, const QString& operazione,
                         const QString& titolo) {
    bool esito = false;
    kl::DebugRetry riprova;
    riprova.withoutBox().onError([](const kl::AppError& errore) { kl::MsgBox(errore.numberAndDescription()); });
    riprova.run([&] { esito = richiesta(finestra, servizio, operazione, titolo); });
    return esito;
}

bool RichiediDatiDPSChiusura(FinestraServizi& finestra, const QString& operazione) {
    return RichiediDatiScarico(finestra, QStringLiteral("SCARICADPSCHIUSURA"), operazione,
                               QStringLiteral("Scarico dati DPS chiusura"));
}

bool VerificaFileControlloDPS99() {
    kl::TextFileReader file(kl::inProgramFolder(QStringLiteral("PROVVI_CONTROLLO.txt")));
    // An empty file has no first line: reading it fails, it does not pass
    // as a record whose counts are all present.
    if (file.atEnd()) kl::raiseError(kl::err::InputPastEndOfFile, QStringLiteral("VerificaFileControlloDPS99"));
    ScomponiRecord(file.readLine());
    // Every name and count read before any is judged.
    const std::vector<qint64> conteggi =
        ConteggiFileControllo(g_CampiRecord, kControlloChiusura, QStringLiteral("SCARICADPSCHIUSURA"));
    const auto zero = [&](std::u16string_view file) {
        return conteggi.at(static_cast<size_t>(kl::layout::campoIn(kControlloChiusura, file) - 1)) == 0;
    };
    if (zero(u"PROVVI_ATTIVITA")) return false;
    if (zero(u"PROVVI_SPESA") && !ElencoAttivitaTipo(g_NumPratica)) return false;
    if (zero(u"PROVVI_AZIENDA") && PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica)) {
        if (rigaComandoDebug()) kl::MsgBox(QStringLiteral("Mancano i dati delle aziende"));
        return false;
    }
    if (zero(u"PROVVI_GIUSTIFICATIVI") || zero(u"PROVVI_QUOTE_PARTE")) {
        if (!DirettivaObbligoGiustificativi(g_NumPratica)) return true;
        if (rigaComandoDebug()) {
            kl::MsgBox(QStringLiteral("Mancani i record dei giustificativi e delle quote parte"));
            return true;
        }
        return false;
    }
    return true;
}

// serves: EliminaQuoteParteCorsiPratica
bool CancellaQuoteParteDPS99(const QString& NumPratica) {
    try {
        databaseAperto(g_dbVX7310)
            .execute(QStringLiteral("DELETE * FROM GiustifCorsi WHERE ") + attivitaDellaPratica(NumPratica),
                     kl::FailOnError);
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

bool CancellaDatiLocaliDPS99(const QString& NumPratica) {
    try {
        kl::Database& db = databaseAperto(g_dbKL5500);
        kl::Transaction transazione(db);
        for (const char* tabella :
             {"Val_Att_e_Ore", "Spese_Sostenute", "Spese_Sostenute_SEDEGIUST", "AziendeCorsiDichiarazioni"})
            db.execute(QStringLiteral("DELETE * FROM ") + QLatin1String(tabella) +
                           QStringLiteral(" WHERE Quadrimestre = 99 AND ") + attivitaDellaPratica(NumPratica),
                       kl::FailOnError);
        transazione.commit();
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

int LeggiAnnoSolareChiusura() {
    // The first row is the one read: the others (a row per spending item of
    // the dossier) are not fetched.
    auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT TOP 1 AnnoSolare FROM Val_Att_e_Ore WHERE "
                                                        "Quadrimestre = 99 AND ") +
                                             attivitaDellaPratica(g_NumPratica));
    if (rs->eof())
        throw kl::AppError(3021, QStringLiteral("Nessun record corrente."), QStringLiteral("LeggiAnnoSolareChiusura"));
    return kl::CLng(rs->field(0));
}

bool RicalcolaMaturatiPratica(const QString& NumPratica, void (*primaDelCommit)()) {
    try {
        // One transaction for the whole dossier, so that the rows the
        // activities write reach the disk together rather than one commit
        // each; each activity's own rules hold inside it (a rebuild that
        // fails undoes only its own changes).
        kl::Database& db = databaseAperto(g_dbKL5500);
        kl::Transaction transazione(db);
        // The dossier's closing rows read once for all its activities rather
        // than three reads per item. When they cannot be read each activity
        // reads its own, and meets (and shows) the failure as it always has.
        std::optional<LettureChiusura> letture;
        try {
            letture.emplace(NumPratica);
        } catch (const kl::AppError&) {
            letture.reset();
        }
        // The activities as those reads found them, in the order of the
        // dossier's read of Corsi; without them, read here.
        QList<qint32> attivita;
        if (letture) {
            attivita = letture->attivita();
        } else {
            auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                                     sqlTesto(NumPratica));
            for (; !rs->eof(); rs->moveNext()) attivita << kl::CLng(rs->field(0));
        }
        // The activities' macro-item rows through one statement, their
        // private-funding rows read once (after the first activity's
        // group-10 reset), their codes and approved rows from the dossier's
        // reads.
        RigheMacrovoci macrovoci;
        FontiPrivatePratica fonti(NumPratica, letture ? &*letture : nullptr);
        // The partial rows of an activity the dossier's reads cover are kept
        // in memory rather than written into the scratch table and summed
        // back from it.
        ParzialiChiusura* inMemoria = nullptr;
        bool caricate = false;
        try {
            for (const qint32 id : attivita) {
                // The scratch table is emptied before each activity, as the
                // other callers of the loader do: rows left there by an
                // earlier load (an earlier recomputation of the dossier
                // among them) would otherwise be added into its sums. The
                // rows in memory start empty the same way.
                inMemoria = letture && letture->copre(id) ? &letture->parziali() : nullptr;
                caricate = false;
                if (inMemoria)
                    inMemoria->inizia(id);
                else
                    db.execute(QStringLiteral("DELETE * FROM TblMaturatiParziali"), kl::FailOnError);
                // Its answer is not looked at (an item without its macro-item
                // is left out); an item that could not be valued stops the
                // recomputation.
                CaricaMaturatiParziali580(id, MappaMancante::Silenziosa, letture ? &*letture : nullptr,
                                          DopoErrore::AlChiamante);
                caricate = true;
                // A rebuild that failed has told why and kept the activity's
                // old rows: the dossier's maturati are not all recomputed.
                if (!CaricaMacrovoci580(id, &macrovoci, &fonti, inMemoria)) return false;
            }
        } catch (...) {
            // What ends the run half way (the program ending) keeps what the
            // activities before it wrote, as their own commits kept it; a
            // failure of that commit gives way to what is ending the run.
            // The scratch table holds what it would have held with the rows
            // written there: the activity's rows once its load had ended.
            try {
                if (inMemoria) inMemoria->lasciaInTabella(caricate);
            } catch (const kl::AppError&) {
            }
            try {
                transazione.commit();
            } catch (const kl::AppError&) {
            }
            throw;
        }
        // Left empty, as the start-up and the closing of the section's window
        // leave it: a window that loads one activity into it sums what it
        // finds there.
        db.execute(QStringLiteral("DELETE * FROM TblMaturatiParziali"), kl::FailOnError);
        if (primaDelCommit) primaDelCommit();
        transazione.commit();
        return true;
    } catch (const kl::AppError& errore) {
        if (!kl::alreadyTold(errore)) kl::MsgBox(errore.numberAndDescription());
        return false;
    }
}

void SpostaFileScaricoDPS99(const QString& modo) {
    ArchiviaFileScaricati(QStringLiteral("scaricoDPS99"),
                          {QStringLiteral("PROVVI_ATTIVITA"), QStringLiteral("PROVVI_AZIENDA"),
                           QStringLiteral("PROVVI_CONTROLLO"), QStringLiteral("PROVVI_GIUSTIFICATIVI"),
                           QStringLiteral("PROVVI_QUOTE_PARTE"), QStringLiteral("PROVVI_QUOTE_PARTE_CIF"),
                           QStringLiteral("PROVVI_SPESA")},
                          modo);
}

void ArchiviaFileScaricati(const QString& sottocartella, const QStringList& nomi, const QString& modo) {
    const QString cartella = kl::programFolder() + QLatin1Char('/') + sottocartella;
    if (!QDir().mkpath(cartella))
        throw kl::AppError(kl::err::PathNotFound, kl::standardErrorDescription(kl::err::PathNotFound), cartella);
    // The folder holds the names of every file moved there once synced,
    // after the last move (or the failed one).
    bool spostati = false;
    const auto sincronizza = qScopeGuard([&] {
        if (spostati) kl::syncPath(cartella);
    });
    for (const QString& nome : nomi) {
        const QString file = kl::inProgramFolder(nome + QStringLiteral(".txt"));
        if (!QFile::exists(file)) continue;
        if (modo != QLatin1String("del")) {
            // A rename: it needs no room on the disk, and replaces the earlier
            // copy in one step. A failure is told by its cause.
            try {
                spostati = true;
                SpostaFile(file, cartella + QLatin1Char('/') + nome + modo, kl::FolderSync::ByCaller);
            } catch (const kl::AppError& errore) {
                throw kl::AppError(errore.number(), errore.description(), file);
            }
            continue;
        }
        if (!QFile::remove(file))
            throw kl::AppError(kl::err::PermissionDenied, kl::standardErrorDescription(kl::err::PermissionDenied),
                               file);
    }
}
