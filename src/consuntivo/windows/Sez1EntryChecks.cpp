#include "consuntivo/windows/Sez1EntryChecks.h"

#include "consuntivo/windows/Sez1ConsuntivoCommands.h"
#include "core/LocalReads.h"
#include "platform/base/Variant.h"
#include "platform/base/VbConvert.h"

#include <QComboBox>
#include <QLineEdit>

using sez1_consuntivo_window::testoData;

std::optional<DatoRifiutato> ControllaCausaleSoppressione(QComboBox* causale, QLineEdit* gg, QLineEdit* mm,
                                                          QLineEdit* aa) {
    if (causale->currentText().isEmpty())
        return DatoRifiutato{QStringLiteral("Indicare la causale soppressione"), causale};
    if (!kl::IsDate(kl::Variant(testoData(gg, mm, aa))))
        return DatoRifiutato{QStringLiteral("Indicare una data di soppressione valida"), gg};
    return std::nullopt;
}

std::optional<DatoRifiutato> ControllaDataFine(const kl::Variant& fineCorso, QLineEdit* gg, QLineEdit* mm,
                                               QLineEdit* aa, const OpzioniDataFine& opzioni) {
    if ((opzioni.flagNulloComunicato && fineCorso.isNull()) || valoreVero(fineCorso)) return std::nullopt;
    const QString data = testoData(gg, mm, aa);
    if (data == QLatin1String("//")) return DatoRifiutato{QStringLiteral("Indicare la data di fine attività"), gg};
    if (!kl::IsDate(kl::Variant(data))) return DatoRifiutato{QStringLiteral("Data di fine attività non valida"), gg};
    if (aa->text().size() != 4)
        return DatoRifiutato{QStringLiteral("Indicare l'anno di fine attività nel formato AAAA"), gg};
    return std::nullopt;
}
