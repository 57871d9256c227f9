#include "consuntivo/Sez1Withdrawal.h"

#include "consuntivo/Sez1FinalTables.h"

#include "core/ClientCompanyPredicates.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

void SalvaRitiroCorso(kl::Recordset& rs, const RitiroCorso& ritiro) {
    if (ritiro.causale) {
        rs.setField("CausaleSoppressione", kl::Variant(ritiro.causale->left(3).trimmed()));
        rs.setField("DataSoppressione", ritiro.dataSoppressione);
    }
    for (const QString& campo : ritiro.campiDichiarati) rs.setField(campo, kl::Variant::null());
    rs.setField("Rendicontato", kl::Variant(QStringLiteral("N")));
    rs.setField("RendicontoTrasmesso", kl::Variant(false));
    if (AttivitaGestisceCommittenti(static_cast<quint8>(kl::CInt(rs.field("CodDiret"))), kl::CInt(rs.field("AnnGest")),
                                    g_IdAttivita)) {
        rs.setField("CommittentiGestiti", kl::Variant(QStringLiteral("S")));
        rs.setField("CommittentiGestitiRicon", kl::Variant(QStringLiteral("S")));
        SvuotaCommittentiRitirata(g_IdAttivita);
    }
    rs.update();
}
