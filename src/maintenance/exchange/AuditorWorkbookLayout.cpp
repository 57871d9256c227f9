#include "maintenance/exchange/AuditorWorkbookLayout.h"

#include "core/DossierFileName.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/SqlLiterals.h"
#include "platform/db/Recordset.h"

namespace {

QString testo(const kl::Recordset& quota, const char* campo) {
    return CampoInStringa(quota.field(QString::fromLatin1(campo)), QStringLiteral("str"));
}

}  // namespace

QString NomeFileQuoteParte(const QString& estensione) {
    return QStringLiteral("Export") + SostituisciBarre(g_NumPratica) + estensione;
}

QString PercorsoModelloRevisori() { return kl::inProgramFolder(QStringLiteral("RiservatoAiRevisori.xls")); }

QString SqlQuoteParteRevisori(const QString& numPratica) {
    return QStringLiteral("SELECT * FROM QryRiepilogo WHERE NumPratica = ") + sqlTesto(numPratica) +
           QStringLiteral(" AND DataQuietanza IS NOT NULL ORDER BY Descr, Data, NumFattura, Riferimento");
}

QString CodiceOperatoreQuotaParte(const kl::Recordset& quota) {
    return testo(quota, "GrupOpe") + testo(quota, "Operatore");
}

QString AttivitaQuotaParte(const kl::Recordset& quota) {
    return testo(quota, "ProgrAttivita") + QLatin1Char('-') + testo(quota, "ProgrAccorp");
}

QString ChiaveQuotaParte(const kl::Recordset& quota) {
    return testo(quota, "ProgrGiustificativo") + QLatin1Char('-') + testo(quota, "CodVoceSpesa") +
           testo(quota, "CodSottoVoceSpesa");
}
