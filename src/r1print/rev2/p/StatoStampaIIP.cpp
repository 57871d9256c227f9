#include "r1print/rev2/p/StatoStampaIIP.h"

StatoStampaIIP::StatoStampaIIP() {
    TitoloModulo = QStringLiteral("Mod. R/1 II Revisione");
    DataTestata = DataTestataR1::Odierna;
    OrientamentoSez1 = kl::Orientation::Landscape;
    FineTabellaSez1 = 26.0;
    ColonnaIIRevisioneSez1 = true;
}

std::array<double, 20> StatoStampaIIP::PosColonna() const {
    return {XTeorPrev,      XPratPrev,    XStagePrev,      XTotPrev,     XTeorCons,     XPratCons,       XStageCons,
            XInizioTotCons, XTotCons,     XTeorRicon,      XPratRicon,   XStageRicon,   XInizioTotRicon, XTotRicon,
            XMaschiCons,    XFemmineCons, XTotAllieviCons, XMaschiRicon, XFemmineRicon, XTotAllieviRicon};
}
