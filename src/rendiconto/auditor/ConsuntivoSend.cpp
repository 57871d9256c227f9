#include "rendiconto/auditor/ConsuntivoSend.h"

#include "rendiconto/auditor/AuditorRequestRecords.h"
#include "rendiconto/auditor/AuditorRequestServices.h"
#include "rendiconto/auditor/AuditorSafetyCopies.h"
#include "rendiconto/auditor/CentralRequestState.h"
#include "rendiconto/auditor/RequestSharesLock.h"

#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsHold.h"
#include "services/ServiceProtocol.h"
#include "services/VersionCheck.h"
#include "transmission/TransmissionGlobals.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace {

bool inDebug() { return g_ModoEsecuzione == QLatin1String("DEBUG"); }

void creaCartellaTrasmissioni() { QDir(kl::programFolder()).mkpath(QStringLiteral("Trasmissioni")); }

const QString kRiprova = QStringLiteral(
    "E' possibile rieffettuare l'operazione. Se il problema persiste contattare l'assistenza riportando questo "
    "messaggio.");

void richiestaNonRiuscita(const QString& esito) {
    kl::MsgBox(righeMessaggio({QStringLiteral("Si è verificato un errore in fase di invio dei dati. La richiesta del "
                                              "revisore non ") +
                                   esito,
                               kRiprova}));
}

// The sibling copy taken after the request was confirmed takes its place;
// a failure is told and the request goes on.
void ruotaCopiaVX7310(const CopiaDiSicurezza& copia) {
    try {
        RuotaCopia(copia);
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("SequenzaRichiestaRevisore"));
        AvvisaCopiaNonRiuscita(QStringLiteral("VX7310"), e.numberAndDescription());
    }
}

// A step of the send command under its error trap: "number - description";
// in the run mode "DEBUG" the step is run again (bounded). False when it
// failed.
bool passo(const std::function<void()>& lavoro) {
    kl::DebugRetry ripresa(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
    ripresa.withoutBox().onError([](const kl::AppError& e) {
        kl::logError(e, QStringLiteral("cmdSend"));
        kl::MsgBox(e.numberAndDescription());
    });
    return ripresa.run(lavoro);
}

}  // namespace

bool SequenzaRichiestaRevisore(FinestraInvioConsuntivo& finestra, ChiamanteRichiesta chiamante) {
    const bool daStampa = chiamante == ChiamanteRichiesta::StampaDefinitiva;
    if (daStampa) creaCartellaTrasmissioni();
    if (inDebug()) {
        const QString testo = QStringLiteral(
                                  "Attenzione CONFERMANDO (anche in modalità debug) la trasmissione viene "
                                  "effettuata.") +
                              (daStampa ? QStringLiteral(" PROCEDERE?") : QString());
        if (kl::MsgBox(testo, kl::vbYesNo, QStringLiteral("VISIBILE SOLO IN DEBUG")) != kl::Answer::Yes) return false;
    }
    // From the check to the lock of the quote shares the receipts database
    // stays held: another station that took it in between (its own
    // download, say) would leave the request sent and the shares editable.
    std::optional<PresaEsclusivaVX7310> tenuta = TieniVX7310PerRichiesta();
    if (!tenuta) return false;
    const CopiaDiSicurezza copiaVX = CopiaRichiestaRevisore(g_NumPratica, QStringLiteral("VX7310"));
    CopiaVX7310InAttesa(copiaVX);

    const auto nonRiuscita = [&](const QString& esito) {
        richiestaNonRiuscita(esito);
        ScartaCopia(copiaVX);
        if (daStampa) g_ConsentiInvioConsuntivo = false;
        return false;
    };
    // A call that raises leaves no copy of an unconfirmed request behind.
    const auto esito = [&](bool (*chiamata)(FinestraRichiestaRevisore&)) {
        try {
            return chiamata(finestra);
        } catch (...) {
            ScartaCopia(copiaVX);
            throw;
        }
    };
    if (!esito(&InviaRichiestaRevisore)) return nonRiuscita(QStringLiteral("è stata inviata."));
    if (!esito(&EstraiDataRichiestaRevisore)) return nonRiuscita(QStringLiteral("è stata acquisita."));
    if (!daStampa) finestra.abilitaDataRichiesta(false);

    ruotaCopiaVX7310(copiaVX);
    BloccaQuoteParteRichiesta();
    tenuta->rilascia();
    PuntatoreAttesa();
    CopiaKL5500(CopiaRichiestaRevisore(g_NumPratica, QStringLiteral("KL5500")));
    PuntatoreNormale();
    RegistraDataRichiestaRevisore(DataDaTesto(finestra.dataRichiesta()));
    g_RevisoreRichiesto = true;
    return true;
}

void InviaDatiConsuntivo(FinestraInvioConsuntivo& finestra) {
    SequenzaRichiestaRevisore(finestra, ChiamanteRichiesta::StampaDefinitiva);
}

void InvioConsuntivo(FinestraInvioConsuntivo& finestra) {
    g_TipoInvioRend = QStringLiteral("Solo Dati Consuntivo");
    try {
        finestra.mostraInvioRendiconto();
    } catch (...) {
        g_TipoInvioRend.clear();
        throw;
    }
    g_TipoInvioRend.clear();
    if (!g_NomeFileR1.isEmpty()) {
        const QString file = kl::inProgramFolder(g_NomeFileR1);
        if (QFile::exists(file)) QFile::remove(file);
    }
}

void InviaRichiestaEConsuntivo(FinestraInvioConsuntivo& finestra) {
    if (!passo(creaCartellaTrasmissioni)) return;
    if (finestra.dataRichiesta().isEmpty()) {
        kl::MsgBox(QStringLiteral("Per poter procedere alla trasmissione è necessario effetuare la stampa Definitiva."),
                   kl::vbCritical, QStringLiteral("Data richiesta assente."));
        return;
    }
    bool stampato = false;
    if (!passo([&] { stampato = LeggiConsuntivoStampatoRend(g_NumPratica); })) return;
    if (!stampato) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica ") + g_NumPratica +
                                       QStringLiteral(" non risulta essere stata prodotta la stampa del Consuntivo."),
                                   QStringLiteral("Non è possibile procedere alla trasmissione.")}),
                   kl::vbInformation, QStringLiteral("Invio dati."));
        return;
    }
    if (!g_ConsentiInvioDati)
        kl::MsgBox(QStringLiteral("La richiesta del revisore risulta essere già stata effettuata ed acquisita. Non "
                                  "verrà ritrasmessa."),
                   kl::vbCritical, QStringLiteral("Richiesta già inviata."));
    bool versione = false;
    if (!passo([&] { versione = ControllaVersioneApplicativo(finestra, ScopoVersione::Trasmissione); })) return;
    if (!versione) {
        g_ConsentiInvioDati = false;
        g_ConsentiInvioConsuntivo = false;
        return;
    }
    const bool richiestaOra = g_ConsentiInvioDati;
    if (richiestaOra) {
        bool confermata = false;
        if (!passo([&] { confermata = SequenzaRichiestaRevisore(finestra, ChiamanteRichiesta::Invio); })) return;
        if (!confermata) return;
    }
    if (!richiestaOra && g_ConsuntivoStampato && g_RevisoreRichiesto)
        if (!passo([&] { AggiornaConsentiInvio40(finestra); })) return;
    if (!g_ConsentiInvioConsuntivo) return;
    if (inDebug() && kl::MsgBox(QStringLiteral("Vuoi simulare una anomalia nell'invio dei dati del Consuntivo "
                                               "(l'applicativo verrà '(s)terminato'?"),
                                kl::vbYesNo, QStringLiteral("Solo in Debug")) == kl::Answer::Yes)
        kl::EndProgram();
    kl::MsgBox(QStringLiteral("Verranno ora inviati i dati di consuntivo."), kl::vbInformation,
               QStringLiteral("Richiesta Revisore"));
    passo([&] { InvioConsuntivo(finestra); });
}
