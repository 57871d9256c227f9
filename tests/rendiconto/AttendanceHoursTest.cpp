// The module and presence hours of the final-report load.

#include "../services/BothDatabasesPicture.h"
#include "RendFixture.h"
#include "core/FieldProcedures.h"
#include "platform/base/VbConvert.h"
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

// The hours a value or field gives, or the error number it raises.
template <typename Lettura>
QString esito(Lettura&& lettura) {
    QString valore;
    const int errore = kl::test::errorNumberOf([&] { valore = lettura(); });
    return errore ? QStringLiteral("error %1").arg(errore) : valore;
}

// A stored hour column read directly when it holds a whole number within
// 16 bits reads as the general conversions read it, at those limits and
// past them, and for every other kind of value.
TEST(OreMemorizzateTest, ReadAsTheGeneralConversions) {
    const kl::Variant valori[] = {kl::Variant::null(),
                                  kl::Variant::fromByte(0),
                                  kl::Variant::fromByte(255),
                                  kl::Variant::fromInteger(-32768),
                                  kl::Variant::fromInteger(32767),
                                  kl::Variant::fromInteger(-1),
                                  kl::Variant::fromLong(32767),
                                  kl::Variant::fromLong(32768),
                                  kl::Variant::fromLong(-32768),
                                  kl::Variant::fromLong(-32769),
                                  kl::Variant(2.5),
                                  kl::Variant(3.5),
                                  kl::Variant(-0.5),
                                  kl::Variant(40000.0),
                                  kl::Variant::fromSingle(1.5f),
                                  kl::Variant::fromCurrency(7.5),
                                  kl::Variant(true),
                                  kl::Variant(false),
                                  kl::Variant(QStringLiteral("12")),
                                  kl::Variant(QStringLiteral(" 12,5 ")),
                                  kl::Variant(QStringLiteral("abc")),
                                  kl::Variant(QString()),
                                  kl::Variant(QStringLiteral("40000"))};
    for (const kl::Variant& v : valori) {
        const QString generale = esito([&] { return QString::number(kl::CInt(kl::Variant(CampoInNumero(v)))); });
        EXPECT_EQ(esito([&] { return QString::number(OreMemorizzate(v)); }), generale) << kl::CStr(v).toStdString();
    }
}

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

// Withdrawn trainees, Null absences, unknown enrolments and empty hours are
// skipped.
TEST_F(AttendanceHoursTest, LinesSkipped) {
    sql("UPDATE AllieviIscrizioni SET Ritirato = True WHERE CodFiscale = '" + kRossi.codFiscale + "'");
    sql("UPDATE AllieviIscrizioni SET OreAssenzaAnnue = Null WHERE CodFiscale = '" + kBianchi.codFiscale + "'");
    const QString before = picture();
    download("OrePresenzaModuli.tx1", {riga("1001", kRossi, "100"), riga("1002", kBianchi, "100"),
                                       riga("1001", kBianchi, "100"), riga("1002", kBianchi, "")});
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
        {"hours past 16 bits", riga("1001", kRossi, "40000"), "CaricaOrePresenzaModuli - 13 - Il campo OreModulo "},
        {"activity not a number", riga("x", kRossi, "10"), "CaricaOrePresenzaModuli - 13 - Il campo IdAttivita "},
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

// Each field in a form its reader refuses fails the file with the line
// naming the field, the file and the service, and neither database
// changes, a sound line before it included: the activity a whole number of
// the Long range, the tax code without a NUL, the hours a whole number from
// 0 to 32,767. A line whose enrolment is not stored is read all the same.
// The bounds of the hours are taken as they are.
TEST_F(AttendanceHoursTest, AFieldItsReaderRefusesFailsTheFileAndChangesNothing) {
    const QString before = immagineDueDatabase();
    struct Campo {
        int n;
        QString nome;
        QStringList malformati;
    };
    const QString nul = kRossi.codFiscale.left(8) + QChar(0) + kRossi.codFiscale.mid(8);
    const Campo campi[] = {{1, "IdAttivita", InteriMalformati()},
                           {4, "CodFiscale", {nul}},
                           {5, "OreModulo", InteriMalformati() + QStringList{"32768", "+5"}}};
    for (const Campo& campo : campi)
        for (const QString& testo : campo.malformati)
            for (const QString& id : {QStringLiteral("1001"), QStringLiteral("1002")}) {
                if (campo.n == 5 && testo.isEmpty()) continue;  // empty hours skip the line
                SCOPED_TRACE((campo.nome + " " + id + " " + testo.left(40)).toStdString());
                QStringList malformata = riga(id, kRossi, "10");
                malformata[campo.n - 1] = testo;
                download("OrePresenzaModuli.tx1", {riga("1002", kBianchi, "100"), malformata});
                EXPECT_FALSE(CaricaOrePresenzaModuli(contesto));
                EXPECT_TRUE(
                    contesto.ErroreCaricamento.startsWith("CaricaOrePresenzaModuli - 13 - Il campo " + campo.nome +
                                                          " di OrePresenzaModuli.tx1 del servizio RENDICONTO riporta"))
                    << contesto.ErroreCaricamento.left(200).toStdString();
                EXPECT_EQ(immagineDueDatabase(), before);
            }
    const QPair<QString, QString> limiti[] = {{"0", "0|0"},
                                              {"32767", "32767|32767"},
                                              {"007", "7|7"},
                                              {" 12 ", "12|12"}};
    for (const auto& [ore, atteso] : limiti) {
        SCOPED_TRACE(ore.toStdString());
        download("OrePresenzaModuli.tx1", {riga("0001001", kRossi, ore)});
        ASSERT_TRUE(CaricaOrePresenzaModuli(contesto)) << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(modulo(kRossi), atteso);
    }
}

}  // namespace
