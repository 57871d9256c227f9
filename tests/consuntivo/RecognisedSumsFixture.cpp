#include "RecognisedSumsFixture.h"

#include "core/Globals.h"

namespace consuntivo_test {

using namespace kl::test::fixture;

RecognisedSumsFixture::RecognisedSumsFixture() {
    dossier.addReceipt({.progr = kGiustifCif,
                        .annualita = kAnnualitaForfait,
                        .descrizione = "Quota forfettaria CIF",
                        .data = QDate(2009, 6, 30),
                        .dataQuietanza = QDate(2009, 6, 30),
                        .imponibileEuro = kQuotaForfaitCif});
    dossier.addReceipt({.progr = "000007",
                        .descrizione = "Rimborso viaggi allievi",
                        .numFattura = "9/2009",
                        .data = QDate(2009, 5, 2),
                        .dataQuietanza = QDate(2009, 5, 12),
                        .imponibileEuro = 90});
    dossier.addQuoteShare("000007", kAnnualitaNormale, kCorso, "r", 1, 90, 100).set("RiconosciutoQuotaParte", 90);
}

RecognisedSumsFixture::~RecognisedSumsFixture() { g_TipologiaCorso.clear(); }

void RecognisedSumsFixture::buildWithRecognisedShares() {
    buildWithShares();
    sqlReceipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 1200 WHERE ProgrGiustificativo = '000000'");
}

}  // namespace consuntivo_test
