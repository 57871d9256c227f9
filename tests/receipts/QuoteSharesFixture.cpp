#include "QuoteSharesFixture.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"

namespace receipts_test {

using namespace kl::test::fixture;

QuoteSharesFixture::QuoteSharesFixture() {
    g_StrutturaProgetto = QStringLiteral("N");
    const QString unpaid = QStringLiteral("000005");
    const QString indirect = QStringLiteral("000006");
    dossier.addReceipt({.progr = unpaid,
                        .descrizione = "Progettazione esecutiva",
                        .numFattura = "7/2009",
                        .data = QDate(2009, 2, 10),
                        .imponibileEuro = 300});
    dossier.addReceipt({.progr = indirect,
                        .descrizione = "Utenze aprile 2009",
                        .numFattura = "88/2009",
                        .data = QDate(2009, 4, 30),
                        .dataQuietanza = QDate(2009, 5, 10),
                        .imponibileEuro = 270,
                        .costoIndiretto = "S"});
    dossier.addQuoteShare(unpaid, kAnnualitaNormale, kCorso, "a", 1, 300, 100).set("RiconosciutoQuotaParte", 300);
    dossier.addQuoteShare(indirect, kAnnualitaNormale, kCorso, "e", 1, 200, 74).set("RiconosciutoQuotaParte", 150);
    dossier.addQuoteShare(indirect, kAnnualitaNormale, kCorsoAccorpato, "e", 1, 70, 26)
        .set("RiconosciutoQuotaParte", 70);
    dossier.addQuoteShare(kGiustifNotaCredito, kAnnualitaNormale, kIntervento, "b", 1, 40, 100)
        .set("RiconosciutoQuotaParte", 40);
}

void QuoteSharesFixture::buildWithShares() {
    build();
    const auto recognise = [this](const QString& progr, int id, const char* set) {
        sqlReceipts(QStringLiteral("UPDATE GiustifCorsi SET ") + set + " WHERE ProgrGiustificativo = '" + progr +
                    "' AND IdAttivita = " + QString::number(id));
    };
    recognise(kGiustifDocenza, kCorso, "RiconosciutoQuotaParte = 1900");
    recognise(kGiustifDocenza, kCorsoAccorpato, "RiconosciutoQuotaParte = 450, QPdelegata = 'S'");
    recognise(kGiustifTutor, kCorso, "RiconosciutoQuotaParte = 600.25, QPdelegata = 'S'");
    recognise(kGiustifNotaCredito, kCorso, "RiconosciutoQuotaParte = 80");
}

QuoteSharesFixture::~QuoteSharesFixture() {
    g_StrutturaProgetto.clear();
    g_ModoEsecuzione.clear();
    g_Provenienza.clear();
}

}  // namespace receipts_test
