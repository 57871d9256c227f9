#include "FinalReportSendFixture.h"

#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "core/cFileINI.h"
#include "services/ServiceGlobals.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/RunMode.h"
#include "receipts/ReceiptsLink.h"
#include "transmission/FinalReportFile.h"
#include "transmission/TransmissionGlobals.h"

#include <QDir>

using kl::test::ScriptedReply;

const QString FinalReportSendFixture::kUpload = QStringLiteral("/cgi-bin/fp/upload/allegati_fp_upload");

FinalReportSendFixture::FinalReportSendFixture() { program.servicesAt(services.baseUrl()); }

FinalReportSendFixture::~FinalReportSendFixture() {
    g_cFileINI = cFileINI();
    g_HostServizi.clear();
    g_TipoInvioRend.clear();
    g_RendicontoTrasmesso = false;
    g_ConsuntivoTrasmesso = false;
    g_ConsentiStampaDefinitiva = false;
    g_ConsentiInvioConsuntivo = false;
    g_ConsentiInvioDati = false;
    kl::setRawCommandLine(QString());
}

void FinalReportSendFixture::prepara() {
    dossier.addFinalReport().set("NumVerbale", 17).set("Esito", "P");
    dossier.addAuditor();
    apriR1();
    ChiudiDbVX7310();
    usaServiziDiProva(program.iniPath(), services.baseUrl());
    kl::IniFile(program.iniPath()).write("CONNESSIONE", "HOSTUPLOAD", services.baseUrl() + "/");
    services.script(percorso("VERSIONE"), ScriptedReply::text("2.5.31#2.5.31#"));
    services.script(percorso("CTRLCAMBIOCODICE"), ScriptedReply::text("OK"));
    services.script(percorso("DATASISTEMA"), ScriptedReply::text(rispostaStato("40").toLatin1()));
    services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                    ScriptedReply::text("RISPOSTA: OK;12345678901"));
    services.script(percorso("REGISTRATRASMISSIONE"), ScriptedReply::text("Scrittura effettuata"));
    services.script(kUpload, ScriptedReply::text("Trasmissione completata con successo"));
    g_ConsentiStampaDefinitiva = true;
    g_ConsentiInvioConsuntivo = true;
    g_ConsentiInvioDati = true;
    g_RendicontoTrasmesso = false;
    g_ConsuntivoTrasmesso = false;
}

QString FinalReportSendFixture::rispostaStato(const QString& stato) {
    return QStringLiteral("#A#,#417#,#02/03/2026#,#2009/1234#,#") + stato + QStringLiteral("#\r\n");
}

QString FinalReportSendFixture::percorso(const QString& chiave) const {
    return QUrl(program.setting("CONNESSIONE", chiave)).path();
}

QList<kl::test::ReceivedRequest> FinalReportSendFixture::richiesteA(const QString& percorsoServizio) const {
    QList<kl::test::ReceivedRequest> r;
    for (const auto& req : services.requests())
        if (req.servicePath == percorsoServizio.toLatin1() || req.path == percorsoServizio.toLatin1()) r << req;
    return r;
}

QStringList FinalReportSendFixture::registrazioni() const {
    QStringList r;
    for (const auto& req : richiesteA(percorso("REGISTRATRASMISSIONE")))
        r << req.value("v_TipoTX") + u'|' + req.value("v_stato_avanzamento") + u'|' + req.value("v_NomeFileTX");
    return r;
}

QStringList FinalReportSendFixture::righeVX7310(const QString& select) const {
    const auto vx = program.openReceipts();
    return rowsOf(*vx, select);
}

QString FinalReportSendFixture::nomeR1(int stato) const { return ComponiNomeFileR1(quint8(stato), g_NumInstall); }

QString FinalReportSendFixture::inTrasmissioni(const QString& nome) const {
    return QDir(program.folder()).filePath(QStringLiteral("Trasmissioni/") + nome);
}
