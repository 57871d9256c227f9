#include "maintenance/closing/ClosingDownload.h"

#include "calc/ClientCompanyDeclarationRows.h"
#include "core/DirectivePredicates.h"
#include "core/DossierFileName.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/PeriodRegisters.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "maintenance/DatabaseBackups.h"
#include "maintenance/UnfinishedRunRecord.h"
#include "maintenance/closing/ClosingDownloadSteps.h"
#include "maintenance/closing/ClosingFiles.h"
#include "maintenance/closing/DownloadRestore.h"
#include "maintenance/closing/LocalLoaders.h"
#include "maintenance/closing/ReceiptAvailability.h"
#include "maintenance/closing/ReceiptLoaders.h"
#include "maintenance/closing/ReceiptsDownloadHold.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsLink.h"
#include "services/ServiceProtocol.h"
#include "services/TransmittedChecks.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kNonAcquisibili = QStringLiteral("Dati DPS chiusura non acquisibili.");
const QString kAssistenza = QStringLiteral("Contattare l'assistenza tecnica riportando questo messaggio.");

// A step that failed after its message: the run stops there.
struct ScaricoInterrotto {};

void rifiuto(FinestraServizi& finestra, const QString& titolo, const QStringList& righe) {
    kl::MsgBox(righeMessaggio(righe), kl::vbInformation, titolo);
    FineScarico(finestra);
}

// Runs a statement of the driver: an error is shown ("Anomalia scarico
// DPS-chiusura"); with the command line "DEBUG" "RESUME" offers it again.
// An error that stays stops the run.
template <typename F>
auto passo(F&& istruzione) {
    using R = decltype(istruzione());
    kl::DebugRetry riprova;
    riprova.onError(MostraAnomaliaScarico);
    if constexpr (std::is_void_v<R>) {
        if (!riprova.run([&] { istruzione(); })) throw ScaricoInterrotto{};
    } else {
        R risultato{};
        if (!riprova.run([&] { risultato = istruzione(); })) throw ScaricoInterrotto{};
        return risultato;
    }
}

// Steps 2 to 8: True when the download may go on, the receipts database
// held by the run.
bool controlli(FinestraServizi& finestra, CopieScaricoChiusura& copie) {
    if (!passo([] { return DirettivaObbligoChiusura(g_CodDiret, g_AnnGest.toInt()); })) {
        rifiuto(finestra, QStringLiteral("Scarico dati non previsto."),
                {QStringLiteral("La pratica selezionata non prevede l'obbligo della dichiarazione di chiusura."),
                 QStringLiteral("Non è prevista (in quanto non necessaria) la possibilità di scaricare i dati "),
                 QStringLiteral("presenti sugli archivi centrali.")});
        return false;
    }
    if (passo([] { return EsisteChiusuraTrasmessa(); })) {
        rifiuto(finestra, kNonAcquisibili,
                {QStringLiteral("Per la pratica ") + g_NumPratica +
                     QStringLiteral(" i dati della dichiarazione di spesa di chiusura "),
                 QStringLiteral("risultano essere già presenti nella base dati locale e 'NON modificabili' in quanto "
                                "trasmessi."),
                 QStringLiteral("Non è possibile procedere allo scarico dei dati.")});
        return false;
    }
    if (!passo([&] { return VerificaChiusuraTrasmessa(finestra); })) {
        rifiuto(finestra, kNonAcquisibili,
                {QStringLiteral("Per la pratica ") + g_NumPratica +
                     QStringLiteral(" la dichiarazione di spesa di chiusura "),
                 QStringLiteral("non risulta essere presente sugli archivi centrali."),
                 QStringLiteral("Non è possibile procedere allo scarico dei dati.")});
        return false;
    }
    // A control file left by an earlier run is never judged in place of
    // this run's answer.
    passo([] { SpostaFileScaricoDPS99(QStringLiteral("del")); });
    if (!RichiediDatiDPSChiusura(finestra, QStringLiteral("controllo")) ||
        !QFileInfo::exists(kl::inProgramFolder(QStringLiteral("PROVVI_CONTROLLO.txt")))) {
        rifiuto(finestra, kNonAcquisibili,
                {QStringLiteral("La verifica sulla presenza dei dati sugli archivi centrali"),
                 QStringLiteral("per la pratica ") + g_NumPratica + QStringLiteral("  non è andata a buon fine."),
                 kAssistenza});
        return false;
    }
    if (!passo([] { return VerificaFileControlloDPS99(); })) {
        rifiuto(finestra, kNonAcquisibili,
                {QStringLiteral("I dati della dichiarazione di spesa di chiusura della pratica ") + g_NumPratica,
                 QStringLiteral("sono assenti oppure incompleti."), kAssistenza});
        return false;
    }
    if (!ConfermaScaricoEsclusivo(QStringLiteral("Conferma scarico dati DPS."),
                                  QStringLiteral(
                                      "Proseguendo in questa operazione i dati della dichiarazione di spesa"),
                                  QStringLiteral("di chiusura della pratica ") + g_NumPratica +
                                      QStringLiteral(" eventualmente presenti nelle basi dati locali,"),
                                  copie.tenuta)) {
        FineScarico(finestra);
        return false;
    }
    return true;
}

// Step 9. A failed copy of the local database reopens it at once; nothing
// has been changed yet. Then the run's record, before its first change.
// With no transaction open the local file already holds every commit of
// its handle (no -wal, the journal gone at each commit): the copy reads it
// with the handle kept open, and so with its lock kept. Inside a
// transaction the handle is closed first, for the copy to be the committed
// file alone.
void copie(CopieScaricoChiusura& copie) {
    passo([&] {
        copie.CopiaVX7310 = NomeCopiaScarico(QFileInfo(g_PathMdbVX7310).absolutePath(), QStringLiteral("acqDPS99"),
                                             QStringLiteral("VX7310"));
        kl::copyDatabase(g_PathMdbVX7310, copie.CopiaVX7310);
    });
    passo([&] {
        if (g_dbKL5500->inTransaction()) g_dbKL5500->close();
        copie.CopiaKL5500 = NomeCopiaScarico(kl::programFolder(), QStringLiteral("acqDPS99"), QStringLiteral("KL5500"));
        try {
            kl::copyDatabase(g_dbKL5500->name(), copie.CopiaKL5500);
        } catch (...) {
            if (!g_dbKL5500->isOpen()) g_dbKL5500->reopen();
            throw;
        }
    });
    passo([&] { CopieScaricoEseguite(copie, CorsaDueBasiDati::ScaricoDPS99); });
}

// A loading step of one database: false hands over to
// GestisciAnomaliaCaricamento. Each step commits at most once to the
// receipts database; the record follows it at once, so that a start after
// a crash knows the file as the run left it.
// `causa` is what a failed step left of its failure, told in the box.
bool caricamento(FinestraServizi& finestra, CopieScaricoChiusura& stato, const QString& operazione,
                 const std::initializer_list<std::function<bool()>>& passi, const QString& causa = QString()) {
    for (const auto& p : passi) {
        const bool riuscito = passo(p);
        passo([] { AggiornaRegistroCorsa(); });
        if (!riuscito) {
            GestisciAnomaliaCaricamento(
                finestra, stato, operazione, [] { SpostaFileScaricoDPS99(QStringLiteral(".bad")); }, causa);
            return false;
        }
    }
    return true;
}

void scarica(FinestraServizi& finestra, CopieScaricoChiusura& stato) {
    stato.CopieEseguite = false;
    // A run that did not end keeps its copies the only ones.
    if (CorsaNonTerminataImpedisce()) {
        FineScarico(finestra);
        return;
    }
    if (!controlli(finestra, stato)) return;
    copie(stato);
    passo([] { SpostaFileScaricoDPS99(QStringLiteral("del")); });
    if (!RichiediDatiDPSChiusura(finestra, QStringLiteral("scarico"))) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Lo scarico dei dati della DPS di chiusura per la pratica"),
                                   g_NumPratica + QStringLiteral("  non è andato a buon fine."), kAssistenza}),
                   kl::vbInformation, kNonAcquisibili);
        AvvisoRipristinoBasiDati(stato);
        RipristinaCopieScarico(stato);
        FineScarico(finestra);
        return;
    }
    finestra.mostraAttesa(true);
    AttesaDellaFinestra attesa(finestra);

    passo([] { ApriDbVX7310(); });
    const QString ricevute = QStringLiteral("Caricamento dati VX7310");
    // A file refused leaves why (the loader, the error), told in the box.
    QString causa;
    CanaleScarico canale;
    canale.attesa = &attesa;
    canale.fallimento = [&causa](const QString& testo) { causa = testo; };
    // The share loads run one after the other: the marked receipts are read
    // once for both, or handed on by the receipts load when it wrote its
    // receipts final (read ahead from the quote shares' file), so that the
    // availability pass need not write them again.
    const QString fileQuote = QStringLiteral("PROVVI_QUOTE_PARTE.txt");
    const QString fileCif = QStringLiteral("PROVVI_QUOTE_PARTE_CIF.txt");
    OpzioniRicevuteChiusura opzioni;
    if (!caricamento(finestra, stato, ricevute,
                     {[] { return CancellaQuoteParteDPS99(g_NumPratica); },
                      [&] {
                          LeggiQuoteAnticipate(opzioni.anticipate, canale, fileQuote);
                          LeggiCifAnticipate(opzioni.anticipate, canale, fileCif);
                          return CaricaGiustDPS(QStringLiteral("PROVVI_GIUSTIFICATIVI.txt"),
                                                QStringLiteral("ElencoGiustif"), canale, opzioni.giustificativi);
                      },
                      [&] {
                          return CaricaQuoteParteDPS(fileQuote, QStringLiteral("GiustifCorsi"), canale, opzioni.quote);
                      },
                      [&] { return CaricaCifDPS(fileCif, QStringLiteral("GiustifSede"), canale, opzioni.cif); },
                      [&] {
                          return AggiornaCostoIndirettoFunzionamento(FineRicevute::InTheAvailabilityPass,
                                                                     opzioni.costiScritti);
                      },
                      [&] {
                          return RicalcolaDisponibilitaX99(FineRicevute::InTheAvailabilityPass,
                                                           opzioni.nessunaDaRicalcolare);
                      },
                      [] { return RimuoviRiferimentoX99(g_NumPratica); }},
                     causa))
        return;
    // Each year's collective receipt is a commit of its own.
    passo([] { AllineaGiustificativiCIF(&AggiornaRegistroCorsa); });
    // The receipts database shared for the local steps without being let go.
    passo([] { CondividiDbVX7310(); });

    passo([] {
        if (!g_dbKL5500->isOpen()) g_dbKL5500->reopen();
    });
    const QString locale = QStringLiteral("Caricamento dati KL5500");
    if (!caricamento(finestra, stato, locale,
                     {[] { return CancellaDatiLocaliDPS99(g_NumPratica); },
                      [&] {
                          return CaricaAttivitaDPS(QStringLiteral("PROVVI_ATTIVITA.txt"),
                                                   QStringLiteral("Spese_Sostenute"),
                                                   QStringLiteral("Spese_Sostenute_SEDEGIUST"), canale);
                      },
                      [&] {
                          return CaricaAziendaDPS(QStringLiteral("PROVVI_AZIENDA.txt"),
                                                  QStringLiteral("AziendeCorsiDichiarazioni"), canale);
                      },
                      [&] {
                          return CaricaSpesaDPS(QStringLiteral("PROVVI_SPESA.txt"), QStringLiteral("Val_Att_e_Ore"),
                                                canale);
                      }},
                     causa))
        return;
    const int anno = passo([] { return LeggiAnnoSolareChiusura(); });
    try {
        RegistraStampaTrasmissioneChiusura(g_NumPratica, anno);
    } catch (const kl::AppError& errore) {
        kl::MsgBox(errore.numberAndDescription());
    }
    // The run's last change of either file carries its last mark: the
    // recalculation's commit, or under the closing period the check of the
    // maturato after it.
    const bool chiusura = g_Quadrimestre == QLatin1String("C");
    if (!caricamento(finestra, stato, locale, {[chiusura] {
                         return RicalcolaMaturatiPratica(
                             g_NumPratica, chiusura ? nullptr : +[] { UltimoCommitCorsa(g_dbKL5500->name()); });
                     }}))
        return;
    if (g_AnnoSolare.toInt() != anno)
        kl::MsgBox(righeMessaggio({QStringLiteral("Attenzione, la dichiarazione di spesa di chiusura era stata "
                                                  "inserita su un anno solare diverso da quello selezionato."),
                                   QStringLiteral("Occorre accedere alla sezione Impostazione Criteri e selezionare "
                                                  "l'anno solare ") +
                                       QString::number(anno) + QLatin1Char('.')}),
                   kl::vbInformation, QStringLiteral("Anno solare non coerente."));
    g_AnnoSolare = QString::number(anno);
    passo([chiusura] {
        if (!chiusura) return ControllaMaturatoDPS99Pratica();
        // Its statements in one transaction, the run's last change.
        kl::Transaction transazione(*g_dbKL5500);
        UltimoCommitCorsa(g_dbKL5500->name());
        ControllaMaturatoDPS99Pratica();
        transazione.commit();
    });
    passo([] { SpostaFileScaricoDPS99(QStringLiteral(".car")); });
    // Ended: a crash before the box has gone is told by the next start.
    TerminaCorsa();
    ChiudiConnessioneVX7310();
    stato.tenuta.rilascia();
    FineScarico(finestra);
    kl::MsgBox(QStringLiteral("Operazione di scarico ed aggiornamento effettuata con successo."), kl::vbInformation,
               QStringLiteral("Gestione scarico DPS99"));
    ConcludiCorsa();
}

}  // namespace

void ScaricaDPSChiusura(FinestraServizi& finestra, CopieScaricoChiusura& copie) {
    // However the run ends, the receipts database is free again afterwards.
    const RilascioAFineScarico rilascio(copie.tenuta);
    bool interrotto = false;
    try {
        scarica(finestra, copie);
    } catch (const ScaricoInterrotto&) {
        interrotto = true;
    } catch (const kl::AppError& errore) {
        // From a step that reports its failure by raising.
        MostraAnomaliaScarico(errore);
        interrotto = true;
    }
    if (interrotto) {
        if (copie.CopieEseguite) {
            AvvisoRipristinoPrecedente(copie);
            RipristinaCopieScarico(copie);
        }
        FineScarico(finestra);
    }
}
