#include "LoaderFixture.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "support/fixtures/DatabaseListing.h"

LoaderFixture::LoaderFixture() { g_ModoEsecuzione.clear(); }

LoaderFixture::~LoaderFixture() { g_ModoEsecuzione.clear(); }

QString rigaRecord(const QStringList& fields) {
    QStringList chiusi;
    for (const QString& f : fields) chiusi << QStringLiteral("#") + f + QStringLiteral("#");
    return chiusi.join(QChar(','));
}

QString LoaderFixture::download(const QString& name, const QList<QStringList>& records) const {
    QStringList lines;
    for (const QStringList& r : records) lines << rigaRecord(r);
    return downloadRaw(name, lines);
}

QString LoaderFixture::downloadRaw(const QString& name, const QStringList& lines) const {
    return folder.writeText(name, lines.isEmpty() ? QString() : lines.join(QChar('\n')) + QChar('\n'));
}

QString LoaderFixture::picture() { return kl::test::databasePicture(*g_dbKL5500); }
