// The sample's stand-in of the services (tools/sample-services) answers at
// every service address of the installation's settings: a request to each,
// through the bridge as the program posts most of them, gets a reply of the
// stand-in rather than its page of an address it does not know.

#include "ProgramCopy.h"
#include "SampleServicesProcess.h"

#include "platform/base/TextFile.h"
#include "platform/ini/IniFile.h"
#include "support/ServiceStandInHttplib.h"

#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using kl::test::ProgramCopy;
using kl::test::SampleServices;

// The keys of section [CONNESSIONE] of the settings file whose value is an
// address ("http://..." or "https://...").
QStringList serviceKeys(const QString& iniPath) {
    QStringList keys;
    bool inSection = false;
    for (const QString& line : kl::textfile::readLines(iniPath)) {
        const QString text = line.trimmed();
        if (text.startsWith(u'[')) {
            inSection = text.compare(QLatin1String("[CONNESSIONE]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = text.indexOf(u'=');
        if (!inSection || equals <= 0 || text.startsWith(u';')) continue;
        const QString value = text.mid(equals + 1).trimmed();
        if (value.startsWith(QLatin1String("http://")) || value.startsWith(QLatin1String("https://")))
            keys << text.left(equals).trimmed();
    }
    return keys;
}

TEST(SampleServicesRoutes, EveryServiceAddressOfTheInstallationsSettingsIsAnswered) {
    ProgramCopy copy;
    SampleServices services(copy.folder());
    ASSERT_FALSE(services.baseUrl().isEmpty()) << "the sample's stand-in did not start";
    const QStringList keys = serviceKeys(QStringLiteral(KL_RESOURCES_DIR "/KL5500.ini"));
    ASSERT_TRUE(keys.contains(QStringLiteral("SERVIZIOPONTE")));
    // The copy's settings, which name the stand-in while it runs.
    const kl::IniFile settings(QDir(copy.folder()).filePath(QStringLiteral("KL5500.ini")));
    const auto address = [&settings](const QString& key) {
        return settings.read(QStringLiteral("CONNESSIONE"), key, QString()).trimmed();
    };
    const QUrl bridge(address(QStringLiteral("SERVIZIOPONTE")));
    httplib::Client client(services.baseUrl().toStdString());
    for (const QString& key : keys) {
        if (key == QLatin1String("SERVIZIOPONTE")) continue;  // every request below goes by it
        SCOPED_TRACE(key.toStdString());
        QString url = address(key);
        ASSERT_TRUE(url.startsWith(services.baseUrl())) << url.toStdString();
        // The upload host is a host: the program posts to its one path.
        if (QUrl(url).path().isEmpty()) url += QStringLiteral("/cgi-bin/fp/upload/allegati_fp_upload");
        const auto reply =
            client.Post(bridge.path().toStdString(), (url + u'?').toStdString(), "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200) << reply->body;
        EXPECT_FALSE(QByteArray::fromStdString(reply->body).trimmed().startsWith('<')) << reply->body;
    }
}

}  // namespace
