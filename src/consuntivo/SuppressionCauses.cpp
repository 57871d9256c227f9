#include "consuntivo/SuppressionCauses.h"

#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

QStringList VociCausaliSoppressione() {
    QStringList voci{QString()};
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT CodCausale, Descrizione FROM CausaleSoppressione WHERE "
                                      "CodCausale IN (108, 110, 113) ORDER BY CodCausale"));
    for (; !rs->eof(); rs->moveNext())
        voci << kl::CStr(rs->field(0)) + QStringLiteral("   ") + kl::CStr(kl::Nz(rs->field(1)));
    return voci;
}

QString MotivoNonRendicontabile(qint32 IdAttivita) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT CausaleSoppressione.Descrizione AS DescrCausale, StatoAvanzamento.Descrizione AS "
                       "DescrStato FROM (Corsi LEFT JOIN CausaleSoppressione ON CausaleSoppressione.CodCausale = "
                       "Corsi.CausaleSoppressione) LEFT JOIN StatoAvanzamento ON StatoAvanzamento.Stato = "
                       "Corsi.StatoAvanzamento WHERE Corsi.IdAttivita = ") +
        QString::number(IdAttivita));
    if (rs->eof()) return QString();
    const kl::Variant causale = rs->field(0);
    if (!causale.isNull()) return QStringLiteral("CAUSALE SOPPRESSIONE: ") + kl::CStr(causale);
    const kl::Variant stato = rs->field(1);
    if (!stato.isNull()) return QStringLiteral("STATO AVANZAMENTO: ") + kl::CStr(stato);
    return QString();
}

QString DescrizioneCausaleSoppressione(const QString& codice) {
    bool numero = false;
    const int codiceNumerico = codice.trimmed().toInt(&numero);
    if (!numero) return QString();
    const auto rs = snapshotLocale(QStringLiteral("SELECT Descrizione FROM CausaleSoppressione WHERE CodCausale = ") +
                                   QString::number(codiceNumerico));
    return rs->eof() ? QString() : kl::CStr(kl::Nz(rs->field(0)));
}
