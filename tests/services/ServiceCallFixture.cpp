#include "ServiceCallFixture.h"

#include "core/Globals.h"
#include "core/cFileINI.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/RunMode.h"
#include "services/ServiceGlobals.h"

#include <QDesktopServices>

FinestraDiProva::FinestraDiProva() {
    QObject::connect(&inet, &kl::HttpTransfer::StateChanged, &inet,
                     [this](int stato) { GestisciStatoTrasferimento(stato, inet, statoTrasferimento()); });
}

AperturaDesktop::AperturaDesktop() { QDesktopServices::setUrlHandler("file", this, "open"); }

AperturaDesktop::~AperturaDesktop() { QDesktopServices::unsetUrlHandler("file"); }

ServiceCallFixture::ServiceCallFixture() { program.servicesAt(services.baseUrl()); }

void usaServiziDiProva(const QString& iniPath, const QString& baseUrl) {
    g_cFileINI.setNomeFile(iniPath);
    g_HostServizi = baseUrl;
    g_PrefissoUrlHost.clear();
    g_UrlServizio.clear();
    g_ServizioCorrente.clear();
    g_ParametriServizio.clear();
}

void ServiceCallFixture::costruisci() {
    build();
    usaServiziDiProva(program.iniPath(), services.baseUrl());
}

ServiceCallFixture::~ServiceCallFixture() {
    g_cFileINI = cFileINI();
    g_HostServizi.clear();
    g_ModoEsecuzione.clear();
}

QString ServiceCallFixture::percorso(const QString& chiave) const {
    return QUrl(program.setting("CONNESSIONE", chiave)).path();
}

void ServiceCallFixture::imposta(const QString& sezione, const QString& chiave, const QString& valore) {
    kl::IniFile(program.iniPath()).write(sezione, chiave, valore);
}

#include "moc_ServiceCallFixture.cpp"
