#include "transmission/CheckListRecords.h"

#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "transmission/RecordFields.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

#include <memory>

namespace check_list_records_detail {

const QString kNessunaOperazione = QStringLiteral("(");

void scriviVoce(const kl::Recordset& rs) {
    const auto campo = [&](const char16_t* colonna) { return NumeroRecord(rs.field(QStringView(colonna))); };
    ScriviRecordR1({QStringLiteral("X"),
                    g_GrupOpe,
                    QString::number(g_Operatore),
                    g_AnnGest,
                    g_NumPratica,
                    QStringLiteral("60"),
                    campo(u"IdOperazione"),
                    campo(u"Periodo"),
                    campo(u"CodItem"),
                    CampoRecordInTesto(rs.field(u"DescControllo")).left(200),
                    campo(u"NumSequenzaItem"),
                    campo(u"IdIndice"),
                    campo(u"CodIndice"),
                    campo(u"IdIndicatore"),
                    campo(u"CodIndicatore"),
                    campo(u"NumCheckList"),
                    campo(u"CodTipoCheckList"),
                    campo(u"FlagLuogoControllo"),
                    DataRecord(rs.field(u"DataCreazione")),
                    campo(u"Id_Convenzione"),
                    campo(u"Verifica"),
                    campo(u"Esito"),
                    campo(u"Motivazione"),
                    campo(u"Raccomandazioni"),
                    campo(u"FlagStampata"),
                    DataRecord(rs.field(u"DataStampa")),
                    g_NumInstall},
                   false);
}

}  // namespace check_list_records_detail

using namespace check_list_records_detail;

QString ElencoOperazioniPratica(const QString& NumPratica) {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT DISTINCT IdOperazione FROM Corsi WHERE NumPratica = ") +
                       sqlTesto(NumPratica) + QStringLiteral(" AND IdOperazione <> 0 AND TipoAttivita IN ") +
                       g_TipoAttRendiconto + QStringLiteral(" AND ModuloApprendistato = 'N' ORDER BY IdOperazione"));
    QString elenco = kNessunaOperazione;
    for (; !rs->eof(); rs->moveNext()) elenco += CampoRecordInTesto(rs->field(u"IdOperazione")) + QStringLiteral(", ");
    rs->close();
    if (elenco != kNessunaOperazione) elenco = elenco.left(elenco.size() - 2) + QStringLiteral(")");
    return elenco;
}

bool ScriviRecordCheckListR1() {
    kl::DebugRetry ripresa;
    ripresa.withoutBox().onError([](const kl::AppError& e) { kl::MsgBox(e.numberAndDescription()); });
    QString elenco;
    if (!ripresa.run([&] { elenco = ElencoOperazioniPratica(g_NumPratica); })) return false;
    // No operation: no check list to send.
    if (elenco == kNessunaOperazione) return true;
    std::unique_ptr<kl::Recordset> rs;
    if (!ripresa.run([&] {
            rs = snapshotLocale(QStringLiteral("SELECT * FROM OperazioneCheckList WHERE IdOperazione IN ") + elenco +
                                QStringLiteral(" ORDER BY IdOperazione, NumSequenzaItem"));
        }))
        return false;
    for (; !rs->eof(); rs->moveNext())
        if (!ripresa.run([&] { scriviVoce(*rs); })) return false;
    rs->close();
    return true;
}
