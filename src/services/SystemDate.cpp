#include "services/SystemDate.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/RecordLines.h"
#include "core/ReplyFields.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceGlobals.h"
#include "services/ServiceProtocol.h"

#include <QDate>
#include <QRegularExpression>

#include <functional>

std::optional<QDate> DataArchiviCentrali(const QString& testo) { return DataDiRisposta(testo).valore; }

std::optional<QDate> DataCampoDataSistema(const QString& campo) {
    const QString testo = campo.trimmed();
    static const QRegularExpression spazio(QStringLiteral("\\s"));
    return DataArchiviCentrali(testo.mid(testo.lastIndexOf(spazio) + 1));
}

namespace system_date {

const QString kTitolo = QStringLiteral("Richiesta non effettuabile");

void erroreData() {
    kl::MsgBox(righeMessaggio({QStringLiteral("Si è verificato un errore in fase di scarico della data di sistema."),
                               QStringLiteral("E' possibile uscire e ritentare l'operazione."),
                               QStringLiteral("Se il problema persiste contattare l'assistenza riportando questo "
                                              "messaggio.")}),
               kl::vbCritical, kTitolo);
}

// The year of the central date that ends `campo`; empty when the field
// does not end with one.
QString annoDellaData(const QString& campo) {
    return DataCampoDataSistema(campo) ? campo.trimmed().right(4) : QString();
}

}  // namespace system_date

void AvvisaDataSistemaNonLeggibile(const QString& campo) {
    using system_date::kTitolo;
    kl::MsgBox(righeMessaggio({QStringLiteral("Non è stato possibile leggere la data di sistema degli archivi "
                                              "centrali:"),
                               campo.isEmpty() ? QStringLiteral("la risposta non contiene la data.")
                                               : QStringLiteral("la risposta riporta \"") + CampoComeMostrato(campo) +
                                                     QStringLiteral("\" invece di una data nella forma gg/mm/aaaa."),
                               QStringLiteral("E' possibile uscire e ritentare l'operazione."),
                               QStringLiteral("Se il problema persiste contattare l'assistenza riportando questo "
                                              "messaggio.")}),
               kl::vbCritical, kTitolo);
}

std::optional<QString> AnnoDaRispostaDataSistema(QString risposta) {
    risposta.remove(QStringLiteral("\r\n"));
    if (!risposta.contains(u'#')) return std::nullopt;
    try {
        ScomponiRecord(risposta);
    } catch (const kl::AppError& e) {
        // More than 51 fields, or a last field left open: not the record
        // line the service sends.
        if (e.number() == kl::err::SubscriptOutOfRange || e.number() == kl::err::InvalidProcedureCall)
            return std::nullopt;
        throw;
    }
    return system_date::annoDellaData(g_CampiRecord[2]);
}

EsitoDataSistema RichiestaDataSistema(FinestraServizi& finestra, const QString& annoGestione, const QString& pratica,
                                      const std::function<void(bool produzione)>& primaDellInvio) {
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    // The service path of messages stays the one of the previous call.
    const QString servizioPrecedente = g_ServizioCorrente;
    const Destinazione destinazione =
        RisolviDestinazione({QStringLiteral("DATASISTEMA"), TipoServizio::Ponte, InterruttoreTest::SceltaDatabase},
                            finestra);
    g_ServizioCorrente = servizioPrecedente;
    if (primaDellInvio) primaDellInvio(destinazione.lettera == QLatin1String("P"));
    if (!InviaRichiesta(finestra, destinazione,
                        {{QStringLiteral("gruppo"), g_GrupOpe},
                         {QStringLiteral("codice"), QString::number(g_Operatore)},
                         {QStringLiteral("annoGestione"), annoGestione},
                         {QStringLiteral("v_pratica1"), pratica}}))
        return EsitoDataSistema::NonInviata;
    return RispostaAccettata(stato.risposta, stato.esito, kRifiutaPagineServer) ? EsitoDataSistema::Accettata
                                                                                : EsitoDataSistema::Rifiutata;
}

QString ScaricaDataSistema(FinestraServizi& finestra, const QString& annoGestione, const QString& pratica) {
    const EsitoDataSistema esito = RichiestaDataSistema(finestra, annoGestione, pratica, [&](bool produzione) {
        if (produzione)
            kl::MsgBox(QStringLiteral("E' necessario procedere ad una verifica sugli archivi centrali. Procedere "
                                      "solo con la connessione ad internet attiva"),
                       kl::vbInformation, QStringLiteral("Data di sistema"));
        finestra.mostraAttesa(true);
    });
    QString anno;
    if (esito == EsitoDataSistema::NonInviata) {
        // Already reported: nothing was posted.
    } else if (esito == EsitoDataSistema::Accettata) {
        const std::optional<QString> letto = AnnoDaRispostaDataSistema(finestra.statoTrasferimento().risposta);
        if (!letto)
            system_date::erroreData();
        else if (letto->isEmpty())
            AvvisaDataSistemaNonLeggibile(g_CampiRecord[2].trimmed());
        else
            anno = *letto;
    } else {
        kl::MsgBox(righeMessaggio({QStringLiteral("Si è verificato un errore in fase di scarico dei dati."),
                                   QStringLiteral("E' possibile ritentare l'operazione."),
                                   QStringLiteral("Se il problema persiste contattare l'assistenza riportando "
                                                  "questo messaggio.")}),
                   kl::vbCritical, system_date::kTitolo);
    }
    finestra.mostraAttesa(false);
    return anno;
}

quint8 StatoDaRispostaDataSistema(QString risposta) {
    risposta.remove(QStringLiteral("\r\n"));
    if (!risposta.contains(u'#')) return 0;
    try {
        ScomponiRecord(risposta);
    } catch (const kl::AppError&) {
        return 0;
    }
    const CampoLetto<qint64> letto = InteroDiRisposta(g_CampiRecord[4], 0, kMassimoInteger);
    if (!letto) return 0;
    const qint64 stato = *letto;
    if (stato >= 60) return 60;
    if (stato >= 40) return 40;
    return static_cast<quint8>(stato);
}

quint8 LeggiStatoAvanzamentoPratica(FinestraServizi& finestra) {
    if (RichiestaDataSistema(finestra, g_AnnGest, g_NumPratica, {}) != EsitoDataSistema::Accettata) return 0;
    return StatoDaRispostaDataSistema(finestra.statoTrasferimento().risposta);
}
