#include "rendiconto/recognition/ReportPrintRecords.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/recognition/RecognitionRecordLine.h"

namespace report_print_records {

enum class Esito { NonInviata, Accettata, PaginaErrore, Rifiutata };

// Posts the service's query and judges the reply; the wait panel hidden
// and the pointer given back whatever the outcome.
Esito chiama(FinestraServizi& finestra, const QString& chiave) {
    ServizioCentrale servizio;
    servizio.chiave = chiave;
    servizio.tipo = TipoServizio::Ponte;
    servizio.test = InterruttoreTest::SceltaDatabase;
    servizio.identita = true;
    const Destinazione destinazione = RisolviDestinazione(servizio, finestra);
    const bool inviata =
        destinazione.pronta && InviaRichiesta(finestra, destinazione,
                                              {{QStringLiteral("gruppo"), g_GrupOpe},
                                               {QStringLiteral("codice"), QString::number(g_Operatore)},
                                               {QStringLiteral("anno"), g_AnnGest},
                                               {QStringLiteral("pratica"), g_NumPratica}});
    finestra.mostraAttesa(false);
    PuntatoreNormale();
    kl::DoEvents();
    if (!inviata) return Esito::NonInviata;
    const StatoTrasferimento stato = finestra.statoTrasferimento();
    const QString maiuscola = stato.risposta.toUpper();
    if (stato.esito && !maiuscola.contains(QLatin1String("ERRORE")) && !maiuscola.contains(QLatin1String("<HTML>")))
        return Esito::Accettata;
    return maiuscola.contains(QLatin1String("<HTML>")) ? Esito::PaginaErrore : Esito::Rifiutata;
}

// The protocol's report of a reply not accepted, then the reply emptied.
void rapporto(FinestraServizi& finestra) {
    StatoTrasferimento stato = finestra.statoTrasferimento();
    RapportoFallimento(stato.codice, stato.risposta);
    stato.risposta.clear();
}

QString importoConVirgola(QString testo) { return testo.replace(u'.', u','); }

}  // namespace report_print_records

using namespace report_print_records;

bool ControllaDatiVerbale(FinestraServizi& finestra, DatiControlloVerbale& dati) {
    const Esito esito = chiama(finestra, QStringLiteral("CTRLDATIVERBALE"));
    if (esito == Esito::NonInviata) return false;
    if (esito != Esito::Accettata) {
        rapporto(finestra);
        return false;
    }
    const QString riga = QString(finestra.statoTrasferimento().risposta).remove(u'\r').remove(u'\n');
    // A last field without its closing "#" is a cut line, not a record.
    if (riga.size() < 2 || !riga.startsWith(u'#') || !riga.endsWith(u'#')) return false;
    CampiRiconosciuto campi;
    try {
        ScomponiRecordRiconosciuto(campi, riga);
    } catch (const kl::AppError&) {
        return false;  // more fields than a record line holds
    }
    if (campi[0].isEmpty() || campi[2].isEmpty() || campi[3].isEmpty()) return false;
    dati = {campi[0],          campi[1],          campi[2], campi[3],         importoConVirgola(campi[4]),
            importoConVirgola(campi[5]), importoConVirgola(campi[6]), campi[7], importoConVirgola(campi[8])};
    return true;
}

EsitoRegistroVerbale ScriviDataVerbale(FinestraServizi& finestra) {
    switch (chiama(finestra, QStringLiteral("SCRIVIDATAVERBALE"))) {
    case Esito::Accettata: return EsitoRegistroVerbale::Accettata;
    case Esito::PaginaErrore: return EsitoRegistroVerbale::PaginaErrore;
    case Esito::NonInviata: return EsitoRegistroVerbale::NonInviata;
    case Esito::Rifiutata: break;
    }
    return EsitoRegistroVerbale::Rifiutata;
}

std::optional<QString> LeggiDataVerbale(FinestraServizi& finestra, ModoLetturaVerbale modo) {
    const Esito esito = chiama(finestra, QStringLiteral("LEGGIDATAVERBALE"));
    StatoTrasferimento stato = finestra.statoTrasferimento();
    switch (esito) {
    case Esito::NonInviata: return std::nullopt;
    case Esito::Accettata: {
        const QString data = stato.risposta.trimmed();
        if (kl::IsDate(kl::Variant(data))) return data;
        if (modo == ModoLetturaVerbale::Rpt)
            kl::MsgBox(QStringLiteral("Si è verificato un errore nello sarico dei dati.\r\nSi consiglia di riprovare "
                                      "e, nel caso il problema non si risolvesse, di contattare l'assistenza tecnica "
                                      "riportando questo messaggio."),
                       kl::vbCritical, QStringLiteral("Stampa verbale di svincolo saldo"));
        return std::nullopt;
    }
    case Esito::PaginaErrore:
    case Esito::Rifiutata:
        if (modo == ModoLetturaVerbale::Rpt)
            rapporto(finestra);
        else {
            if (esito == Esito::PaginaErrore) MostraPaginaErroreServer(stato.risposta);
            stato.risposta.clear();
        }
        return std::nullopt;
    }
    return std::nullopt;
}
