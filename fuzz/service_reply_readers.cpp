// The replies of the region's services as their callers read them, each
// reached through its real call on the sample dossier's program folder,
// with the services played on 127.0.0.1: the version check (menu and
// transmission), the operator-code check, the system date (its year and the
// dossier's state), the unlock requests' read and write, the gate's read of
// the request to cancel, the hired trainees, and the report number (a
// system-date reply, then the number's reply). The first byte
// chooses the call; the rest holds the replies, parted by the byte 0x01 in
// the order the call asks for them. Every call ends with its result or its
// message, never with an error that is not the program's own.

#include "FuzzDossier.h"
#include "FuzzSupport.h"

#include "core/Globals.h"
#include "core/ReplyFields.h"
#include "core/cFileINI.h"
#include "platform/ini/IniFile.h"
#include "platform/net/HttpTransfer.h"
#include "rendiconto/recognition/ReportNumberRequest.h"
#include "services/OperatorCodeCheck.h"
#include "services/ServiceGlobals.h"
#include "services/GateUnlockRequests.h"
#include "services/HiredTrainees.h"
#include "services/ServiceProtocol.h"
#include "services/SystemDate.h"
#include "services/UnlockServices.h"
#include "services/VersionCheck.h"
#include "support/ServiceStandIn.h"

#include <QDir>
#include <QUrl>

namespace {

using kl::test::ScriptedReply;

// The report-data window, which the report number needs; any other call
// sees only its transfer and state. Its login gives an address.
class FinestraServiziMuta : public FinestraNumeroVerbale {
public:
    FinestraServiziMuta() {
        QObject::connect(&inet_, &kl::HttpTransfer::StateChanged, &inet_,
                         [this](int stato) { GestisciStatoTrasferimento(stato, inet_, statoTrasferimento()); });
    }
    kl::HttpTransfer& trasferimento() override { return inet_; }
    StatoTrasferimento statoTrasferimento() override { return {risposta_, esito_, codice_, concluso_}; }
    QString numeroVerbale() const override { return numero_; }
    void impostaNumeroVerbale(const QString& numero) override { numero_ = numero; }
    void impostaDataSistemaCentrale(const QDate&) override {}
    void mostraAccessoServizi() override { g_Email = QStringLiteral("ufficio@ente.example"); }
    void richiestaInCorso(bool) override {}
    void richiestaConclusa() override {}

private:
    kl::HttpTransfer inet_;
    QString risposta_;
    bool esito_ = false;
    qint32 codice_ = 0;
    bool concluso_ = false;
    QString numero_;
};

kl::test::ServiceStandIn& servizi() {
    static kl::test::ServiceStandIn s;
    return s;
}

// The path of a service's URL in the settings.
QString percorso(const QString& chiave) {
    const QString ini = QDir(fuzz::cartellaProgramma()).filePath(QStringLiteral("KL5500.ini"));
    return QUrl(kl::IniFile(ini).read(QStringLiteral("CONNESSIONE"), chiave, QString())).path();
}

struct Chiamata {
    QStringList servizi;  // the settings' keys of the services, in the order of their replies
    bool (*chiama)(FinestraServiziMuta&);
};

const Chiamata kChiamate[] = {
    {{"VERSIONE"}, [](FinestraServiziMuta& f) { return ControllaVersioneApplicativo(f); }},
    {{"VERSIONE"}, [](FinestraServiziMuta& f) { return ControllaVersioneApplicativo(f, ScopoVersione::Trasmissione); }},
    {{"CTRLCAMBIOCODICE"}, [](FinestraServiziMuta& f) { return ControllaCambioCodiceOperatore(f); }},
    {{"DATASISTEMA"}, [](FinestraServiziMuta& f) { return !ScaricaDataSistema(f, g_AnnGest, g_NumPratica).isEmpty(); }},
    {{"DATASISTEMA"}, [](FinestraServiziMuta& f) { return LeggiStatoAvanzamentoPratica(f) != 0; }},
    {{"SBLOCCOR1LEGGI"},
     [](FinestraServiziMuta& f) {
         RecordSbloccoCentrale record;
         return LeggiRecordCentrale(f, record);
     }},
    {{"SBLOCCOR1SCRIVI"},
     [](FinestraServiziMuta& f) {
         return ScriviRecordCentrale(f, QStringLiteral("INSERT"), QString(), QStringLiteral("RE"), QStringLiteral("1"),
                                     QStringLiteral("Motivo"));
     }},
    {{"DATASISTEMA", "NUMVERBALE"},
     [](FinestraServiziMuta& f) {
         RichiestaNumeroVerbale(f);
         // A number shown is one NumVerbale holds, in plain digits.
         const QString numero = f.numeroVerbale();
         const CampoLetto<qint64> letto = InteroDiRisposta(numero, 1, kMassimoLong);
         if (!numero.isEmpty() && (!letto || QString::number(*letto) != numero))
             fuzz::invariantBroken("a report number NumVerbale cannot hold");
         return !numero.isEmpty();
     }},
    {{"SBLOCCOR1LEGGI"},
     [](FinestraServiziMuta& f) {
         // A request the gate offers to cancel has a whole request date.
         RecordSbloccoCentrale record;
         const QString richiesta = VerificaRichiestaSblocco(f, record);
         if (richiesta.startsWith(QStringLiteral("Richiesta di sblocco")) && !DataDiRisposta(record.DataRichiesta))
             fuzz::invariantBroken("a request to cancel without a whole date");
         return !richiesta.isEmpty();
     }},
    {{"DATIASSUNZIONI"},
     [](FinestraServiziMuta& f) {
         // A number of hired trainees is a count RiconVA holds, in digits.
         const ScaricoAssunzioni esito = ScaricaNumeroAssunzioni(f, 1001);
         const CampoLetto<qint64> letto = ConteggioDiRisposta(esito.numero, kMassimoInteger);
         if (esito.esito == EsitoAssunzioni::Aggiornato && (!letto || QString::number(*letto) != esito.numero))
             fuzz::invariantBroken("hired trainees RiconVA cannot hold");
         return esito.esito == EsitoAssunzioni::Aggiornato;
     }},
};

}  // namespace

// The program folder laid out before the first input, out of its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::apriPratica(fuzz::Ricevute::Condivise, servizi().baseUrl());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Chiamata& c = kChiamate[data[0] % std::size(kChiamate)];
    fuzz::apriPratica(fuzz::Ricevute::Condivise, servizi().baseUrl());
    const QString ini = QDir(fuzz::cartellaProgramma()).filePath(QStringLiteral("KL5500.ini"));
    g_cFileINI.setNomeFile(ini);
    g_HostServizi = servizi().baseUrl();
    g_PrefissoUrlHost.clear();
    g_UrlServizio.clear();
    g_ServizioCorrente.clear();
    g_ParametriServizio.clear();
    g_Email.clear();
    servizi().rescript(percorso(QStringLiteral("BRINA")), ScriptedReply::text("RISPOSTA: OK;12345678901"));
    const QList<QByteArray> risposte = fuzz::parti(fuzz::bytesOf(data + 1, size - 1), int(c.servizi.size()));
    for (qsizetype k = 0; k < c.servizi.size(); ++k)
        servizi().rescript(percorso(c.servizi[k]), ScriptedReply::text(risposte[k]));
    servizi().clearRequests();
    fuzz::verificaCaricamento([&] {
        FinestraServiziMuta finestra;
        return c.chiama(finestra);
    });
    return 0;
}
