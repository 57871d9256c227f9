#include "services/HiredTrainees.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/RecordLines.h"
#include "core/ReplyFields.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/ui/Dialogs.h"

namespace {

const QString kTitolo = QStringLiteral("KL5500 - Acquisizione del Numero di Assunzioni.");

const ServizioCentrale kDatiAssunzioni{.chiave = QStringLiteral("DATIASSUNZIONI"),
                                       .tipo = TipoServizio::Ponte,
                                       .test = InterruttoreTest::SceltaDatabaseStessaChiave,
                                       .sceltaAnnullabile = true};

// The setting that holds no URL, told; false when both are there.
bool indirizzoMancante(const Destinazione& d) {
    QString sezione = QStringLiteral("CONNESSIONE");
    QString chiave;
    if (d.urlServizio.trimmed().isEmpty()) {
        chiave = kDatiAssunzioni.chiave;
        if (d.lettera != QLatin1String("P")) sezione = QStringLiteral("scaricoTEST");
    } else if (d.urlPonte.trimmed().isEmpty()) {
        chiave = QStringLiteral("SERVIZIOPONTE");
    } else {
        return false;
    }
    kl::MsgBox(QStringLiteral("Non è possibile scaricare il numero di allievi assunti: nel file KL5500.ini manca "
                              "l'indirizzo \"") +
                   chiave + QStringLiteral("\" della sezione \"") + sezione + QStringLiteral("\"."),
               kl::vbExclamation, kTitolo);
    return true;
}

}  // namespace

LetturaAssunzioni LeggiAssunzioniDaRisposta(const QString& risposta, qint32 IdAttivita) {
    LetturaAssunzioni lettura;
    if (!risposta.startsWith(u'#')) return lettura;
    try {
        ScomponiRecord(risposta);
    } catch (const kl::AppError&) {
        return lettura;  // a line not closed by "#", or with too many fields
    }
    const QString attivita = g_CampiRecord[0];
    const QString numero = g_CampiRecord[1];
    const auto rifiuta = [&lettura](const QString& campo, const QString& testo, const QString& motivo) {
        lettura.campo = campo;
        lettura.testo = testo;
        lettura.motivo = motivo;
        return lettura;
    };
    const CampoLetto<qint64> chiave = InteroDiRisposta(attivita, 1, kMassimoLong);
    if (!chiave) return rifiuta(QStringLiteral("attività"), attivita, chiave.motivo);
    if (*chiave != IdAttivita)
        return rifiuta(QStringLiteral("attività"), attivita, QStringLiteral("non è l'attività richiesta"));
    // RiconVA is an Integer: a count from 0 to 32767, never cut to the
    // box's five characters nor rounded.
    const CampoLetto<qint64> assunti = ConteggioDiRisposta(numero, kMassimoInteger);
    if (!assunti) return rifiuta(QStringLiteral("numero di allievi assunti"), numero, assunti.motivo);
    lettura.numero = QString::number(*assunti);
    return lettura;
}

QString NumeroAssunzioniDaRisposta(const QString& risposta, qint32 IdAttivita) {
    return LeggiAssunzioniDaRisposta(risposta, IdAttivita).numero;
}

ScaricoAssunzioni ScaricaNumeroAssunzioni(FinestraServizi& finestra, qint32 IdAttivita) {
    ScaricoAssunzioni esito;
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    const Destinazione d = RisolviDestinazione(kDatiAssunzioni, finestra);
    if (!d.pronta || indirizzoMancante(d)) return esito;
    PuntatoreAttesa();
    if (!InviaRichiesta(finestra, d, {{QStringLiteral("v_IdAttivita"), QString::number(IdAttivita)}},
                        OpzioniRichiesta{})) {
        PuntatoreNormale();
        return esito;
    }
    const QString risposta = stato.risposta;
    if (RispostaAccettata(risposta, stato.esito, kRifiutaPagineServer)) {
        PuntatoreNormale();
        const LetturaAssunzioni lettura = LeggiAssunzioniDaRisposta(risposta, IdAttivita);
        esito.numero = lettura.numero;
        if (esito.numero.isEmpty()) {
            esito.esito = EsitoAssunzioni::NonUtilizzabile;
            QStringList righe{QStringLiteral("Non è stato possibile acquisire l'informazione richiesta.")};
            if (!lettura.campo.isEmpty())
                righe << RigaCampoRifiutato(kDatiAssunzioni.chiave, lettura.campo, lettura.testo, lettura.motivo) +
                             u'.';
            righe << QStringLiteral(
                "Fino a quando il dato non verrà scaricato non sarà possibile procedere alla "
                "compilazione di questa sezione.");
            kl::MsgBox(righeMessaggio(righe));
        } else {
            esito.esito = EsitoAssunzioni::Aggiornato;
            kl::MsgBox(QStringLiteral("Il numero di allievi assunti è stato aggiornato."));
        }
        return esito;
    }
    if (PaginaHtml(risposta)) {
        esito.esito = EsitoAssunzioni::PaginaServer;
        RapportoFallimento(0, risposta);
    } else {
        esito.esito = EsitoAssunzioni::NonAcquisito;
        kl::MsgBox(righeMessaggio({QStringLiteral("Non è stato possibile acquisire l'informazione richiesta."),
                                   QStringLiteral("Il dato potrebbe non essere presente nella base dati 'centrale'."),
                                   QStringLiteral("Verificare con il referente provinciale il caricamento del n.ro "
                                                  "assunzioni certificato,"),
                                   QStringLiteral("se il problema persiste contattare il servizio di assitenza "
                                                  "riportando questo messaggio.")}),
                   kl::vbInformation, kTitolo);
    }
    PuntatoreNormale();
    kl::DoEvents();
    stato.risposta.clear();
    return esito;
}
