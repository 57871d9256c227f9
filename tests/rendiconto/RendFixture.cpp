#include "RendFixture.h"

#include "platform/ui/RunMode.h"
#include "rendiconto/RendicontoGlobals.h"

namespace {
void azzeraGlobali() {
    g_ModoAggiornaRendiconti.clear();
    g_ElencoAllieviNuovi.clear();
    g_ElencoIscrizioniVariate.clear();
    kl::setRawCommandLine(QString());
}
}  // namespace

RendFixture::RendFixture() { azzeraGlobali(); }

RendFixture::~RendFixture() { azzeraGlobali(); }

QStringList InteriMalformati() {
    return {"",
            "-5",
            "abc",
            "1e3",
            "1.5",
            "1,5",
            "1234567890123456789",
            "2147483648",
            QString(10000, QLatin1Char('4')),
            QStringLiteral("1") + QChar(0) + QStringLiteral("2"),
            QStringLiteral("1\t2"),
            QStringLiteral("1\u00c3(2")};
}
