#include "DownloadFixture.h"

#include "core/Globals.h"
#include "core/cFileINI.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/SettingsStore.h"
#include "services/ServiceGlobals.h"

#include <QDesktopServices>
#include <QDir>

FinestraScaricoDiProva::FinestraScaricoDiProva() {
    QObject::connect(&inet, &kl::HttpTransfer::StateChanged, &inet,
                     [this](int stato) { GestisciStatoTrasferimento(stato, inet, statoTrasferimento()); });
}

PagineAperte::PagineAperte() { QDesktopServices::setUrlHandler("file", this, "open"); }

PagineAperte::~PagineAperte() { QDesktopServices::unsetUrlHandler("file"); }

DownloadFixture::DownloadFixture() {
    program.servicesAt(services.baseUrl());
    build();
    g_cFileINI.setNomeFile(program.iniPath());
    g_HostServizi = services.baseUrl();
    g_PrefissoUrlHost.clear();
    g_UrlServizio.clear();
    g_ServizioCorrente.clear();
    g_ParametriServizio.clear();
    g_Email.clear();
    g_PasswordServizi.clear();
    kl::setSettingsFolder(impostazioni.path());
    services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                    kl::test::ScriptedReply::text("RISPOSTA: OK;12345678901"));
}

DownloadFixture::~DownloadFixture() {
    kl::setSettingsFolder(QString());
    g_cFileINI = cFileINI();
    g_HostServizi.clear();
    g_Email.clear();
    g_PasswordServizi.clear();
    g_FormChiamante.clear();
    g_SceltaScarico.clear();
}

QString DownloadFixture::percorso(const QString& chiave) const {
    return QUrl(program.setting("CONNESSIONE", chiave)).path();
}

void DownloadFixture::imposta(const QString& sezione, const QString& chiave, const QString& valore) {
    kl::IniFile(program.iniPath()).write(sezione, chiave, valore);
}

QStringList DownloadFixture::fileScaricati() const {
    QStringList nomi;
    for (const QString& n : QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString l = n.toLower();
        const bool scaricato = l.endsWith(".txt") || l.endsWith(".tab") || l.endsWith(".tx1") || l.endsWith(".html") ||
                               l.startsWith("scarico-");
        if (!scaricato) continue;
        nomi << n;
    }
    nomi.sort(Qt::CaseInsensitive);
    return nomi;
}

QList<kl::test::ReceivedRequest> DownloadFixture::richieste(const QString& chiave) const {
    QList<kl::test::ReceivedRequest> trovate;
    for (const kl::test::ReceivedRequest& r : services.requests())
        if (r.servicePath == percorso(chiave).toLatin1()) trovate << r;
    return trovate;
}

QByteArray contenitoreConTesta(const QList<kl::test::ContainerFile>& file) {
    const QByteArray contenitore = kl::test::replyContainer(file);
    return QByteArray::number(contenitore.size()) + "#\r\n" + contenitore;
}
