#include "r1print/control/DirectPrintPage.h"

#include "core/PrintConfirmation.h"
#include "core/ProgramPictures.h"
#include "platform/base/Clock.h"
#include "platform/base/VbConvert.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/Printer.h"

void StampaDataOdierna() {
    kl::Printer& p = kl::printer();
    p.setFontBold(true);
    const QString oggi = kl::clock().today().toString(QStringLiteral("dd/MM/yyyy"));
    p.setFontSize(8);
    p.setCurrentX(396.9);
    p.setCurrentY(567);
    p.print(oggi);
    p.setFontBold(false);
}

QString AllineaTestoSinistra(const kl::Variant& valore, int n, int larghezza) {
    if (valore.isNull()) return QString(10, QLatin1Char(' '));
    const QString t = kl::CStr(valore).left(n);
    return t.size() >= larghezza ? t : t + QString(larghezza - t.size(), QLatin1Char(' '));
}

QImage LogoProvinciaStampa(const QString& provincia) {
    const QString codice = provincia.trimmed().toUpper();
    if (codice.isEmpty() || codice == QLatin1String("RV")) return {};
    return loghiProvince().value(codice);
}

void StampaLoghiEnti(const QImage& logoProvincia, double x, double y) {
    kl::Printer& p = kl::printer();
    p.paintPicture(immagineProgramma(QStringLiteral("imgFse")), 396.9, 453.6);
    p.paintPicture(immagineProgramma(QStringLiteral("imgRegione")), 6917.4, 453.6);
    if (!logoProvincia.isNull()) p.paintPicture(logoProvincia, x, y);
    p.paintPicture(immagineProgramma(QStringLiteral("imgMinlav2012")), 2891.7, 453.6);
}

void StampaDocumento(const std::function<void()>& disegna) {
    kl::Printer& p = kl::printer();
    try {
        disegna();
        if (StampaConfermata())
            p.endDoc();
        else
            p.killDoc();
    } catch (...) {
        try {
            p.killDoc();
        } catch (...) {
            // The failure already under way is the one the caller needs.
        }
        throw;
    }
}
