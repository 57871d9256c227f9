#include "receipts/AssociatedItems.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/TableDef.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "receipts/WorkTables.h"

#include <functional>
#include <optional>

namespace associated_items {

bool esisteTabella(kl::Database& db, const QString& nome) {
    kl::TableDefs tabelle = db.tableDefs();
    tabelle.refresh();
    for (const auto& tabella : tabelle)
        if (tabella->name() == nome) return true;
    return false;
}

// A step whose failure does not stop the preparation.
void passo(const std::function<void()>& azione) {
    try {
        azione();
    } catch (const kl::AppError&) {
    }
}

}  // namespace associated_items

void CopiaTabellaSeAssente(const QString& source, const QString& target) {
    kl::Database& vx = databaseAperto(g_dbVX7310);
    const bool sorgente = associated_items::esisteTabella(vx, source);
    const bool destinazione = associated_items::esisteTabella(vx, target);
    if (sorgente && !destinazione)
        vx.execute(QStringLiteral("Select ") + source + QStringLiteral(".* into ") + target + QStringLiteral(" from ") +
                       source,
                   kl::FailOnError);
    vx.tableDefs().refresh();
}

void CopiaTabella(const QString& target, const QString& source) {
    kl::Database& vx = databaseAperto(g_dbVX7310);
    kl::Transaction transazione(vx);
    vx.execute(QStringLiteral("delete from ") + target, kl::FailOnError);
    vx.execute(QStringLiteral("Insert into ") + target + QStringLiteral(" Select * from ") + source, kl::FailOnError);
    transazione.commit();
}

void PreparaSottoVociAssociate() {
    using associated_items::passo;
    kl::Database& vx = databaseAperto(g_dbVX7310);
    const auto esegui = [&vx](const QString& sql) { vx.execute(sql, kl::FailOnError); };
    passo([] { CopiaTabellaSeAssente(QStringLiteral("SottoVociSpesa"), QStringLiteral("SottoVociSpesaBackUp")); });
    passo([&] { esegui(QStringLiteral("DELETE * FROM SubTotaliQP")); });
    passo([] { EliminaTabellaTemp(QStringLiteral("SottoVociSpesaAssoc")); });
    passo([&] {
        esegui(
            QStringLiteral("SELECT SottoVociSpesa.* INTO SottoVociSpesaAssoc FROM SottoVociSpesa WHERE "
                           "AssocVoceSpesa <> ''"));
    });
    passo([&] { esegui(QStringLiteral("UPDATE SottoVociSpesaAssoc SET CodVoceSpesa = AssocVoceSpesa")); });
    passo([] { EliminaTabellaTemp(QStringLiteral("GiustifCorsiAssoc")); });
    passo([&] {
        esegui(QStringLiteral("SELECT GiustifCorsi.* INTO GiustifCorsiAssoc FROM GiustifCorsi WHERE IdAttivita IN "
                              "(SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
               sqlTesto(g_NumPratica) + QLatin1Char(')'));
    });
    passo([&] {
        esegui(
            QStringLiteral("UPDATE GiustifCorsiAssoc INNER JOIN SottoVociSpesa ON (GiustifCorsiAssoc.CodVoceSpesa = "
                           "SottoVociSpesa.CodVoceSpesa) AND (GiustifCorsiAssoc.CodSottoVoceSpesa = "
                           "SottoVociSpesa.CodSottoVoceSpesa) SET GiustifCorsiAssoc.CodVoceSpesa = "
                           "SottoVociSpesa.AssocVoceSpesa"));
    });
    std::optional<kl::AppError> copiaMancata;
    try {
        CopiaTabellaSeAssente(QStringLiteral("SottoVociSpesa"), QStringLiteral("SottoVociSpesaOriginale"));
    } catch (const kl::AppError& e) {
        copiaMancata = e;
    }
    // Without the saved copy the receipts program's sub-items could not be
    // put back after the print: they are left as they are. Then, as when the
    // replacement fails, the print would show the sub-items under their own
    // items: the caller is told instead.
    if (!associated_items::esisteTabella(vx, QStringLiteral("SottoVociSpesaOriginale"))) {
        if (copiaMancata) throw *copiaMancata;
        kl::raiseDbError(kl::dberr::InputTableNotFound, QStringLiteral("SottoVociSpesaOriginale"));
    }
    CopiaTabella(QStringLiteral("SottoVociSpesa"), QStringLiteral("SottoVociSpesaAssoc"));
}

void CreaTempGiustifTXVuota() {
    try {
        kl::Database& vx = databaseAperto(g_dbVX7310);
        vx.execute(
            QStringLiteral(
                "SELECT DISTINCT ElencoGiustif.* INTO TempGiustifTX FROM (ElencoGiustif INNER JOIN GiustifCorsi "
                "ON (ElencoGiustif.GrupOpe = GiustifCorsi.GrupOpe) AND (ElencoGiustif.Operatore = "
                "GiustifCorsi.Operatore) AND (ElencoGiustif.ProgrGiustificativo = "
                "GiustifCorsi.ProgrGiustificativo) AND (ElencoGiustif.AnnualitaCif = GiustifCorsi.AnnualitaCIF)) "
                "INNER JOIN Corsi ON GiustifCorsi.IdAttivita = Corsi.IdAttivita WHERE ElencoGiustif.TipoGiustif = "
                "-1 AND ElencoGiustif.CostoIndirettoFunzionamento = 'Z' AND Corsi.NumPratica = '9999999999'"),
            kl::FailOnError);
        vx.tableDefs().refresh();
    } catch (const kl::AppError& e) {
        kl::MsgBox(e.description() + QStringLiteral(" - ") + QString::number(e.number()));
    }
}
