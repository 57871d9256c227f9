#include "DeclarationFixture.h"

#include "declaration/MinimumPercentage.h"
#include "platform/base/AppError.h"

namespace {

class MinimumPercentageTest : public DeclarationFixture {};

TEST_F(MinimumPercentageTest, TheReplyFileIsLoadedOrLeftAsItWas) {
    build();
    const QList<RigaPercMin> righe =
        LeggiRighePercMin({"#M#,#25#,#A#,#B#,#C#", "##,#99#,##,##,##", "#G#,#20#,##,##,##"});
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[0].DestSvantaggio, "C");
    CaricaTempPercMinPrivDimensione(righe);
    EXPECT_EQ(PercentualiScaricate(), (QList<qint16>{20, 25}));
    EXPECT_EQ(RighePercMinScaricate()[0].Dimensioni, "G");
    // A percentage that is no number, beyond 16 bits, not whole or not from
    // 0 to 100: the last download stays.
    for (const char* bad : {"#M#,#venti#,##,##,##", "#M#,#40000#,##,##,##", "#M#,#150#,##,##,##", "#M#,#-5#,##,##,##",
                            "#M#,#20,5#,##,##,##", "#M#,#7.5#,##,##,##", "#M#,#1.5e1#,##,##,##",
                            "#M#,#1.000,5#,##,##,##", "#M#,##,##,##,##"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(CaricaTempPercMinPrivDimensione(LeggiRighePercMin({"#P#,#10#,##,##,##", bad})), kl::AppError);
        EXPECT_EQ(PercentualiScaricate(), (QList<qint16>{20, 25}));
    }
    // The limits themselves are percentages.
    CaricaTempPercMinPrivDimensione(LeggiRighePercMin({"#P#,#0#,##,##,##", "#G#,#100#,##,##,##"}));
    EXPECT_EQ(PercentualiScaricate(), (QList<qint16>{0, 100}));
    // A point is the decimal separator, never a thousands one.
    CaricaTempPercMinPrivDimensione(LeggiRighePercMin({"#P#,#10.0#,##,##,##", "#G#,#1.00#,##,##,##"}));
    EXPECT_EQ(PercentualiScaricate(), (QList<qint16>{1, 10}));
    EXPECT_EQ(DescrizioneDimensione("Y"), "MICRO");
    EXPECT_EQ(ParolaDimensione("Y"), "Micro");
    EXPECT_EQ(ParolaDimensione("X"), "");
}

}  // namespace
