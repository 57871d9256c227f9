#include "declaration/DeclarationTotals.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/LocalReads.h"
#include "declaration/DeclarationWorkCopies.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace {

QString lire(double euro) {
    return kl::Format(kl::Variant(kl::roundHalfEven(euro * kLirePerEuro)), QStringLiteral("###,###,###,###,##0"));
}

}  // namespace

TestiImporto TotaleIstruttoria() {
    const double totale =
        dichiarazione::SommaSpeseApprovate(QStringLiteral("Qry_Corsi_Spese_Approvate"), QStringLiteral("E"));
    return {lire(totale), kl::Format(kl::Variant(totale), QStringLiteral("###,##0.00"))};
}

std::optional<TestiImporto> SpeseDichiaratePeriodo() {
    const auto rs = snapshotLocale(
        QStringLiteral(
            "SELECT Euro FROM Spese_Sostenute WHERE IdAttivita = %1 AND AnnoSolare = %2 AND Quadrimestre = %3")
            .arg(g_IdAttivita)
            .arg(kl::CLng(kl::Variant(g_AnnoSolare)))
            .arg(g_QuadrimestreNum));
    if (rs->eof()) {
        kl::MsgBox(QStringLiteral("ANOMALIA: record delle spese sostenute non trovato per l'attività selezionata. "
                                  "Contattare il V.M.T. riportando questo messaggio"),
                   kl::vbCritical, QStringLiteral("DICHIARAZIONE DI SPESA"));
        return std::nullopt;
    }
    const kl::Variant euro = rs->field(QStringLiteral("Euro"));
    rs->close();
    if (euro.isNull()) return TestiImporto{QStringLiteral("0"), QStringLiteral("0")};
    const double importo = kl::CDbl(euro);
    return TestiImporto{lire(importo), kl::Format(kl::Variant(importo), QStringLiteral("###,###,###,##0.00"))};
}
