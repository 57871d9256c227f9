#include "declaration/windows/CompanyGrid.h"

#include "declaration/windows/DeclarationGrid.h"

void IntestaGrigliaAziende(DeclarationGrid& griglia, bool dettaglio) {
    griglia.intestazione(QStringLiteral("AzGruppoOperatore"), QStringLiteral("Gr Oper"));
    griglia.intestazione(QStringLiteral("AzCodOperatore"), QStringLiteral("Cod Oper"));
    griglia.intestazione(QStringLiteral("Comp"), QStringLiteral("Comp"));
    griglia.intestazione(QStringLiteral("AzCompDenominazione"), QStringLiteral("Denominazione"));
    griglia.intestazione(QStringLiteral("NumAllievi"), QStringLiteral("NumAllievi"));
    griglia.intestazione(QStringLiteral("ChiaveSubCodice"), QStringLiteral("AziendeCorsi.AzCompSubCodice"));
    for (const char* chiave : {"AzIpAddress", "AzCodice", "ChiaveSubCodice"})
        griglia.mostra(QLatin1String(chiave), false);
    if (!dettaglio) return;
    griglia.intestazione(QStringLiteral("ContribPubblico"), QStringLiteral("Contr. Pubblico"));
    griglia.intestazione(QStringLiteral("ContribPrivato"), QStringLiteral("Contr. Privato"));
    griglia.intestazione(QStringLiteral("PercMinPrivato"), QStringLiteral("% Min Priv"));
    griglia.intestazione(QStringLiteral("CostoTotale"), QStringLiteral("Costo Totale"));
    for (const char* importo : {"ContribPubblico", "ContribPrivato", "CostoTotale"})
        griglia.formato(QLatin1String(importo), QStringLiteral("General Number"));
}
