#include "DpsFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "core/ProgramVersion.h"
#include "core/ReceiptsConnection.h"
#include "platform/ui/RunMode.h"
#include "receipts/ReceiptsLink.h"
#include "transmission/TransmissionGlobals.h"

#include <QDir>
#include <QFile>

DpsFixture::DpsFixture() { impostaVersioneProgramma({2, 5, 31}); }

DpsFixture::~DpsFixture() {
    ChiudiDbVX7310();
    resetVersioneProgramma();
    g_ModoEsecuzione.clear();
    g_Email.clear();
    g_Valuta.clear();
    g_DataDichiarazione.clear();
    g_TestoTrasmissione.clear();
    g_NumInstall.clear();
    g_RegimeContabile.clear();
    g_ProgressivoInvioDPS.clear();
}

void DpsFixture::apri() {
    build();
    g_PathApp = program.folder() + QStringLiteral("/");
    g_Email = QStringLiteral("ente@example.it");
    g_DataDichiarazione = QStringLiteral("15/04/2009");
    ChiudiConnessioneVX7310();
    ApriDbVX7310();
}

void DpsFixture::senzaGiustificativi() {
    for (const char* tabella : {"GiustifCorsi", "GiustifSede", "ElencoGiustif"})
        g_dbVX7310->execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabella), kl::FailOnError);
}

QByteArray DpsFixture::fileBytes(const QString& nome) const {
    QFile f(QDir(program.folder()).filePath(nome));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
}

int DpsFixture::numTrasm(const QString& quadrimestre, const QString& numPratica) {
    const QStringList r =
        rows(QStringLiteral("SELECT NumTrasm FROM Trasmessi WHERE NumPratica = '") + numPratica +
             QStringLiteral("' AND AnnoSolare = '2009' AND Quadrimestre = '") + quadrimestre + QStringLiteral("'"));
    return r.isEmpty() ? -1 : r.front().toInt();
}
