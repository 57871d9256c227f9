#include "consuntivo/ReportableTrainees.h"

#include "core/FieldProcedures.h"
#include "platform/base/VbConvert.h"

std::optional<RifiutoAllieviRendicontabili> ControllaAllieviRendicontabili(const QString& rendicontabili,
                                                                           const QString& riconosciuti,
                                                                           qint16 previsti) {
    const QString verifica = QStringLiteral("Verifica Dati");
    if (rendicontabili.isEmpty() || rendicontabili == QLatin1String("0"))
        return RifiutoAllieviRendicontabili{QStringLiteral("Occorre indicare il numero di allievi rendicontabili"),
                                            verifica};
    const auto intero = [](const QString& testo) { return kl::CInt(kl::Variant(CampoInNumero(kl::Variant(testo)))); };
    const qint16 nRendicontabili = intero(rendicontabili);
    const qint16 nRiconosciuti = intero(riconosciuti);
    if (nRiconosciuti < previsti && nRendicontabili != nRiconosciuti)
        return RifiutoAllieviRendicontabili{QStringLiteral("Il numero di allievi Riconosciuti (") + riconosciuti +
                                                QStringLiteral(") è inferiore al numero di allievi a preventivo (") +
                                                QString::number(previsti) +
                                                QStringLiteral("), \r\nin questo caso il numero di allievi "
                                                               "rendicontabili deve coincidere con il "
                                                               "numero di allievi riconosciuti."),
                                            QStringLiteral("Numero Allievi rendicontabili incoerente.")};
    if (nRiconosciuti >= previsti && nRendicontabili < nRiconosciuti)
        return RifiutoAllieviRendicontabili{QStringLiteral("Il numero di allievi rendicontabili non puo' essere "
                                                           "inferiore al numero totale di allievi riconosciuti."),
                                            verifica};
    return std::nullopt;
}
