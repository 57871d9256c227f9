#include "import/ImportDriver.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "import/DeclarationFile.h"
#include "import/ImportCopy.h"
#include "import/ImportLog.h"
#include "import/StagedRowsCheck.h"
#include "import/Staging.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>
#include <optional>

namespace {

const QString kTitoloFallita = QStringLiteral("Importazione Fallita");

void cancellaCopia() {
    const QString copia = FileCopiaDiSicurezza(g_PathMdb, kCopiaImportazione);
    if (QFileInfo::exists(copia)) QFile::remove(copia);
}

// The log offered for reading, then the copy for putting back. True when
// the copy was restored.
bool offriRipristino(const Importazione& imp, const QString& percorso, const QString& titoloLog,
                     const QString& titoloRipristino) {
    // A log that could not take every entry (a full disk) is never offered
    // as holding the error: the user reads why it does not.
    if (const std::optional<kl::AppError> nonScritto = ConcludiLogImportazione(imp.FileLog)) {
        kl::MsgBox(QStringLiteral("File: ") + percorso + kACapo +
                       QStringLiteral("Non è stato possibile scrivere il file di log ") + imp.FileLog +
                       QStringLiteral(": ") + nonScritto->numberAndDescription() + u'.' + kACapo +
                       QStringLiteral("Il file di log non contiene l'errore riscontrato."),
                   kl::vbCritical, titoloLog);
    } else if (kl::MsgBox(QStringLiteral("File: ") + percorso + kACapo +
                              QStringLiteral("E' stato creato un file di log con nome: ") + imp.FileLog +
                              QStringLiteral(
                                  ", contenente l'errore riscontrato. E' possibile leggerlo usando il Blocco "
                                  "Note di Windows.") +
                              kACapo + kACapo + QStringLiteral("Visualizzare subito il file di log?"),
                          kl::vbYesNo, titoloLog) == kl::Answer::Yes)
        VisLog(imp.FileLog);
    if (kl::MsgBox(QStringLiteral("Ripristinare la base dati precedente al tentativo di importazione? (scelta "
                                  "consigliata)"),
                   kl::vbYesNo, titoloRipristino) != kl::Answer::Yes) {
        cancellaCopia();
        return false;
    }
    if (!Ripristina_DB_Backup(g_PathMdb, kCopiaImportazione)) {
        kl::MsgBox(QStringLiteral("Ripristino della base dati non riuscito."), kl::vbCritical, kTitoloFallita);
        return false;
    }
    kl::MsgBox(QStringLiteral("Ripristino della base dati riuscito"), kl::vbInformation, kTitoloFallita);
    return true;
}

void mostraDatiChiusura() {
    kl::MsgBox(QStringLiteral(
                   "Sono stati importati dati di CHIUSURA. Se si riferiscono ad attività formative per le "
                   "quali è già stata compilata la Sez.1 - Dati di consuntivo del mod. R/1 di rendiconto, ") +
                   QStringLiteral("i dati inseriti non sono stati cancellati, ma sarà necessario riconfermarli."),
               kl::vbInformation, QStringLiteral("Importa Dati Esterni"));
}

// Runs a step of the driver's own. An error is trapped as the other steps'
// are: shown as "ImportaDichiarazioneSpesa - number - description" and
// appended to the log, False given, so that the driver offers the log and
// the restore of the copy.
bool passoProtetto(const QString& percorso, const QString& fileLog, const std::function<void()>& passo) {
    try {
        passo();
        return true;
    } catch (const kl::AppError& e) {
        const QString voce = VoceErroreImportazione(QStringLiteral("ImportaDichiarazioneSpesa"), e);
        kl::MsgBox(voce, kl::vbCritical, QStringLiteral("DICHIARAZIONE DI SPESA"));
        try {
            ScriviNelLogImportazione(fileLog, percorso, voce);
        } catch (const kl::AppError&) {
            // A log that cannot be written loses the entry; the message above
            // has told the failure.
        }
        return false;
    }
}

void svuotaAppoggio() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    db.execute(QStringLiteral("DELETE FROM Spese_Sostenute_CARICAEST"), kl::FailOnError);
    db.execute(QStringLiteral("DELETE FROM Val_Att_e_Ore_CARICAEST"), kl::FailOnError);
}

// The staging, the checks and transfer and the emptying of the staging
// tables, in one transaction of the database: one write to the disk for
// the whole file rather than several per row. What the steps did is kept
// however they end, as without the transaction (each row that must be whole
// has a transaction of its own inside it, and the copy's restore undoes
// the rest); it begins after the copy, which closes and reopens the
// database, and ends before the failure dialogue, which may restore it.
// True when every step ran to its end.
bool importaRighe(Importazione& imp, const QStringList& righe, const QString& percorso) {
    std::unique_ptr<kl::Transaction> lavoro;
    if (!passoProtetto(percorso, imp.FileLog,
                       [&] { lavoro = std::make_unique<kl::Transaction>(databaseAperto(g_dbKL5500)); }))
        return false;
    // A staging that fails leaves its rows staged, and the checks do not run.
    bool completato = Carica_Dati_In_Appoggio(imp, righe, percorso, imp.FileLog);
    if (completato) {
        const bool ok = Ctrl_Dati_In_Appoggio(imp, percorso, imp.FileLog);
        completato = passoProtetto(percorso, imp.FileLog, svuotaAppoggio) && ok;
    }
    const bool conservato = passoProtetto(percorso, imp.FileLog, [&] {
        if (lavoro->active()) lavoro->commit();
    });
    return conservato && completato;
}

QString avvertenza(const QStringList& righe) { return righe.join(kACapo); }

}  // namespace

bool ImportaDichiarazioneSpesa(Importazione& imp, const QString& percorso) {
    imp.DBRipristinato = false;
    QStringList righe;
    const QString motivo = MotivoRifiutoFile(imp, percorso, g_GrupOpe, g_Operatore, &righe);
    if (imp.impostaMassimo && imp.NumeroRigheFile > 0) imp.impostaMassimo(imp.NumeroRigheFile);
    if (!motivo.isEmpty()) {
        MostraRifiutoFile(percorso, motivo);
        return false;
    }
    if (!Crea_DB_Backup(g_PathMdb, kCopiaImportazione)) {
        kl::MsgBox(QStringLiteral("Copia di sicurezza della base dati non riuscita. Impossibile continuare "
                                  "l'operazione di importazione."),
                   kl::vbCritical, kTitoloFallita);
        return false;
    }
    kl::MsgBox(QStringLiteral("Effettuata una copia di sicurezza della base dati. Premere OK per continuare "
                              "l'operazione di importazione"),
               kl::vbInformation, QStringLiteral("Importazione"));

    // The outcome depends on this import alone.
    imp.FileLog = FileLogImportazione(percorso);
    IniziaLogImportazione(imp.FileLog);
    if (!importaRighe(imp, righe, percorso)) {
        offriRipristino(imp, percorso, QStringLiteral("IMPORTAZIONE FALLITA"), kTitoloFallita);
        return false;
    }
    // A row refused into a log that could not take it is a refusal all the
    // same: the import is only partly done.
    if (QFileInfo::exists(imp.FileLog) || ConcludiLogImportazione(imp.FileLog)) {
        imp.DBRipristinato = offriRipristino(imp, percorso, QStringLiteral("IMPORTAZIONE COMPLETATA SOLO IN PARTE"),
                                             QStringLiteral("Importazione completata solo in parte"));
        return false;
    }
    kl::MsgBox(QStringLiteral("Operazione completata con successo."), kl::vbInformation,
               QStringLiteral("Importazione avvenuta"));
    cancellaCopia();
    return true;
}

EsitoComandoImporta ComandoImporta(Importazione& imp, const QString& fileScelto,
                                   const std::function<void(bool)>& attesa) {
    const QStringList prima{QStringLiteral("IMPORTANTE:"),
                            QStringLiteral("a partire dalla versione 4.0.0 i gli importi"),
                            QStringLiteral("delle dichiarazioni importate verranno "),
                            QStringLiteral("rideterminati in base alle quote parte "),
                            QStringLiteral("effettivamente presenti nella base dati di VX7310"),
                            QStringLiteral("ora collegata all'applicativo."),
                            QStringLiteral("Si consiglia di consultare la guida in linea."),
                            QStringLiteral("Proseguire?")};
    if (kl::MsgBox(avvertenza(prima), kl::vbYesNo, QStringLiteral("AVVERTENZA")) != kl::Answer::Yes)
        return EsitoComandoImporta::Annullato;
    const QStringList seconda{QStringLiteral("IMPORTANTE:"),
                              QStringLiteral("Si fa presente che non è ANCORA possibile procedere con le importazioni "
                                             "di pratiche per le quali è ora prevista la 'gestione committenti'."),
                              QStringLiteral("Si consiglia di consultare la guida in linea."),
                              QStringLiteral("Proseguire?")};
    if (kl::MsgBox(avvertenza(seconda), kl::vbYesNo, QStringLiteral("AVVERTENZA")) != kl::Answer::Yes)
        return EsitoComandoImporta::Annullato;
    if (fileScelto == u"nessuno") {
        kl::MsgBox(QStringLiteral("Selezionare il file con i dati da importare."), kl::vbCritical,
                   QStringLiteral("Importa Dati Esterni"));
        return EsitoComandoImporta::NessunFile;
    }
    if (attesa) attesa(true);
    imp.DatiChiusuraImportati = false;
    bool esito = false;
    try {
        esito = ImportaDichiarazioneSpesa(imp, fileScelto);
    } catch (...) {
        if (attesa) attesa(false);
        throw;
    }
    if (attesa) attesa(false);
    if (esito) {
        if (imp.DatiChiusuraImportati) mostraDatiChiusura();
        return EsitoComandoImporta::Importato;
    }
    if (!imp.DBRipristinato) {
        kl::MsgBox(QStringLiteral("L'operazione di importazione dati non è stata effettuata del tutto o in parte. "
                                  "Verificare il problema e ritentare l'operazione."),
                   kl::vbCritical, QStringLiteral("DICHIARAZIONE DI SPESA"));
        if (imp.DatiChiusuraImportati) mostraDatiChiusura();
    }
    return EsitoComandoImporta::NonImportato;
}
