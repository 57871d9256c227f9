#include "menu/AssistanceRequest.h"

#include "core/Globals.h"
#include "menu/AssistanceMail.h"
#include "core/ProgramFolder.h"
#include "platform/base/Clock.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/Zip.h"

#include <QStringList>
#include <QUrl>

QString g_FileZipAssistenza;
QString g_ParametriAssistenza;

namespace assistance_request {

QString leggiIni(const QString& sezione, const QString& chiave) {
    return kl::IniFile(kl::inProgramFolder(QStringLiteral("KL5500.ini"))).read(sezione, chiave, QString());
}

QString codifica(const QString& valore) { return QString::fromLatin1(QUrl::toPercentEncoding(valore)); }

}  // namespace assistance_request

QString StrLF(const QString& valore, int larghezza) {
    QString testo = valore;
    while (testo.size() < larghezza) testo.prepend(u'0');
    return testo;
}

QString TroncaAlNullo(QString& testo) {
    const qsizetype nul = testo.left(255).indexOf(QChar(u'\0'));
    if (nul >= 0) testo.truncate(nul);
    return testo;
}

QString NomeArchivioAssistenza(const QDate& data, const QString& grupOpe, qint32 operatore, const QString& numInstall) {
    return QStringLiteral("KL5500_") + data.toString(QStringLiteral("dd-MM-yyyy")) + u'_' + grupOpe +
           QString::number(operatore) + u'-' + StrLF(numInstall, 6) + QStringLiteral(".zip");
}

bool CreaArchivioBasiDati(const QString& numInstall, QString* errore) {
    g_FileZipAssistenza = g_PathApp + NomeArchivioAssistenza(kl::clock().today(), g_GrupOpe, g_Operatore, numInstall);
    const QString ricevute =
        assistance_request::leggiIni(QStringLiteral("DATABASE ESTERNI"), QStringLiteral("MDB_VX7310"));
    kl::clsZip zip;
    zip.ElencoDeiFile = {ricevute, g_PathApp + g_NomeMdb};
    const qsizetype separatore = g_FileZipAssistenza.lastIndexOf(u'/');
    zip.NomeDelloZIP = g_FileZipAssistenza.mid(separatore + 1);
    zip.PercorsoDiDestinazione = g_FileZipAssistenza.left(separatore);
    const bool scritto = zip.Zip();
    g_PathMdbVX7310 = assistance_request::leggiIni(QStringLiteral("DATABASE ESTERNI"), QStringLiteral("MDB_VX7310"));
    g_PathMdb = g_PathApp + g_NomeMdb;
    if (!scritto && errore) *errore = zip.lastError();
    return scritto;
}

void ComponiParametriRichiesta(const DescrizionePostazione& postazione) {
    const QList<QPair<const char*, QString>> chiavi{
        {"fr", MittenteAssistenza()},
        {"su", OggettoAssistenza()},
        {"g", g_GrupOpe},
        {"c", QString::number(g_Operatore)},
        {"d", g_DenominazioneOperatore},
        {"cp", QString()},
        {"so", postazione.sistema},
        {"h", assistance_request::leggiIni(QStringLiteral("CONNESSIONE"), QStringLiteral("EMAILASSISTENZA"))},
        {"ie", postazione.browser},
        {"mem", postazione.memoria},
        {"tel", QString()},
        {"rif", QString()},
        {"prb", QString()},
        {"ap", QStringLiteral("KL5500")},
        {"file", g_FileZipAssistenza},
    };
    QStringList parti;
    for (const auto& [chiave, valore] : chiavi)
        parti << QLatin1String(chiave) + u'=' + assistance_request::codifica(valore);
    g_ParametriAssistenza = parti.join(u'&');
}

QString IndirizzoPaginaRichiesta() {
    QString host = assistance_request::leggiIni(QStringLiteral("CONNESSIONE"), QStringLiteral("HOSTUPLOAD"));
    if (!host.contains(QLatin1String("://"))) host.prepend(QStringLiteral("https://"));
    while (host.endsWith(u'/')) host.chop(1);
    return host + QStringLiteral("/cgi-bin/fp/upload/form_allegato_bin_upload.cgi?") + g_ParametriAssistenza;
}
