#include "calc/ApprenticePresenceHours.h"

#include "core/ActivityLookups.h"
#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

namespace presence_hours_detail {

// An hour value as a 16-bit count: empty or unreadable 0, half to even.
int ore(const kl::Variant& valore) { return kl::CInt(kl::Variant(CampoInNumero(valore))); }

kl::Variant oreScritte(int valore) { return kl::Variant::fromInteger(kl::CInt(kl::Variant(double(valore)))); }

std::unique_ptr<kl::Recordset> iscrizioni(const QString& condizione) {
    return databaseAperto(g_dbKL5500)
        .openRecordset(QStringLiteral("SELECT * FROM AllieviIscrizioni WHERE ") + condizione +
                           QStringLiteral(" ORDER BY IdAttivita, CodFiscale"),
                       kl::RecordsetType::Dynaset);
}

bool moduliDiCorsoPrincipale() {
    const QString principale = QString::number(LeggiIdCorsoPrincipale(g_IdAttivita));
    const QString moduli = QStringLiteral("IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE IdCorsoPrincipale = ") +
                           principale + QLatin1Char(')');
    auto rs = iscrizioni(moduli);
    bool scritte = false;
    for (; !rs->eof(); rs->moveNext()) {
        const QString cf = sqlTesto(kl::CStr(rs->field(u"CodFiscale")));
        const auto totali = snapshotLocale(QStringLiteral("SELECT Sum(OreModulo) AS P, Sum(OreAssenzaAnnue) AS A FROM "
                                                          "AllieviIscrizioni WHERE CodFiscale = ") +
                                           cf + QStringLiteral(" AND ") + moduli);
        const int piano = ore(totali->field(u"P"));
        const int assenze = ore(totali->field(u"A"));
        totali->close();
        const auto corrente = snapshotLocale(
            QStringLiteral("SELECT OreCredForm, OreRiduzione FROM AllieviIscrizioni WHERE CodFiscale = ") + cf +
            QStringLiteral(" AND IdAttivita = ") + QString::number(g_IdAttivita));
        int credito = 0;
        int riduzione = 0;
        if (!corrente->eof()) {
            credito = ore(corrente->field(u"OreCredForm"));
            riduzione = ore(corrente->field(u"OreRiduzione"));
        }
        corrente->close();
        rs->edit();
        rs->setField(u"OrePresenza", oreScritte((piano - riduzione) - (assenze - credito)));
        rs->update();
        scritte = true;
    }
    rs->close();
    return scritte;
}

// False, writing nothing, when the course's reported hours are empty.
bool iscrittiAlCorso() {
    const auto corso =
        snapshotLocale(QStringLiteral("SELECT RendOre FROM Corsi WHERE IdAttivita = ") + QString::number(g_IdAttivita));
    const kl::Variant rendOre = corso->eof() ? kl::Variant::null() : corso->field(u"RendOre");
    corso->close();
    if (CampoInStringa(rendOre, QStringLiteral("str")).isEmpty()) return false;
    const int h = ore(rendOre);
    auto rs = iscrizioni(QStringLiteral("IdAttivita = ") + QString::number(g_IdAttivita) +
                         QStringLiteral(" AND NOT Ritirato AND OreAssenzaAnnue Is Not Null"));
    bool scritte = false;
    for (; !rs->eof(); rs->moveNext()) {
        if (CampoInStringa(rs->field(u"OreAssenzaAnnue"), QStringLiteral("str")).isEmpty()) continue;
        const int calcolate =
            h - ore(rs->field(u"OreRiduzione")) - (ore(rs->field(u"OreAssenzaAnnue")) - ore(rs->field(u"OreCredForm")));
        rs->edit();
        rs->setField(u"OrePresenza", oreScritte(std::min(calcolate, h)));
        rs->update();
        scritte = true;
    }
    rs->close();
    return scritte;
}

}  // namespace presence_hours_detail

using namespace presence_hours_detail;

void RicalcolaOrePresenzaApprendisti() {
    kl::Transaction transazione(databaseAperto(g_dbKL5500));
    if (CorsoAccorpatoDir13(g_IdAttivita)) {
        const bool scritte = moduliDiCorsoPrincipale();
        transazione.commit();
        if (scritte)
            kl::MsgBox(
                QStringLiteral("E' stato effettuato il calcolo automatico delle ore di presenza per gli allievi "
                               "iscritti ai moduli."));
        return;
    }
    const bool scritte = iscrittiAlCorso();
    transazione.commit();
    if (scritte && kl::rawCommandLine() != QStringLiteral("DEBUG"))
        kl::MsgBox(
            QStringLiteral("E' stato effettuato il calcolo automatico delle ore di presenza per gli allievi "
                           "iscritti al corso."));
}
