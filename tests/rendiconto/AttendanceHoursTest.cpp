// The module and presence hours of the final-report load.

#include "RendFixture.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/AttendanceHours.h"

namespace {

using namespace persone;

class AttendanceHoursTest : public RendFixture {
protected:
    void SetUp() override {
        dossier.addTrainee(kRossi, 1001);
        dossier.addTrainee(kBianchi, 1002);
        build();
        sql("UPDATE AllieviIscrizioni SET OreAssenzaAnnue = 0, OreRiduzione = 0, OreCredForm = 0");
    }
    void ore(const Person& p, const QString& r, const QString& a, const QString& c) {
        sql("UPDATE AllieviIscrizioni SET OreRiduzione = " + r + ", OreAssenzaAnnue = " + a + ", OreCredForm = " + c +
            " WHERE CodFiscale = '" + p.codFiscale + "'");
    }
    QString modulo(const Person& p) {
        return rows("SELECT OreModulo, OrePresenza FROM AllieviIscrizioni WHERE CodFiscale = '" + p.codFiscale + "'")
            .value(0);
    }
    // OrePresenzaModuli.tx1: activity, -, -, tax code, module hours.
    QStringList riga(const QString& id, const Person& p, const QString& h) {
        return {id, "x", "y", " " + p.codFiscale, h};
    }
};

TEST(OrePresenzaDelModuloTest, HoursLessReductionLessAbsenceNetOfCredit) {
    EXPECT_EQ(OrePresenzaDelModulo(100, 10, 20, 5), 75);
    EXPECT_EQ(OrePresenzaDelModulo(30, 10, 20, 0), 0);
    EXPECT_EQ(OrePresenzaDelModulo(10, 10, 20, 0), -20);
    EXPECT_EQ(kl::test::errorNumberOf([] { OrePresenzaDelModulo(32767, -1, 0, 0); }), 6);
    EXPECT_EQ(kl::test::errorNumberOf([] { OrePresenzaDelModulo(0, 0, -32768, 1); }), 6);
    EXPECT_EQ(kl::test::errorNumberOf([] { OrePresenzaDelModulo(-32768, 0, 1, 0); }), 6);
}

// A table of H, R, A, C: positive and zero presences are stored, a negative
// one leaves the presence (told only in the "DEBUG" run mode), Null columns
// count 0.
TEST_F(AttendanceHoursTest, PresenceHoursFromTheModule) {
    struct Case {
        const char* what;
        QString h, r, a, c;
        QString expected;  // OreModulo|OrePresenza
    };
    const Case cases[] = {
        {"positive", "100", "10", "20", "5", "100|75"},
        {"zero", "30", "10", "20", "0", "30|0"},
        {"negative", "10", "10", "20", "0", "10|540"},
        {"Null reduction and credit", "100", "Null", "20", "Null", "100|80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("UPDATE AllieviIscrizioni SET OrePresenza = 540");
        ore(kRossi, c.r, c.a, c.c);
        download("OrePresenzaModuli.tx1", {riga("1001", kRossi, c.h)});
        ASSERT_TRUE(CaricaOrePresenzaModuli(contesto)) << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(modulo(kRossi), c.expected);
    }
    g_ModoEsecuzione = "DEBUG";
    dialogs.expectMessage("Il numero di ore di presenza risulta negativo.");
    download("OrePresenzaModuli.tx1", {riga("1001", kRossi, "5")});
    ASSERT_TRUE(CaricaOrePresenzaModuli(contesto));
    dialogs.verify();
    EXPECT_EQ(modulo(kRossi), "5|80");  // the presence of the case before stays
    EXPECT_EQ(barra.didascalie.last(), "Caricamento OrePresenzaModuli.tx1  -  Iscrizione Allievi");
}

// Withdrawn trainees, Null absences, unknown enrolments and hours that are
// not a number are skipped.
TEST_F(AttendanceHoursTest, LinesSkipped) {
    sql("UPDATE AllieviIscrizioni SET Ritirato = True WHERE CodFiscale = '" + kRossi.codFiscale + "'");
    sql("UPDATE AllieviIscrizioni SET OreAssenzaAnnue = Null WHERE CodFiscale = '" + kBianchi.codFiscale + "'");
    const QString before = picture();
    download("OrePresenzaModuli.tx1", {riga("1001", kRossi, "100"), riga("1002", kBianchi, "100"),
                                       riga("1001", kBianchi, "100"), riga("1002", kBianchi, "abc")});
    ASSERT_TRUE(CaricaOrePresenzaModuli(contesto));
    EXPECT_EQ(picture(), before);
}

TEST_F(AttendanceHoursTest, FailuresChangeNothing) {
    const QString before = picture();
    struct Case {
        const char* what;
        QStringList line;
        QString error;
    };
    const Case cases[] = {
        {"hours past 16 bits", riga("1001", kRossi, "40000"), "CaricaOrePresenzaModuli - 6 - "},
        {"activity not a number", riga("x", kRossi, "10"), "CaricaOrePresenzaModuli - 13 - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        download("OrePresenzaModuli.tx1", {riga("1002", kBianchi, "100"), c.line});
        EXPECT_FALSE(CaricaOrePresenzaModuli(contesto));
        EXPECT_TRUE(contesto.ErroreCaricamento.startsWith(c.error)) << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(picture(), before);
    }
    ore(kRossi, "-10", "0", "0");
    const QString negativa = picture();
    download("OrePresenzaModuli.tx1", {riga("1001", kRossi, "32767")});
    EXPECT_FALSE(CaricaOrePresenzaModuli(contesto));
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaOrePresenzaModuli - 6 - "));
    EXPECT_EQ(picture(), negativa);
}

}  // namespace
