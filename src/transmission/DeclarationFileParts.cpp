#include "transmission/DeclarationFileParts.h"

#include "core/DatabaseHandles.h"
#include "core/DossierFileName.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/PeriodRegisters.h"
#include "core/ProgramVersion.h"
#include "core/SqlLiterals.h"
#include "platform/base/Clock.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "transmission/RecordFields.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

namespace declaration_file_detail {

QString testoPeriodo(quint8 quadrimestre) {
    return quadrimestre == 99 ? QStringLiteral("C") : QString::number(quadrimestre);
}

QString chiaveOperatore() {
    return QStringLiteral(" WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) + QStringLiteral(" AND Operatore = ") +
           QString::number(g_Operatore);
}

QString numeroInstallazione() {
    const auto rs = snapshotLocale(QStringLiteral("SELECT NumInstall FROM Installazione") + chiaveOperatore());
    QString numero = rs->eof() ? QString() : CampoRecordInTesto(rs->field(u"NumInstall")).trimmed();
    rs->close();
    while (numero.size() < 4) numero.prepend(u'0');
    return numero;
}

QString versionePunti() { return testoVersione(versioneProgramma(), u'.'); }

}  // namespace declaration_file_detail

using namespace declaration_file_detail;

QString ComponiNomeFileDPS(int AnnoSolare, quint8 Quadrimestre, const QString& NumPratica) {
    g_NumInstall = numeroInstallazione();
    ContaTrasmissionePeriodo(AnnoSolare, Quadrimestre, NumPratica);
    g_ProgressivoInvioDPS = QStringLiteral("1");
    return QStringLiteral("KL5500_DPS_") + testoVersione(versioneProgramma(), u'-') + u'_' +
           QString::number(AnnoSolare) + u'-' + testoPeriodo(Quadrimestre) + u'_' + SostituisciBarre(NumPratica) +
           u'.' + g_GrupOpe + QString::number(g_Operatore);
}

QString DataDichiarazioneDPS() {
    const QString data = g_DataDichiarazione.isEmpty() ? LeggiDataStampa() : g_DataDichiarazione;
    return FormattaDataAAAAMMGG(data);
}

void ScriviTestataDPS(int AnnoSolare, quint8 Quadrimestre, const QString& NumPratica, const QString& TipoRecord) {
    ScriviRecordTrasmissione({TipoRecord, QStringLiteral("VMT_ALLEGATO_KL5500_DPS"), QString::number(AnnoSolare),
                              QString::number(Quadrimestre), NumPratica,
                              kl::clock().today().toString(QStringLiteral("yyyyMMdd")), g_ProgressivoInvioDPS,
                              DataDichiarazioneDPS(), versionePunti(), g_NumInstall},
                             true);
}

void ScriviRecordOperatoreDPS(int AnnoSolare, quint8 Quadrimestre, const QString& /*NumPratica*/) {
    const QString dataDichiarazione = DataDichiarazioneDPS();
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT GrupOpe, Operatore, Denominazione FROM Operatore") + chiaveOperatore());
    if (!rs->eof())
        ScriviRecordTrasmissione({QStringLiteral("A"), CampoRecordInTesto(rs->field(u"GrupOpe")),
                                  CampoRecordInTesto(rs->field(u"Operatore")),
                                  CampoRecordInTesto(rs->field(u"Denominazione")),
                                  g_Valuta == QStringLiteral("LIRE") ? QStringLiteral("*L") : QStringLiteral("E"),
                                  g_Email, QString::number(AnnoSolare), QString::number(Quadrimestre),
                                  dataDichiarazione, g_ProgressivoInvioDPS, g_NumPratica, g_NumInstall},
                                 true);
    rs->close();
}

void ScriviChiusuraDPS() { ScriviRigaTrasmissione(QStringLiteral("#Z#,#EOF#")); }
