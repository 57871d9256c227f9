#include "services/CupCodeLoader.h"

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "platform/base/DoEvents.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "services/LoaderRun.h"
#include "services/LoaderWindow.h"

#include <QCoreApplication>

bool AggCodiceCUP(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella) {
    return caricamento::esegui(finestra, QStringLiteral("AggCodiceCUP"), caricamento::RitentaInDebug::Si, [&] {
        const auto scorso =
            caricamento::scorriRighe(*g_dbKL5500, finestra, percorso, tabella, [](kl::Recordset& rs, const auto& c) {
                rs.findFirst(QStringLiteral("IdAttivita=") + caricamento::numeroCriterio(c[0]));
                if (!rs.noMatch()) {
                    rs.edit();
                    rs.setField(u"CodiceCUP", kl::Variant(c[3]));
                    rs.update();
                }
                return true;
            });
        scorso.rs->close();
        finestra.mostraAttesa(true);
        kl::DoEvents();
        finestra.mostraAttesa(false);
        kl::DoEvents();
        return true;
    });
}
