#include "core/ValueConversions.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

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

}  // namespace
