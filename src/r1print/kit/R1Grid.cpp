#include "r1print/kit/R1Grid.h"

#include "r1print/kit/R1PageState.h"

#include "platform/print/CurrentPrinter.h"

double r1X(const R1PageState& stato, double cm) { return stato.OffsetX + cm * kTwipsPerCm; }

double r1Y(const R1PageState& stato, double cm) { return stato.OffsetY + cm * kTwipsPerCm; }

void r1Posiziona(const R1PageState& stato, double cm, double rigaCm) {
    kl::Printer& p = kl::printer();
    p.setCurrentX(r1X(stato, cm));
    p.setCurrentY(r1Y(stato, rigaCm));
}

void r1Stampa(const R1PageState& stato, double cm, double rigaCm, const QString& testo) {
    r1Posiziona(stato, cm, rigaCm);
    kl::printer().print(testo);
}

void r1StampaInRiga(const R1PageState& stato, double cm, double rigaCm, const QString& testo) {
    r1Posiziona(stato, cm, rigaCm);
    kl::printer().printInLine(testo);
}

void r1Riga(const R1PageState& stato, double x1Cm, double y1Cm, double x2Cm, double y2Cm) {
    r1RigaTwips(r1X(stato, x1Cm), r1Y(stato, y1Cm), r1X(stato, x2Cm), r1Y(stato, y2Cm));
}

void r1RigaTwips(double x1, double y1, double x2, double y2) {
    kl::printer().line(x1, y1, x2, y2, Qt::black, kl::LineForm::Box);
}

double r1DecimiCorrenti() { return kl::printer().currentY() / 56.7; }

// serves: CalcolaXAllineato, CalcolaXAllineata, StampaTestoAllineato, CalcolaPosizioneAllineata
double StampaAllineato(const QString& Testo, double PosX, const QString& Allineamento) {
    const double larghezza = kl::printer().textWidth(Testo);
    if (Allineamento == QLatin1String("sx")) return PosX;
    if (Allineamento == QLatin1String("ct")) return PosX - larghezza / 2;
    return PosX - larghezza;
}
