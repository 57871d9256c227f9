#include "services/CupCodeLoader.h"

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "core/ReplyFieldRefusal.h"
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
                // Both fields read by their kinds' readers before the row is
                // looked for: the activity a whole number, the code a text
                // that fits its column, as it is.
                const auto campo = [&c](int indice, const QString& nome) {
                    return CampoDiRisposta{QStringLiteral("DATIPRATICHE"),
                                           nome + QStringLiteral(" di kl_CodiceCUP.txt"), c[indice]};
                };
                const qint64 attivita = ValoreDiRisposta(InteroDiRisposta(c[kAttivita], 0, kMassimoLong),
                                                         campo(kAttivita, QStringLiteral("IdAttivita")));
                const QString codice =
                    ValoreDiRisposta(TestoDiRisposta(c[kCodice], 15), campo(kCodice, QStringLiteral("CodiceCUP")));
                rs.findFirst(QStringLiteral("IdAttivita=") + QString::number(attivita));
                if (!rs.noMatch()) {
                    rs.edit();
                    rs.setField(u"CodiceCUP", kl::Variant(codice));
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
