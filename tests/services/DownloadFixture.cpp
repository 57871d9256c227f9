#include "DownloadFixture.h"

#include "core/Globals.h"
#include "platform/ini/SettingsStore.h"

#include <QDir>

DownloadFixture::DownloadFixture() {
    costruisci();
    g_Email.clear();
    g_PasswordServizi.clear();
    kl::setSettingsFolder(impostazioni.path());
    services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                    kl::test::ScriptedReply::text("RISPOSTA: OK;12345678901"));
}

DownloadFixture::~DownloadFixture() {
    kl::setSettingsFolder(QString());
    g_Email.clear();
    g_PasswordServizi.clear();
    g_FormChiamante.clear();
    g_SceltaScarico.clear();
}

QStringList DownloadFixture::fileScaricati() const {
    QStringList nomi;
    for (const QString& n : QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString l = n.toLower();
        if (l.endsWith(".txt") || l.endsWith(".tab") || l.endsWith(".tx1") || l.endsWith(".html") ||
            l.startsWith("scarico-"))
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
