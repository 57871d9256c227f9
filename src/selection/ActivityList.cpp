#include "selection/ActivityList.h"

#include "core/DossierKey.h"
#include "core/FieldProcedures.h"
#include "core/LocalReads.h"
#include "core/TextProcedures.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

namespace activity_list {

// Some course ('C') names the activity in the column.
bool haCorsiCollegati(qint32 IdAttivita, const QString& colonna) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE TipoAttivita = 'C' AND %1 = %2")
                          .arg(colonna)
                          .arg(IdAttivita)) > 0;
}

}  // namespace activity_list

std::vector<VoceElencoAttivita> ElencoAttivitaDichiarazione() {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT IdAttivita, TipoAttivita, ProgrAttivita, AnnoInizio, ProgrAccorp, DenCorso "
                       "FROM Corsi WHERE ") +
        condizionePraticaCorrente() + QStringLiteral(" ORDER BY ProgrAttivita, AnnoInizio, ProgrAccorp"));
    std::vector<VoceElencoAttivita> voci;
    for (; !rs->eof(); rs->moveNext()) {
        const qint32 id = kl::CLng(rs->field(QStringLiteral("IdAttivita")));
        const QString tipo = CampoInStringa(rs->field(QStringLiteral("TipoAttivita")), QStringLiteral("str"));
        if (tipo == QLatin1String("P") && !activity_list::haCorsiCollegati(id, QStringLiteral("IdCorsoPrincipale")))
            continue;
        if (tipo == QLatin1String("M") && !activity_list::haCorsiCollegati(id, QStringLiteral("IdMacroCorso")))
            continue;
        const QString separatore = QStringLiteral(" - ");
        voci.push_back(
            {id, CampoInStringa(rs->field(QStringLiteral("ProgrAttivita")), QStringLiteral("str")).trimmed() +
                     separatore + CampoInStringa(rs->field(QStringLiteral("AnnoInizio")), QStringLiteral("str")) +
                     separatore +
                     CampoInStringa(rs->field(QStringLiteral("ProgrAccorp")), QStringLiteral("str")).trimmed() +
                     separatore + tipo + separatore +
                     CampoInStringa(rs->field(QStringLiteral("DenCorso")), QStringLiteral("str"))});
    }
    rs->close();
    return voci;
}

std::optional<qint16> ParteAccorpamento(const QString& riga) {
    try {
        return kl::CInt(kl::Variant(EstraiElementoSplit(riga, QStringLiteral(" - "), 2)));
    } catch (const kl::AppError&) {
        return std::nullopt;
    }
}
