#include "selection/DownloadChoice.h"

#include "core/Globals.h"
#include "platform/ui/Dialogs.h"

QString SceltaScarico(OpzioneScarico opzione) {
    switch (opzione) {
    case OpzioneScarico::AggiornaBaseDati: return QStringLiteral("TABELLE");
    case OpzioneScarico::Pratica: return QStringLiteral("PRATICA");
    case OpzioneScarico::DPSChiusura: break;
    }
    if (g_Quadrimestre == QLatin1String("C")) return QStringLiteral("DPS99");
    kl::MsgBox(QStringLiteral(
                   "Per poter attivare questo scarico è necessario che  il periodo selezionato sia quello di "
                   "chiusura."),
               kl::vbOKOnly);
    return QStringLiteral("Annulla");
}
