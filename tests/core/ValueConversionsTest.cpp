#include "core/ValueConversions.h"

#include "core/LireEuro.h"
#include "platform/base/VbConvert.h"
#include "support/ErrorNumber.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

namespace {

using kl::Variant;

TEST(PuntoInVirgola, FirstPointButNeverTheLastCharacter) {
    EXPECT_EQ(PuntoInVirgola(Variant("1234.56")), "1234,56");
    EXPECT_EQ(PuntoInVirgola(Variant("1.234.5")), "1,234.5");
    EXPECT_EQ(PuntoInVirgola(Variant("12.")), "12.");
    EXPECT_EQ(PuntoInVirgola(Variant("1234")), "1234");
    EXPECT_EQ(PuntoInVirgola(Variant("")), "");
    EXPECT_EQ(PuntoInVirgola(Variant::fromLong(7)), "7");
}

TEST(VarianteInStringa, NullIsEmptyOtherwiseTheTextForm) {
    EXPECT_EQ(VarianteInStringa(Variant::null()), "");
    EXPECT_EQ(VarianteInStringa(Variant(5)), "5");
    EXPECT_EQ(VarianteInStringa(Variant(2.5)), "2,5");
    EXPECT_EQ(VarianteInStringa(Variant("testo")), "testo");
}

TEST(EstraiAnnoPratica, FourCharactersFromTheSixth) {
    EXPECT_EQ(EstraiAnnoPratica("2003/2004"), "2004");
    EXPECT_EQ(EstraiAnnoPratica("2004"), "");
    EXPECT_EQ(EstraiAnnoPratica("2003/20"), "20");
    EXPECT_EQ(EstraiAnnoPratica("2003/20045"), "2004");
}

// A downloaded amount reads as the Italian reading of its text with the
// first point made the decimal comma (CDbl of PuntoInVirgola), to the bit:
// the usual "digits.digits" forms, which are read without it, and every
// neighbouring form that must still go its way (blanks, a second point, a
// point first or last, a sign, long digits, errors).
TEST(ValoreImportoScaricato, ReadsEveryAmountAsTheItalianReadingOfItsText) {
    const auto italiano = [](const QString& testo) {
        const QString t = testo.contains(QChar(',')) ? testo : PuntoInVirgola(Variant(testo));
        return kl::CDbl(Variant(t));
    };
    const auto stessoValore = [&](const QString& testo) {
        int atteso = 0;
        int letto = 0;
        double valoreAtteso = 0.0;
        double valoreLetto = 0.0;
        atteso = kl::test::errorNumberOf([&] { valoreAtteso = italiano(testo); });
        letto = kl::test::errorNumberOf([&] { valoreLetto = ValoreImportoScaricato(testo); });
        if (testo.trimmed().isEmpty()) atteso = 13;
        EXPECT_EQ(letto, atteso) << testo.toStdString();
        if (atteso == 0) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(valoreLetto), std::bit_cast<std::uint64_t>(valoreAtteso))
                << testo.toStdString();
        }
    };
    for (const char* testo : {"0.00",
                              "-0.00",
                              "0.1",
                              "0.3",
                              "1.005",
                              "2.675",
                              "1234.56",
                              "-1234.56",
                              "12.50",
                              "0.000000001",
                              "999999999999999.99",
                              "12345678901234567890.5",
                              "9007199254740993.0",
                              "9007199254740992.0",
                              "9007199254740991.9",
                              "900719925474099.31",
                              "1234567890.123456789",
                              "1844674407.3709551616",
                              "9999999999.999999999",
                              "0.0000000000000000000001",
                              "0.00000000000000000000001",
                              "4.9406564584124654",
                              "1.7976931348623157",
                              "0.1000000000000000055511151231257827",
                              "12.",
                              ".5",
                              "-.5",
                              "+1.5",
                              "1.234.56",
                              "1.234,56",
                              "1,5",
                              " 1.5",
                              "1.5 ",
                              "1.5e3",
                              "1.5E3",
                              "-",
                              "-1",
                              "1",
                              "1.-5",
                              "1..5",
                              "1.5a",
                              "a1.5",
                              "",
                              " ",
                              "dieci",
                              "0001.50",
                              "-0001.50",
                              "1234567890123456789012345678901234567.5"})
        stessoValore(QString::fromLatin1(testo));
    std::mt19937_64 caso(20261228);
    for (int k = 0; k < 20000; ++k) {
        const int interi = int(caso() % 16) + 1;
        const int decimali = int(caso() % 12) + 1;
        QString testo = caso() % 3 == 0 ? QStringLiteral("-") : QString();
        for (int c = 0; c < interi; ++c) testo += QChar(u'0' + int(caso() % 10));
        testo += QChar(u'.');
        for (int c = 0; c < decimali; ++c) testo += QChar(u'0' + int(caso() % 10));
        stessoValore(testo);
    }
}

}  // namespace
