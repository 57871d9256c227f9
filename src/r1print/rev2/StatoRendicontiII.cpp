#include "r1print/rev2/StatoRendicontiII.h"

#include "r1print/control/R1PrintGlobals.h"

StatoRendicontiII::StatoRendicontiII() {
    TitoloModulo = QStringLiteral("Mod. R/1 II Revisione");
    DataTestata = DataTestataR1::Odierna;
    OrientamentoSez1 = kl::Orientation::Landscape;
    FineTabellaSez1 = 26.0;
    ColonnaIIRevisioneSez1 = true;
}

void ImpostaTipoStampa(R1PageState& stato) {
    stato.StampaBozza = g_TipoStampa == QLatin1String("Bozza");
    stato.DicituraStampa = stato.StampaBozza ? QStringLiteral("BOZZA") : QStringLiteral("ORIGINALE");
}
