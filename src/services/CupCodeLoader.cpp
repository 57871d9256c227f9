#include "services/CupCodeLoader.h"

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "platform/base/DoEvents.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "services/LoaderRun.h"
#include "services/LoaderWindow.h"

#include <QCoreApplication>

namespace {

constexpr int kAttivita = kl::layout::campoDi(kTracciatoCodiciCUP, u"IdAttivita") - 1;
constexpr int kCodice = kl::layout::campoDi(kTracciatoCodiciCUP, u"CodiceCUP") - 1;

}  // namespace

bool AggCodiceCUP(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella) {
    return caricamento::esegui(finestra, QStringLiteral("AggCodiceCUP"), caricamento::RitentaInDebug::Si, [&] {
        const auto scorso =
            caricamento::scorriRighe(*g_dbKL5500, finestra, percorso, tabella, [](kl::Recordset& rs, const auto& c) {
                rs.findFirst(QStringLiteral("IdAttivita=") + caricamento::numeroCriterio(c[kAttivita]));
                if (!rs.noMatch()) {
                    rs.edit();
                    rs.setField(u"CodiceCUP", kl::Variant(c[kCodice]));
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
