#include "OfficeVerdicts.h"

#include "rendiconto/review/OfficeVerdictsFileLayout.h"
#include "support/fixtures/FixtureDossier.h"

namespace sample_services {

OfficeVerdicts officeVerdicts() {
    namespace t = rendiconto::tracciato;
    namespace fixture = kl::test::fixture;
    // The verdict field is the opposite of the column: the receipts held not
    // admissible are marked, the others left empty.
    static const QString verdetto = QStringLiteral("IIf(Ammissibile = '%1', '%2', '')")
                                        .arg(QStringView(t::kNonAmmissibile), QStringView(t::kVerdettoNonAmmissibile));
    const QString operatore = QStringLiteral("GrupOpe = '") + fixture::kGrupOpe + QStringLiteral("' AND Operatore = ") +
                              QString::number(fixture::kOperatore);
    OfficeVerdicts verdicts{QString::fromUtf16(t::kFileGiustificativiControllati), t::kGiustificativiControllati,
                            QStringLiteral("ElencoGiustif WHERE ") + operatore +
                                QStringLiteral(" AND ProgrGiustificativo IN (SELECT ProgrGiustificativo FROM "
                                               "GiustifCorsi WHERE ") +
                                operatore +
                                QStringLiteral(" AND IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = "
                                               "'%1')) ORDER BY ProgrGiustificativo")};
    verdicts.columns[t::campoGiustificativo(u"Ammissibile")] = reinterpret_cast<const char16_t*>(verdetto.utf16());
    return verdicts;
}

}  // namespace sample_services
