#include "selection/FlatRateCifRealignment.h"

#include "core/DatabaseHandles.h"
#include "core/DossierState.h"
#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "core/RecordLines.h"
#include "maintenance/DatabaseBackups.h"
#include "maintenance/UnfinishedRunRecord.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/FileHold.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ConsuntivoChecks.h"
#include "receipts/FlatRateCifChoice.h"
#include "receipts/FlatRateCifCreation.h"
#include "receipts/FlatRateCifShares.h"
#include "receipts/ReceiptsHold.h"
#include "receipts/ReceiptsLink.h"
#include "services/DownloadContainer.h"
#include "services/ServiceProtocol.h"
#include "startup/ConsuntivoCompanyAlignment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QCursor>
#include <QGuiApplication>

namespace cif_realignment {

[[noreturn]] void terminaProgramma() {
    ChiudiConnessioneVX7310();
    if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
    kl::EndProgram();
}

// The file moved into a folder of the program folder under a new name,
// replacing an earlier copy. The copy goes through a temporary name; when it
// cannot be made the file stays where it is and the earlier copy is kept.
void sposta(const QString& cartella, const QString& nome) {
    const QString origine = kl::inProgramFolder(kFileQuoteCIFCancellate);
    if (!QFile::exists(origine)) return;
    QDir(kl::programFolder()).mkpath(cartella);
    const QString destinazione = kl::programFolder() + QLatin1Char('/') + cartella + QLatin1Char('/') + nome;
    const QString temporaneo = destinazione + QStringLiteral(".tmp");
    QFile::remove(temporaneo);
    if (!QFile::copy(origine, temporaneo)) return;
    QFile::remove(destinazione);
    if (!QFile::rename(temporaneo, destinazione)) return;
    QFile::remove(origine);
}

// The download itself; unexpected errors reach ScaricaQuoteCIFForfait.
bool scarica(FinestraServizi& finestra) {
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    const Destinazione destinazione = RisolviDestinazione({QStringLiteral("SCARICAR140QQPPcifFORFAIT"),
                                                           TipoServizio::Ponte, InterruttoreTest::Nessuno, true},
                                                          finestra);
    if (!destinazione.pronta) {
        PuntatoreNormale();
        return false;
    }
    PuntatoreAttesa();
    const bool inviata = InviaRichiesta(finestra, destinazione,
                                        {{QStringLiteral("gruppo"), g_GrupOpe},
                                         {QStringLiteral("codice"), QString::number(g_Operatore)},
                                         {QStringLiteral("pratica"), g_NumPratica},
                                         {QStringLiteral("operazione"), QStringLiteral("scarico")}});
    if (!inviata) {
        PuntatoreNormale();
        return false;
    }
    const QString risposta = stato.risposta;
    if (!RispostaScaricoAccettata(stato, /*erroreCollegamento=*/true)) return false;
    // A file left by an earlier attempt is never applied.
    QFile::remove(kl::inProgramFolder(kFileQuoteCIFCancellate));
    return SalvaContenitoreScarico(ContenitoreDallaRisposta(risposta),
                                   QStringLiteral("Scarico quote parte CIF a forfait"));
}

// Step 1: the two cases that end the program.
void casiDiChiusura() {
    if (RendicontoTrasmessoPratica(g_NumPratica) || !LeggiDataRichiestaRevisore(g_NumPratica)) return;
    ApriConnessioneVX7310(QStringLiteral("Multiutenza"));
    if (EsisteQuotaParteForfaitPraticaPOR4(g_NumPratica)) {
        const kl::Answer risposta =
            kl::MsgBox(righeMessaggio(
                           {QStringLiteral("Per la pratica selezionata sono presenti una o più quote parte CIF a "
                                           "forfait gestite in una modalità ora non più prevista."),
                            QStringLiteral("Su richiesta della Regione è stato creato un automatismo che permette di "
                                           "evitare la richiesta di sblocco."),
                            QStringLiteral("Tale automatismo rimuove la quota parte CIF e ricalcola gli importi del "
                                           "Consuntivo."),
                            QStringLiteral("Per utilizzare questa funzionalità è necessario chiudere KL5500 e "
                                           "riavviarlo."),
                            QStringLiteral("(In fase di avvio verrà richiesto se procedere alla Correzione "
                                           "automatica)."),
                            QStringLiteral("Terminare ora KL5500?")}),
                       kl::vbYesNo, QStringLiteral("Conferma chiusura applicativo."));
        if (risposta == kl::Answer::Yes) terminaProgramma();
    }
    ChiudiConnessioneVX7310();
    if (EsistonoConsuntiviAttivitaDiscordanti() && g_CodDiret == 2) {
        const QStringList
            righe{QStringLiteral("Per la pratica ") + g_NumPratica +
                      QStringLiteral(" è stata rilevata una situazione incoerente nei dati di consuntivo."),
                  QString(),
                  QStringLiteral("L'automatismo che rimuove la quota parte CIF e ricalcola gli importi del Consuntivo "
                                 "potrebbe non avere agito in modo completo."),
                  QStringLiteral("Si rende necessario chiudere KL5500 e riavviarlo."),
                  QStringLiteral("(In fase di avvio verrà effettuata la Correzione automatica dei dati di Consuntivo a "
                                 "livellodi Committente).")};
        kl::MsgBox(righeMessaggio(righe) + kACapo, kl::vbInformation, QStringLiteral("Chiusura applicativo."));
        terminaProgramma();
    }
}

// Step 5.6, False: the receipts database back as it was before the attempt.
// The hold is let go only now, as the restore needs the file closed
// everywhere in the program: until then nobody else could change it.
void ripristina(PresaEsclusivaVX7310& tenuta) {
    const QString sostituita = CopiaSostituitaVX7310();
    kl::MsgBox(righeMessaggio({QStringLiteral("Il tentativo di aggiornamento non è andato a buon fine, verrà "
                                              "ripristinata la situazione dei dati antecedente il tentativo di "
                                              "allineamento."),
                               QStringLiteral("La base dati di VX7310 che verrà sostituita sarà conservata in:"),
                               QDir::toNativeSeparators(sostituita)}));
    // What is committed to the receipts database from now on is not the
    // attempt's.
    FineModificheCorsa();
    try {
        // The restore's own hold takes the file before the attempt's goes,
        // and keeps it until the record says the file is back.
        kl::db::FileHold ricevute(g_PathMdbVX7310);
        ChiudiConnessioneVX7310();
        tenuta.rilascia();
        RipristinaBackUpVX7310(ricevute, sostituita);
        // The record says the file is back, then goes: a crash in between
        // leaves nothing to put back over others' commits.
        try {
            RicevuteRipristinateDallaCorsa();
        } catch (const kl::AppError& e) {
            kl::logError(e, QStringLiteral("RipristinaBackUpVX7310"));
        }
        ricevute.release();
        ConcludiCorsa();
    } catch (const kl::AppError& e) {
        // The database is as the failed attempt left it; both copies stay,
        // and so does the record: the next start puts the backup back.
        LasciaRegistroCorsa();
        kl::MsgBox(righeMessaggio({QStringLiteral("Non è stato possibile ripristinare la base dati di VX7310 dalla "
                                                  "copia di backup:"),
                                   e.numberAndDescription(), QString(),
                                   QStringLiteral("La copia di backup resta disponibile in:"),
                                   QDir::toNativeSeparators(g_FileBackupVX7310),
                                   QStringLiteral("Contattare l'assistenza tecnica riportando questo messaggio.")}),
                   kl::vbCritical, QStringLiteral("Ripristino base dati VX7310 non riuscito"));
    }
    ApriConnessioneVX7310(QStringLiteral("Multiutenza"));
}

// Step 5 after the user's Yes. From the access check until the attempt can
// no longer be undone the receipts database is held, so that nobody else
// connects: a restore of the copy would put it back over their work.
EsitoRamoCIF riallinea(FinestraServizi& finestra) {
    // A run that did not end keeps its copies the only ones.
    if (CorsaNonTerminataImpedisce()) return EsitoRamoCIF::Riprendi;
    ChiudiConnessioneVX7310();
    if (!VerificaAperturaDB()) {
        kl::MsgBox(QStringLiteral("Altri utenti sono connessi allabase dati di VX7310. Non èpossibile procedere. "
                                  "Ritentare in seguito"),
                   kl::vbInformation, QStringLiteral("Accesso non ESCLUSIVO a VX7310"));
        return EsitoRamoCIF::AccessoNegato;
    }
    // The connection the check left open becomes the hold: the file is
    // never free in between.
    PresaEsclusivaVX7310 tenuta;
    tenuta.prendiDalControllo();
    CreaBackupVX7310();
    // Until the attempt has ended, a start puts the backup back.
    RegistraCorsa({CorsaDueBasiDati::RiallineamentoCIF, g_NumPratica, g_dbKL5500->name(), QString(), g_PathMdbVX7310,
                   g_FileBackupVX7310});
    ApriConnessioneVX7310(QStringLiteral("Multiutenza"));
    if (!ScaricaQuoteCIFForfait(finestra)) {
        // Nothing was changed.
        ConcludiCorsa();
        kl::MsgBox(
            QStringLiteral("Il tentativo di aggiornamento non è andato a buon fine probabilmente a causa di "
                           "un errore di connessione. E' possibile rieseguire l'operazione."));
        return EsitoRamoCIF::Riprendi;
    }
    const bool ricreate = RicreaQuoteCIFCancellate(kFileQuoteCIFCancellate);
    AggiornaRegistroCorsa();
    if (!ricreate) {
        // Nothing was inserted.
        ConcludiCorsa();
        sposta(QStringLiteral("BAD"), QStringLiteral("CANCELLATI_QQPP_CIF.bad"));
        kl::MsgBox(QStringLiteral("Acquisizione del dati scaricati fallita. Ritentare l'operazione o contattare "
                                  "l'assitenza."),
                   kl::vbInformation, QString());
        return EsitoRamoCIF::Riprendi;
    }
    sposta(QStringLiteral("CAR"), QStringLiteral("CANCELLATI_QQPP_CIF.car"));
    PuntatoreAttesa();
    const bool allineati = VerificaConsuntiviQuoteParteCIF(g_NumPratica);
    PuntatoreNormale();
    if (allineati) {
        // Ended: a crash before the box has gone is told by the next start.
        TerminaCorsa();
        kl::MsgBox(
            QStringLiteral("Operazione di aggiornamento effettuata con successo. Ora gli importi del "
                           "consuntivo e quelli delle quote parte risultano allineati."));
        ConcludiCorsa();
    } else {
        ripristina(tenuta);
    }
    return EsitoRamoCIF::Riprendi;
}

}  // namespace cif_realignment

EsitoRamoCIF RamoCIFSelezion(FinestraServizi& finestra) {
    cif_realignment::casiDiChiusura();
    g_AvvisoIncoerenzaCIF = false;
    VerificaIncoerenzaCIFVersione356(g_NumPratica);
    ApriConnessioneVX7310(QStringLiteral("Multiutenza"));
    if (LeggiSceltaForfaitCIFDirettiva() != QLatin1String("S") || !g_AvvisoIncoerenzaCIF) return EsitoRamoCIF::Riprendi;
    const kl::Answer risposta =
        kl::MsgBox(QStringLiteral(
                       "E' possibile effettuare un tentativo di correzione automatica scaricando le quote parte cif "
                       "trasmesse con i dati di consuntivo... ") +
                       kACapo +
                       QStringLiteral(
                           "Procedere con il tentativo di allineamento? (Nessun altro utente deve essere connesso "
                           "alla base dati di VX7310)."),
                   kl::vbYesNo, QStringLiteral("Correzione automatica CIF"));
    if (risposta != kl::Answer::Yes) return EsitoRamoCIF::Riprendi;
    return cif_realignment::riallinea(finestra);
}

bool ScaricaQuoteCIFForfait(FinestraServizi& finestra) {
    bool salvato = false;
    kl::DebugRetry ripeti;
    ripeti.onError([](const kl::AppError& e) {
        PuntatoreNormale();
        kl::MsgBox(e.numberAndDescription());
    });
    if (!ripeti.run([&] { salvato = cif_realignment::scarica(finestra); })) return false;
    return salvato;
}

std::optional<QList<QuotaCIFDaRicreare>> LeggiQuoteCIFCancellate(const QStringList& righe) {
    QList<QuotaCIFDaRicreare> quote;
    try {
        for (const QString& riga : righe) {
            ScomponiRecord(riga);
            constexpr int attivita = kl::layout::campoDi(kTracciatoQuoteCIFCancellate, u"IDAttivita");
            constexpr int importo = kl::layout::campoDi(kTracciatoQuoteCIFCancellate, u"QuotaParteEuro");
            constexpr int voce = kl::layout::campoDi(kTracciatoQuoteCIFCancellate, u"CodVoceSpesa");
            quote.append({kl::CLng(kl::Variant(g_CampiRecord[attivita - 1].trimmed())), g_CampiRecord[importo - 1],
                          g_CampiRecord[voce - 1]});
        }
    } catch (const kl::AppError&) {
        return std::nullopt;
    }
    return quote;
}

bool RicreaQuoteCIFCancellate(const QString& nomeFile) {
    const QString percorso = kl::inProgramFolder(nomeFile);
    if (!QFile::exists(percorso)) return false;
    try {
        const auto quote = LeggiQuoteCIFCancellate(kl::textfile::readLines(percorso));
        if (!quote) return false;
        kl::Database& vx = databaseAperto(g_cnVX7310);
        kl::Transaction transazione(vx);
        for (const QuotaCIFDaRicreare& quota : *quote)
            if (!EsisteQuotaParteForfaitCorso(quota.idAttivita))
                CreaQuotaParteForfaitCIFPratica(quota.idAttivita, quota.importo, quota.voce);
        transazione.commit();
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

QString CopiaSostituitaVX7310() {
    return kl::programFolder() + QStringLiteral("/BAD/KL5500") + DataOraPerNomeFile() +
           QStringLiteral("_TenutaDoc.mdb");
}

void RipristinaBackUpVX7310(const QString& sostituita) {
    kl::db::FileHold ricevute(g_PathMdbVX7310);
    RipristinaBackUpVX7310(ricevute, sostituita);
}

void RipristinaBackUpVX7310(kl::db::FileHold& ricevute, const QString& sostituita) {
    if (g_dbVX7310 && g_dbVX7310->isOpen()) g_dbVX7310->close();
    QDir(kl::programFolder()).mkpath(QStringLiteral("BAD"));
    ricevute.setAside(sostituita);
    ricevute.replaceWithCopyOf(g_FileBackupVX7310);
}
