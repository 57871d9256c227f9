#include "r1print/current/Sez1PageFlow.h"

#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PageState.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "core/RecordLines.h"
#include "platform/base/DoEvents.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/print/CurrentPrinter.h"

bool saltoSeFondoSez1(PaginaSez1& pagina, TitoliSez1 titoli) {
    if (pagina.y / 56.7 < 250) return false;
    SaltoPagina(pagina.stato, false);
    pagina.testata(pagina.stato);
    if (titoli != TitoliSez1::Nessuno) StampaTitoliColonneSez1(pagina.stato, titoli == TitoliSez1::ConDurata);
    pagina.y = kYInizioSez1;
    return true;
}

void cellaSez1(const PaginaSez1& pagina, double cm, const QString& testo, bool fineRiga) {
    kl::Printer& p = kl::printer();
    p.setCurrentX(r1X(pagina.stato, cm));
    p.setCurrentY(pagina.y);
    if (fineRiga)
        p.print(testo);
    else
        p.printInLine(testo);
    kl::DoEvents();
}

void cellaAncorataSez1(const PaginaSez1& pagina, double ancora, const QString& testo, bool fineRiga) {
    kl::Printer& p = kl::printer();
    p.setCurrentX(StampaAllineato(testo, ancora, QStringLiteral("dx")));
    p.setCurrentY(pagina.y);
    if (fineRiga)
        p.print(testo);
    else
        p.printInLine(testo);
    kl::DoEvents();
}

void scendiSez1(double cm) {
    kl::Printer& p = kl::printer();
    p.setCurrentY(p.currentY() + cm * kTwipsPerCm);
}

void rigaSez1(const R1PageState& stato, double y) { r1RigaTwips(r1X(stato, 0.2), y, r1X(stato, 19.3), y + 5); }

void barraSez1(const R1PageState& stato, double cm, double y1, double y2) {
    r1RigaTwips(r1X(stato, cm), y1, r1X(stato, cm + 0.01), y2);
}

QString numeroSez1(const kl::Variant& valore, int larghezza) { return CompletaConSpazi(kl::CStr(valore), larghezza); }

QString etichettaProgr(int progrAccorp) {
    return QStringLiteral("Progr. ") + CompletaConSpazi(QString::number(progrAccorp), 3);
}

ImportoStampato importoStampato(double importo, const QString& formato) {
    ImportoStampato risultato;
    risultato.testo = kl::Format(kl::Variant(importo), formato);
    // What the figure shows: Format's rounding to two decimals.
    risultato.valore = kl::CDbl(kl::Variant(kl::Format(kl::Variant(importo), QStringLiteral("0.00"))));
    return risultato;
}

QString cellaEuro(const QString& importo) { return CompletaConSpazi(QStringLiteral("E.  ") + importo, 18); }

namespace {

void stampaImportoAncorato(const R1PageState& stato, double importo) {
    kl::Printer& p = kl::printer();
    const QString testo = QStringLiteral("E.  ") + kl::Format(kl::Variant(importo), QStringLiteral("###,##0.00"));
    p.setCurrentX(StampaAllineato(testo, stato.PosXTotRiconosciuto, QStringLiteral("dx")));
    p.print(testo);
}

}  // namespace

void stampaAltroCofinanziamento(const R1PageState& stato, double importo) {
    if (importo == 0) return;
    kl::Printer& p = kl::printer();
    p.setCurrentX(r1X(stato, 14.5));
    p.printInLine(QStringLiteral("Altro Cof.to"));
    stampaImportoAncorato(stato, importo);
}

void stampaBloccoContributi(const R1PageState& stato, const QString& etichettaPubblico, double pubblico,
                            const QString& etichettaPrivato, double privato) {
    kl::Printer& p = kl::printer();
    const auto riga = [&](const QString& testo) {
        p.setCurrentX(r1X(stato, 14.5));
        p.print(testo);
    };
    riga(QString());
    riga(etichettaPubblico);
    stampaImportoAncorato(stato, pubblico);
    riga(etichettaPrivato);
    stampaImportoAncorato(stato, privato);
    riga(QStringLiteral("TOTALE"));
    stampaImportoAncorato(stato, pubblico + privato);
    barraSez1(stato, 14.1, r1Y(stato, 4.80), p.currentY());
    r1RigaTwips(r1X(stato, 14.1), p.currentY(), r1X(stato, 19.3), p.currentY() + 5);
}
