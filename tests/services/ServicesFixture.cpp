#include "ServicesFixture.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "support/fixtures/DatabaseListing.h"

ServicesFixture::ServicesFixture() { g_ModoEsecuzione.clear(); }

ServicesFixture::~ServicesFixture() { g_ModoEsecuzione.clear(); }

QString ServicesFixture::download(const QString& name, const QList<QStringList>& records) const {
    QStringList lines;
    for (const QStringList& r : records) lines << rigaRecord(r);
    return downloadRaw(name, lines);
}

QString ServicesFixture::downloadRaw(const QString& name, const QStringList& lines) const {
    return folder.writeText(name, lines.isEmpty() ? QString() : lines.join(QChar('\n')) + QChar('\n'));
}

QString ServicesFixture::picture() { return kl::test::databasePicture(*g_dbKL5500); }
