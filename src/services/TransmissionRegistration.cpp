#include "services/TransmissionRegistration.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ProgramVersion.h"
#include "platform/base/TextFile.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"

namespace transmission_registration {

// The sender's keys between the file's name and the e-mail address.
bool registra(FinestraServizi& finestra, const QString& TipoTX, const QList<CampoQuery>& chiaviMittente,
              bool scriviLog) {
    bool esito = false;
    kl::DebugRetry retry(QStringLiteral("Resume"), kl::DebugRetry::When::RunModeIsDebug);
    retry.onError([](const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Errore in 'LeggiRecordCentrale': ") + e.description() + QStringLiteral(" - ") +
                       QString::number(e.number()),
                   kl::vbCritical, QStringLiteral("Viduv KORAL55"));
    });
    retry.run([&] {
        esito = false;
        StatoTrasferimento stato = finestra.statoTrasferimento();
        const Destinazione destinazione = RisolviDestinazione({QStringLiteral("REGISTRATRASMISSIONE"),
                                                               TipoServizio::Ponte, InterruttoreTest::Nessuno, true},
                                                              finestra);
        if (!destinazione.pronta) {
            PuntatoreNormale();
            return;
        }
        QList<CampoQuery> query{{QStringLiteral("v_SiglaApplicativo"), QStringLiteral("KL5500")},
                                {QStringLiteral("v_gruppo"), g_GrupOpe},
                                {QStringLiteral("v_codice"), QString::number(g_Operatore)},
                                {QStringLiteral("v_TipoTX"), TipoTX},
                                {QStringLiteral("v_Versione"), testoVersione(versioneProgramma())},
                                {QStringLiteral("v_NomeFileTX"), g_FileDPS}};
        query << chiaviMittente;
        query << CampoQuery{QStringLiteral("v_IndirizzoMail"), g_Email};
        if (!InviaRichiesta(finestra, destinazione, query, QString())) {
            PuntatoreNormale();
            return;
        }
        const QString risposta = stato.risposta;
        const bool accettata = RispostaAccettata(risposta, stato.esito, kRifiutaPagineServer) &&
                               !risposta.contains(QLatin1String("ERRORE nel collegamento."));
        PuntatoreNormale();
        if (!accettata) {
            RapportoFallimento(stato.codice, risposta);
            return;
        }
        if (scriviLog)
            kl::textfile::writeAll(kl::inProgramFolder(QStringLiteral("LogRegistrazioneTX.txt")), risposta + kACapo);
        esito = risposta.contains(QLatin1String("Scrittura effettuata"));
    });
    return esito;
}

}  // namespace transmission_registration

bool RegistraTrasmissione(FinestraServizi& finestra, const QString& TipoTX, quint8 Periodo, const QString& AnnoSolare) {
    return transmission_registration::registra(finestra, TipoTX,
                                               {{QStringLiteral("v_pratica"), g_NumPratica},
                                                {QStringLiteral("v_periodo"), QString::number(Periodo)},
                                                {QStringLiteral("v_anno_solare"), AnnoSolare}},
                                               true);
}

bool RegistraTrasmissioneR1(FinestraServizi& finestra, const QString& TipoTX, const QString& StatoAvanzamento) {
    return transmission_registration::registra(finestra, TipoTX,
                                               {{QStringLiteral("v_stato_avanzamento"), StatoAvanzamento},
                                                {QStringLiteral("v_pratica"), g_NumPratica}},
                                               false);
}
