#include "../core/DossierFixture.h"

#include "consuntivo/RideterminatoNeed.h"
#include "core/Globals.h"

namespace {

using namespace kl::test::fixture;

// A principal course's approved and closing values: item 2-1 counts in
// hours and value, 2-2 in hours only, 4-1 in value only.
constexpr int kNuovo = 1010;

class RideterminatoNeedTest : public DossierFixture {
protected:
    void SetUp() override {
        dossier.addActivity({kNuovo});
        dossier.addApprovedItem(kNuovo, 2, 1, 12.4, 10, 100).set("Allievi_Valore", 12.4);
        dossier.addApprovedItem(kNuovo, 2, 2, 30, 10, 100).set("Allievi_Valore", 30);
        dossier.addApprovedItem(kNuovo, 4, 1, 2.5, 10, 100).set("Allievi_Valore", 2.5);
        dossier.addDeclaredValue(kNuovo, 0, 99, 2, 1, 10.5, 100);
        dossier.addDeclaredValue(kNuovo, 0, 99, 2, 2, 40, 100);
        dossier.addDeclaredValue(kNuovo, 0, 99, 4, 1, 3, 100);
        dossier.addDeclaredValue(kNuovo, 2009, 1, 4, 1, 90, 100);
        build();
    }
};

// Largest value of each flag group summed, each rounded half to even; the
// items outside the value and other periods play no part.
TEST_F(RideterminatoNeedTest, PlannedAndClosingValuesOfTheOlderRules) {
    const ValoriAttesiRideterminato v = ValoriAttesiRiconosciutoSpese(kNuovo);
    EXPECT_EQ(v.previsto, 12 + 2);
    EXPECT_EQ(v.chiusura, 10 + 3);
    const ValoriAttesiRideterminato vuoto = ValoriAttesiRiconosciutoSpese(kIntervento);
    EXPECT_EQ(vuoto.previsto, 0);
    EXPECT_EQ(vuoto.chiusura, 0);
}

// Directive 13 of 2008 and 2009 takes the expected values of the calculation
// module instead (the sum of the items flagged both ways): 12 and 10 here.
TEST_F(RideterminatoNeedTest, Directive13Of2008And2009UsesTheExpectedValues) {
    g_CodDiret = 13;
    for (const char* anno : {"2008", "2009"}) {
        SCOPED_TRACE(anno);
        g_AnnGest = QString::fromLatin1(anno);
        const ValoriAttesiRideterminato v = ValoriAttesiRiconosciutoSpese(kNuovo);
        EXPECT_EQ(v.previsto, 12);
        EXPECT_EQ(v.chiusura, 10);
    }
    g_AnnGest = QStringLiteral("2010");
    EXPECT_EQ(ValoriAttesiRiconosciutoSpese(kNuovo).previsto, 14);
}

// The decision over the boxes: hours above the closing ones, or trainees
// above the closing value when it differs from the planned one; an empty
// or non-numeric box closes the tab.
TEST(RideterminatoNeed, LimitsOverTheBoxes) {
    const struct {
        const char *allievi, *allieviChiusura, *ore, *oreChiusura;
        qint64 previsto, chiusura;
        std::optional<bool> atteso;
    } casi[] = {
        {"10", "12", "100", "100", 14, 12, false},      {"10", "12", "101", "100", 14, 12, true},
        {"15", "12", "100", "100", 14, 12, true},       {"15", "12", "100", "100", 12, 12, false},
        {"12", "12", "1.200", "1.200", 14, 12, false},  {"12", "12", "1.201", "1.200", 14, 12, true},
        {"12", "12", "", "100", 14, 12, std::nullopt},  {"", "12", "100", "100", 14, 12, std::nullopt},
        {"12", "", "100", "100", 14, 12, std::nullopt}, {"12", "12", "cento", "100", 14, 12, std::nullopt},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.allievi, c.ore, c.oreChiusura).toStdString());
        EXPECT_EQ(LimitiRiconosciutoSuperati({QString::fromLatin1(c.allievi), QString::fromLatin1(c.allieviChiusura),
                                              QString::fromLatin1(c.ore), QString::fromLatin1(c.oreChiusura)},
                                             {c.previsto, c.chiusura}),
                  c.atteso);
    }
}

}  // namespace
