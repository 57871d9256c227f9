#include "maintenance/redownload/TransmittedConsuntivoDownload.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "core/WorkingContextLoad.h"
#include "maintenance/UnfinishedRunRecord.h"
#include "maintenance/closing/ClosingDownloadSteps.h"
#include "maintenance/closing/DownloadRestore.h"
#include "maintenance/closing/ReceiptAvailability.h"
#include "maintenance/closing/ReceiptLoaders.h"
#include "maintenance/closing/ReceiptsDownloadHold.h"
#include "maintenance/redownload/ConsuntivoAgreement.h"
#include "maintenance/redownload/R140ActivityFiles.h"
#include "maintenance/redownload/R140ConsuntivoFiles.h"
#include "maintenance/redownload/R140Download.h"
#include "maintenance/redownload/R140ReceiptFiles.h"
#include "maintenance/redownload/R140TraineeFiles.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsLink.h"
#include "rendiconto/ClientCompanyReload.h"
#include "rendiconto/FinalReportWindow.h"
#include "rendiconto/PresenceHoursCalculation.h"
#include "rendiconto/TeacherReload.h"

#include <functional>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kNonAcquisibili = QStringLiteral("Dati Consuntivo non acquisibili.");
const QString kAssistenza = QStringLiteral("Contattare l'assistenza tecnica riportando questo messaggio.");
const QString kSigla = QStringLiteral("acqR140");
const QString kPassoRicevute = QStringLiteral("Caricamento dati VX7310");
const QString kPassoCaricamento = QStringLiteral("Caricamento dati Consuntivo su KL5500");
const QString kPassoCoerenza = QStringLiteral("Verifica Coerenza dati Consuntivo su KL5500 e QQPP su VX7310");

// A step that failed (a loader has told why): the run stops there, its
// units of work are rolled back on the way out, then both databases are put
// back; `bloccante` ends the program afterwards.
struct PassoFallito {
    QString passo;
    bool bloccante = false;
};

void informa(const QString& titolo, const QStringList& righe) {
    kl::MsgBox(righeMessaggio(righe), kl::vbInformation, titolo);
}

// The bar of 20 steps, never past 19.
// serves: IncrementaPrgBar
void avanza(AvanzamentoRendiconto& barra) {
    barra.impostaMassimo(20);
    if (barra.massimo() > barra.valore() + 1) {
        barra.impostaValore(barra.valore() + 1);
        barra.ridisegnaAttesa();
    }
}

class Scarico {
public:
    Scarico(FinestraRendiconti& finestra, CopieScarico& copie)
        : finestra_(finestra), copie_(copie), contesto_(finestra.caricamento()), attesa_(finestra) {}

    void esegui();
    // A loading step's failure: the restore and the files as ".bad".
    void anomaliaCaricamento(const QString& passo);
    // After an unexpected error: the databases as the program needs them.
    void riprendiDopoErrore(const kl::AppError& errore);

private:
    bool controlli();
    void copie();
    void ricevute();
    void locale();

    FinestraRendiconti& finestra_;
    CopieScarico& copie_;
    ContestoCaricamentoRend& contesto_;
    AttesaDellaFinestra attesa_;
    bool registroNonScritto_ = false;  // the copies were made, their record not
};

bool Scarico::controlli() {
    AvanzamentoRendiconto& barra = contesto_.avanzamento;
    barra.impostaMassimo(20);
    barra.impostaValore(1);
    barra.ridisegnaAttesa();
    avanza(barra);
    // The control file is shared with the closing declaration's download:
    // one left by an earlier run never answers in place of this check.
    QFile::remove(kl::inProgramFolder(QStringLiteral("PROVVI_CONTROLLO.txt")));
    const QStringList verificaFallita{QStringLiteral("La verifica sulla presenza dei dati sugli archivi centrali"),
                                      QStringLiteral("per la pratica ") + g_NumPratica +
                                          QStringLiteral("  non è andata a buon fine."),
                                      kAssistenza};
    if (!ScaricaR140Consuntivo(finestra_, QStringLiteral("controllo"))) {
        informa(kNonAcquisibili, verificaFallita);
        return false;
    }
    avanza(barra);
    if (!QFileInfo::exists(kl::inProgramFolder(QStringLiteral("PROVVI_CONTROLLO.txt")))) {
        informa(kNonAcquisibili, verificaFallita);
        return false;
    }
    avanza(barra);
    if (!VerificaPresenzaDatiConsuntivo(contesto_)) {
        informa(kNonAcquisibili, {QStringLiteral("I dati del CONSUNTIVO della pratica ") + g_NumPratica,
                                  QStringLiteral("sono assenti oppure incompleti."), kAssistenza});
        return false;
    }
    avanza(barra);
    return ConfermaScaricoEsclusivo(QStringLiteral("Conferma scarico dati Consuntivo."),
                                    QStringLiteral("Proseguendo in questa operazione i dati di Consuntivo"),
                                    QStringLiteral("della pratica ") + g_NumPratica +
                                        QStringLiteral(" eventualmente presenti nelle basi dati locali,"),
                                    copie_.tenuta);
}

void Scarico::copie() {
    copie_.CopiaVX7310 = NomeCopiaScarico(QFileInfo(g_PathMdbVX7310).absolutePath(), kSigla, QStringLiteral("VX7310"));
    kl::copyDatabase(g_PathMdbVX7310, copie_.CopiaVX7310);
    g_dbKL5500->close();
    copie_.CopiaKL5500 = NomeCopiaScarico(kl::programFolder(), kSigla, QStringLiteral("KL5500"));
    try {
        kl::copyDatabase(g_dbKL5500->name(), copie_.CopiaKL5500);
    } catch (...) {
        // Nothing has been changed yet and no message names the receipts
        // copy: alone it is of no use, and on a full disk (the likely cause)
        // it only keeps the room taken.
        QFile::remove(copie_.CopiaVX7310);
        copie_.CopiaVX7310.clear();
        throw;
    }
    try {
        CopieScaricoEseguite(copie_, CorsaDueBasiDati::ScaricoR140);
    } catch (const kl::AppError&) {
        // Without its record no start could put the copies back, and nothing
        // has been changed yet: the copies go (they only keep the room
        // taken) and the run stops as one that changed nothing. A record
        // that is there after all keeps them.
        if (QFileInfo(FileRegistroCorsa()).isFile()) throw;
        copie_.CopieEseguite = false;
        for (QString* copia : {&copie_.CopiaVX7310, &copie_.CopiaKL5500}) {
            QFile::remove(*copia);
            copia->clear();
        }
        registroNonScritto_ = true;
        throw;
    }
}

[[noreturn]] void fallisce(const QString& passo, bool bloccante = false) { throw PassoFallito{passo, bloccante}; }

void Scarico::anomaliaCaricamento(const QString& passo) {
    // A loader's failure is told with its own text: the file, and the field
    // a reader refused, that made the load fail.
    const QString causa = passo == kPassoCaricamento ? contesto_.ErroreCaricamento : QString();
    GestisciAnomaliaCaricamento(
        finestra_, copie_, passo, [] { SpostaFileR140(QStringLiteral(".bad")); }, causa);
}

void Scarico::ricevute() {
    AvanzamentoRendiconto& barra = contesto_.avanzamento;
    ApriDbVX7310();
    kl::Transaction transazione(*g_dbVX7310);
    avanza(barra);
    if (!CancellaQuoteParteDPS99(g_NumPratica)) fallisce(kPassoRicevute);
    avanza(barra);
    if (!CaricaGiustDPS(QStringLiteral("R140_GIUSTIF.txt"), QStringLiteral("ElencoGiustif"),
                        CanaleR140(contesto_, &attesa_), OpzioniGiustificativiR140()))
        fallisce(kPassoCaricamento);
    avanza(barra);
    if (!CaricaQuoteParteDPS(QStringLiteral("R140_QQPP.txt"), QStringLiteral("GiustifCorsi"),
                             CanaleR140(contesto_, &attesa_), OpzioniQuoteParteR140(contesto_)))
        fallisce(kPassoCaricamento);
    avanza(barra);
    if (!CaricaCifDPS(QStringLiteral("R140_CIF.txt"), QStringLiteral("GiustifSede"), CanaleR140(contesto_, &attesa_),
                      OpzioniCifR140()))
        fallisce(kPassoCaricamento);
    avanza(barra);
    if (!AggiornaCostoIndirettoFunzionamento(FineRicevute::InTheAvailabilityPass)) fallisce(kPassoRicevute);
    avanza(barra);
    if (!RicalcolaDisponibilitaX99(FineRicevute::InTheAvailabilityPass)) fallisce(kPassoRicevute);
    avanza(barra);
    if (!RimuoviRiferimentoX99(g_NumPratica)) fallisce(kPassoRicevute);
    avanza(barra);
    AllineaGiustificativiCIF();
    avanza(barra);
    g_dbVX7310->execute(QStringLiteral("UPDATE GiustifCorsi SET ConsuntivoStampato = 'S', RevisoreRichiesto = 'S' "
                                       "WHERE IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                            sqlTesto(g_NumPratica) + QLatin1Char(')'),
                        kl::FailOnError);
    transazione.commit();
    AggiornaRegistroCorsa();
    ChiudiDbVX7310();
}

void Scarico::locale() {
    finestra_.mostraAttesa(true);
    g_dbKL5500->reopen();
    ContestoCaricamentoRend& c = contesto_;
    const auto carica = [&](bool esito) {
        if (!esito) fallisce(kPassoCaricamento);
    };
    kl::Transaction transazione(*g_dbKL5500);
    carica(CaricaSedeRendicontoR140(c, QStringLiteral("R140_SEDE_RENDICONTO.txt"), QStringLiteral("Rendiconti"),
                                    &attesa_));
    carica(CaricaCorsiR140(c, QStringLiteral("R140_CORSI.txt"), QStringLiteral("Corsi"), &attesa_));
    carica(CaricaConsuntiviR140(c, QStringLiteral("R140_CONSUNTIVI.txt"), QStringLiteral("Consuntivi"), &attesa_));
    carica(CaricaAllieviR140(c, QStringLiteral("R140_ALLIEVI.txt"), QStringLiteral("AllieviAnagrafica")));
    carica(CaricaFrequenzeR140(c, QStringLiteral("R140_FREQUENZE.txt"), QStringLiteral("AllieviIscrizioni")));
    CalcolaOrePresenzaPratica(true);
    carica(CaricaFreqAziR140(c, QStringLiteral("R140_FREQ_AZI.txt"), QStringLiteral("AllieviIscrizioni")));
    carica(CaricaDocentiR140(c, QStringLiteral("R140_DOCENTI.txt"), QStringLiteral("DocentiAnagrafica")));
    carica(CaricaDocenzeR140(c, QStringLiteral("R140_DOCENZE.txt"), QStringLiteral("DocentiCorsi"),
                             AttivitaRicaricate::DellaPratica));
    carica(CaricaAttAziR140(c, QStringLiteral("R140_ATT_AZI.txt"), QStringLiteral("AziendeCorsi")));
    carica(CaricaConsuntiviATTR140(c, QStringLiteral("R140_SPESE_ATT.txt"), QStringLiteral("ConsuntiviAttivita")));
    carica(CaricaConsuntiviAZIR140(c, QStringLiteral("R140_SPESE_AZI.txt"), QStringLiteral("ConsuntiviAzienda")));
    g_dbKL5500->execute(QStringLiteral("UPDATE Corsi SET Rendicontato = 'S' WHERE NumPratica = ") +
                            sqlTesto(g_NumPratica) +
                            QStringLiteral(" AND IdAttivita IN (SELECT IdAttivita FROM Consuntivi)"),
                        kl::FailOnError);
    // The reloaded consuntivo against the quote shares, before the commit:
    // nothing after it may undo the run, so that it is the run's last change
    // of either file, carrying the run's last mark. Shortfalls undo this unit
    // of work on the way out, then both databases go back.
    ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
    const EsitoCoerenzaQQPP coerenza = VerificaCoerenzaConsuntivoQQPP(g_NumPratica);
    if (coerenza != EsitoCoerenzaQQPP::Coerente) fallisce(kPassoCoerenza, coerenza == EsitoCoerenzaQQPP::Bloccante);
    UltimoCommitCorsa(g_dbKL5500->name());
    transazione.commit();
}

void Scarico::esegui() {
    copie_ = CopieScarico{};
    // Only a failure of this run is told as its cause.
    contesto_.ErroreCaricamento.clear();
    // A run that did not end keeps its copies the only ones.
    if (CorsaNonTerminataImpedisce()) return;
    if (!controlli()) return;
    copie();
    SpostaFileR140(QStringLiteral("del"));
    avanza(contesto_.avanzamento);
    if (!ScaricaR140Consuntivo(finestra_, QStringLiteral("scarico"))) {
        informa(kNonAcquisibili, {QStringLiteral("Lo scarico dei dati di Consuntivo per la pratica"),
                                  g_NumPratica + QStringLiteral("  non è andato a buon fine."), kAssistenza});
        AvvisoRipristinoBasiDati(copie_);
        RipristinaCopieScarico(copie_);
        return;
    }
    finestra_.mostraAttesa(true);
    kl::yieldToMessageLoop();
    avanza(contesto_.avanzamento);
    ricevute();
    locale();
    ChiudiConnessioneVX7310();
    SpostaFileR140(QStringLiteral(".car"));
    g_RevisoreRichiesto = EsisteRichiestaRevisore(g_NumPratica);
    g_ConsuntivoStampato = EsisteConsuntivoStampato(g_NumPratica);
    g_ConsuntivoTrasmesso = EsisteConsuntivoTrasmesso(g_NumPratica);
    // Ended: a crash before the box has gone is told by the next start.
    TerminaCorsa();
    copie_.tenuta.rilascia();
    informa(QStringLiteral("Scarico Dati Consuntivo - Operazione completata"),
            {QStringLiteral("L' operazione di acquisizione è stata ultimata con successo.")});
    ConcludiCorsa();
}

void Scarico::riprendiDopoErrore(const kl::AppError& errore) {
    if (copie_.CopieEseguite) {
        MostraAnomaliaScarico(errore);
        AvvisoRipristinoPrecedente(copie_);
        RipristinaCopieScarico(copie_);
        return;
    }
    // Nothing was changed: the local database open again before the error
    // is told (a copy may have failed after it was closed), the exclusive
    // hold released, the shared connection back.
    const auto riapri = [](const std::function<void()>& passo) {
        try {
            passo();
        } catch (const kl::AppError& altro) {
            MostraAnomaliaScarico(altro);
        }
    };
    riapri([] {
        if (!g_dbKL5500->isOpen()) g_dbKL5500->reopen();
    });
    MostraAnomaliaScaricoConEsito(errore, registroNonScritto_ ? QStringLiteral("Le basi dati non sono state "
                                                                               "modificate: le copie di backup sono "
                                                                               "state rimosse.")
                                                              : QString());
    riapri([] { ChiudiDbVX7310(); });
    copie_.tenuta.rilascia();
    riapri([] {
        if (!g_cnVX7310 || !g_cnVX7310->isOpen()) ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
    });
}

}  // namespace

void ScaricaConsuntivoTrasmesso(FinestraRendiconti& finestra, CopieScarico& copie) {
    // However the run ends, the receipts database is free again afterwards.
    const RilascioAFineScarico rilascio(copie.tenuta);
    Scarico scarico(finestra, copie);
    try {
        try {
            scarico.esegui();
        } catch (const PassoFallito& fallito) {
            scarico.anomaliaCaricamento(fallito.passo);
            if (fallito.bloccante) kl::EndProgram();
        }
    } catch (const kl::AppError& errore) {
        scarico.riprendiDopoErrore(errore);
    }
}
