#include "services/ServiceProtocol.h"

#include "core/Globals.h"
#include "core/IdentityQuery.h"
#include "core/cFileINI.h"
#include "platform/base/Windows1252.h"
#include "platform/net/HttpTransfer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "services/ServiceGlobals.h"

namespace service_protocol {

QString leggi(const QString& sezione, const QString& chiave) {
    g_cFileINI.setSezione(sezione);
    const QString valore = g_cFileINI.Leggi(chiave, QString());
    g_cFileINI.setSezione(QStringLiteral("CONNESSIONE"));
    return valore;
}

QString connessione(const QString& chiave) { return leggi(QStringLiteral("CONNESSIONE"), chiave); }

// The first pair whose value would change the request's shape.
const CampoQuery* campoNonAmmesso(const QList<CampoQuery>& campi) {
    for (const CampoQuery& c : campi)
        if (c.valore.contains(u'&') || c.valore.contains(u'=')) return &c;
    return nullptr;
}

// The URL under a key of section "scaricoTEST" with the letter in place of
// the placeholder.
QString urlTest(const QString& chiaveTest, const QString& lettera) {
    QString url = leggi(QStringLiteral("scaricoTEST"), chiaveTest);
    return url.replace(QStringLiteral("KL5500test"), QStringLiteral("KL5500") + lettera);
}

}  // namespace service_protocol

QString SceltaDatabaseTest(bool vuotaAnnulla) {
    if (kl::rawCommandLine() != QLatin1String("DEBUG")) return QStringLiteral("P");
    const QString domanda = QStringList{QStringLiteral("Da quale DB vuoi scaricare i dati?"),
                                        QStringLiteral("digitare 'A' per reda817A"),
                                        QStringLiteral("digitare 'B' per reda817B"),
                                        QStringLiteral("digitare 'C' per reda817C"),
                                        QStringLiteral("digitare 'P' per DB di Produzione"),
                                        QStringLiteral("(Accertarsi che il file .ini contenga i rifermenti a i "
                                                       "servizi di TEST)")}
                                .join(QStringLiteral("\r\n"));
    for (;;) {
        const QString lettera = kl::InputBox(domanda, QStringLiteral("Scelta DB Produzione o test")).toUpper();
        if (vuotaAnnulla && lettera.isEmpty()) return lettera;
        if (lettera == QLatin1String("A") || lettera == QLatin1String("B") || lettera == QLatin1String("C") ||
            lettera == QLatin1String("P"))
            return lettera;
    }
}

QString UrlServizioTest(const QString& chiave, const QString& lettera) {
    return service_protocol::urlTest(chiave + QStringLiteral("test"), lettera);
}

QString UrlServizioTest(const ServizioCentrale& servizio, const QString& lettera) {
    return service_protocol::urlTest(servizio.test == InterruttoreTest::SceltaDatabaseStessaChiave
                                         ? servizio.chiave
                                         : servizio.chiave + QStringLiteral("test"),
                                     lettera);
}

QString ServizioCorrenteDaUrl(const QString& url) {
    const qsizetype barra = url.indexOf(u'/', 7);
    return barra < 0 ? url : url.mid(barra + 1);
}

QString ConPrefissoHost(const QString& url, const QString& prefisso) {
    const qsizetype barra = url.indexOf(u'/');
    if (prefisso.isEmpty() || barra < 0) return url;
    return url.left(barra + 2) + prefisso + url.mid(barra + 2);
}

Destinazione RisolviDestinazione(const ServizioCentrale& servizio, FinestraServizi& finestra) {
    Destinazione d;
    d.tipo = servizio.tipo;
    if (servizio.identita) {
        d.identita = Brina2(finestra.trasferimento());
        if (d.identita.isEmpty()) {
            kl::MsgBox(QStringLiteral("Autenticazione non riuscita"), kl::vbCritical, QStringLiteral("Autenticazione"));
            return d;
        }
    }
    if (servizio.test == InterruttoreTest::VarianteTEST && kl::rawCommandLine().toUpper() == QLatin1String("TEST")) {
        // The test request goes straight to the test twin, placeholder and
        // all, with the installation's fixed test identity.
        d.tipo = TipoServizio::Diretto;
        d.lettera.clear();
        g_UrlServizio =
            service_protocol::leggi(QStringLiteral("scaricoTEST"), servizio.chiave + QStringLiteral("test"));
        if (servizio.identita) d.identita = service_protocol::connessione(QStringLiteral("IDENTITATEST"));
    } else if (servizio.test == InterruttoreTest::DomandaDb817A) {
        if (kl::rawCommandLine() == QLatin1String("DEBUG") &&
            kl::MsgBox(QStringLiteral("Vuoi scaricare dal DB di test 817A?"), kl::vbYesNo,
                       QStringLiteral("Scegli il DB")) == kl::Answer::Yes) {
            d.lettera = QStringLiteral("A");
            d.tipo = TipoServizio::Diretto;
            g_UrlServizio = service_protocol::urlTest(servizio.chiave, d.lettera);
        } else {
            g_UrlServizio = service_protocol::connessione(servizio.chiave);
        }
    } else {
        if (servizio.test == InterruttoreTest::SceltaDatabase ||
            servizio.test == InterruttoreTest::SceltaDatabaseStessaChiave)
            d.lettera = SceltaDatabaseTest(servizio.sceltaAnnullabile);
        if (d.lettera.isEmpty()) return d;
        if (d.lettera == QLatin1String("P")) {
            g_UrlServizio = service_protocol::connessione(servizio.chiave);
        } else if (servizio.chiaveTest.isEmpty()) {
            g_UrlServizio = UrlServizioTest(servizio, d.lettera);
        } else {
            g_UrlServizio = UrlServizioTest(servizio.chiaveTest, d.lettera);
            d.tipo = servizio.tipoTest;
        }
    }
    g_ServizioCorrente = ServizioCorrenteDaUrl(g_UrlServizio);
    d.urlServizio = g_UrlServizio;
    if (d.tipo == TipoServizio::Ponte) {
        const bool ponteDiProva = servizio.ponteDiProva && !d.lettera.isEmpty() && d.lettera != QLatin1String("P");
        d.urlPonte =
            service_protocol::leggi(ponteDiProva ? QStringLiteral("scaricoTEST") : QStringLiteral("CONNESSIONE"),
                                    QStringLiteral("SERVIZIOPONTE"));
    }
    d.pronta = true;
    return d;
}

QString ComponiQuery(const QList<CampoQuery>& campi) {
    QStringList coppie;
    for (const CampoQuery& c : campi) coppie << c.chiave + u'=' + c.valore;
    return coppie.join(u'&');
}

QString IntestazioniRichiesta() {
    return QStringLiteral(
        "Content-Type: application/x-www-form-urlencoded\r\n"
        "Proxy-Connection: Keep-Alive\r\n"
        "HTTP: Protocol Version = HTTP/1.1 \r\n");
}

bool InviaRichiesta(FinestraServizi& finestra, const Destinazione& destinazione, const QList<CampoQuery>& query) {
    return InviaRichiesta(finestra, destinazione, query, g_PrefissoUrlHost);
}

bool InviaRichiesta(FinestraServizi& finestra, const Destinazione& destinazione, const QList<CampoQuery>& query,
                    const QString& prefissoHost) {
    return InviaRichiesta(finestra, destinazione, query, OpzioniRichiesta{prefissoHost, QString()});
}

QString CodificaValore(const QString& valore, CodificaValori codifica) {
    switch (codifica) {
    case CodificaValori::Nessuna: return valore;
    case CodificaValori::Completa: return QString::fromLatin1(kl::windows1252::encode(valore).toPercentEncoding());
    case CodificaValori::Delimitatori: break;
    }
    QString codificato;
    codificato.reserve(valore.size());
    for (const QChar c : valore) {
        if (c == u'&')
            codificato += QStringLiteral("%26");
        else if (c == u'=')
            codificato += QStringLiteral("%3D");
        else if (c == u'%')
            codificato += QStringLiteral("%25");
        else if (c == u'#')
            codificato += QStringLiteral("%23");
        else
            codificato += c;
    }
    return codificato;
}

QString IntestazioneCredenziali(const QString& utente) {
    const QByteArray coppia = kl::windows1252::encode(utente + u':');
    return QStringLiteral("Authorization: Basic ") + QString::fromLatin1(coppia.toBase64()) + QStringLiteral("\r\n");
}

bool InviaRichiesta(FinestraServizi& finestra, const Destinazione& destinazione, const QList<CampoQuery>& query,
                    const OpzioniRichiesta& opzioni) {
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    QList<CampoQuery> campi = query;
    if (!destinazione.identita.isEmpty()) campi.append({QStringLiteral("brina_id"), destinazione.identita});
    if (opzioni.valoriCodificati != CodificaValori::Nessuna) {
        for (CampoQuery& c : campi) c.valore = CodificaValore(c.valore, opzioni.valoriCodificati);
    } else if (const CampoQuery* rifiutato = service_protocol::campoNonAmmesso(campi)) {
        stato.esito = false;
        kl::MsgBox(QStringLiteral("Impossibile inviare la richiesta al servizio ") + g_ServizioCorrente +
                       QStringLiteral(": il valore del campo \"") + rifiutato->chiave + QStringLiteral("\" (") +
                       rifiutato->valore +
                       QStringLiteral(") contiene il carattere \"&\" o \"=\", che il servizio non accetta."),
                   kl::vbCritical, QStringLiteral("Richiesta non inviata"));
        return false;
    }
    const QString testoQuery = ComponiQuery(campi);
    QString url;
    QString corpo;
    if (destinazione.tipo == TipoServizio::Ponte) {
        g_ParametriServizio = destinazione.urlServizio + u'?' + testoQuery;
        url = destinazione.urlPonte;
        corpo = g_ParametriServizio;
    } else {
        url = ConPrefissoHost(destinazione.urlServizio, opzioni.prefissoHost);
        corpo = opzioni.interrogativoInTesta ? u'?' + testoQuery : testoQuery;
    }
    QString intestazioni = IntestazioniRichiesta();
    if (!opzioni.credenziali.isEmpty()) intestazioni += IntestazioneCredenziali(opzioni.credenziali);
    kl::HttpTransfer& inet = finestra.trasferimento();
    inet.Execute(url, QStringLiteral("POST"), kl::windows1252::encode(corpo), intestazioni);
    inet.waitWhileExecuting();
    return true;
}
