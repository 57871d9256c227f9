#include "QuoteSharesFixture.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "receipts/ActivityKinds.h"
#include "support/StructureStopMessage.h"

namespace {

using namespace kl::test::fixture;

class ActivityKindsTest : public receipts_test::QuoteSharesFixture {
protected:
    ~ActivityKindsTest() override { g_TipologiaCorso.clear(); }
};

TEST_F(ActivityKindsTest, KindLabels) {
    addActivity(1005, "P");
    addActivity(1006, "M");
    addActivity(1007, "X");
    build();
    sql("UPDATE Corsi SET TipoAttivita = Null WHERE IdAttivita = 1007");
    struct Case {
        int id;
        const char* structure;
        const char* label;
    };
    const Case cases[] = {
        {kCorso, "N", "CORSO PRINCIPALE"},
        {kCorsoAccorpato, "S", "CORSO DI PROGETTO"},
        {kCorsoAccorpato, "N", "CORSO ACCORPATO"},
        {kIntervento, "N", "INTERVENTO HANDICAP"},
        {1005, "S", "PROGETTO"},
        {1006, "N", "PROGETTO"},
        {1007, "N", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        g_StrutturaProgetto = c.structure;
        EXPECT_EQ(DescriviTipoAttivita(c.id), c.label);
    }
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'");
    EXPECT_EQ(DescriviTipoAttivita(kCorso), "PROGETTOtipo82");
    EXPECT_EQ(DescriviTipoAttivita(kCorsoAccorpato), "MODULOtipo82");
    EXPECT_EQ(DescriviTipoAttivita(kIntervento), "PROGETTOtipo82") << "whatever its TipoAttivita";
    EXPECT_EQ(errorNumberOf([] { DescriviTipoAttivita(4242); }), 3021);
}

TEST_F(ActivityKindsTest, AMergedCourseUnderAnUnknownStructureEndsTheProgram) {
    build();
    g_StrutturaProgetto = "X";
    EXPECT_EQ(DescriviTipoAttivita(kCorso), "CORSO PRINCIPALE") << "a principal course needs no structure";
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(DescriviTipoAttivita(kCorsoAccorpato), kl::ProgramEnded);
    dialogs.verify();
}

TEST_F(ActivityKindsTest, TotalsByKind) {
    buildWithShares();
    // Consuntivo of the paid shares of 1001 alone: 2000 + 600 + 200 - 100;
    // with its group, the merged course's 500 + 70 too. Recognised amounts
    // as in the quote-share sums.
    struct Case {
        const char* label;
        int id;
        double quotaS, quotaN;  // SommaQuoteParteTipologia under "S", "N"
        double riconosciutoS, riconosciutoN;
    };
    const Case cases[] = {
        {"CORSO PRINCIPALE", kCorso, 2700, 3270, 2570.25, 3090.25},
        {"CORSO ACCORPATO", kCorsoAccorpato, 0, 0, 0, 0},
        {"CORSO DI PROGETTO", kCorso, 2700, 2700, 2570.25, 2570.25},
        {"INTERVENTO HANDICAP", kIntervento, 0, 0, 0, 0},
        {"PROGETTO", kCorso, 0, 3270, 0, 3090.25},
        {"PROGETTOtipo82", kCorso, 3270, 3270, 0, 3090.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        g_TipologiaCorso = c.label;
        g_StrutturaProgetto = "S";
        EXPECT_DOUBLE_EQ(SommaQuoteParteTipologia(c.id), c.quotaS);
        EXPECT_DOUBLE_EQ(SommaRiconosciutoQuoteParteTipologia(c.id), c.riconosciutoS);
        g_StrutturaProgetto = "N";
        EXPECT_DOUBLE_EQ(SommaQuoteParteTipologia(c.id), c.quotaN);
        EXPECT_DOUBLE_EQ(SommaRiconosciutoQuoteParteTipologia(c.id), c.riconosciutoN);
    }
    g_TipologiaCorso = "MODULOtipo82";
    g_StrutturaProgetto = "S";
    EXPECT_DOUBLE_EQ(SommaQuoteParteTipologia(kCorso), 0);
    g_StrutturaProgetto = "N";
    EXPECT_DOUBLE_EQ(SommaQuoteParteTipologia(kCorso), 3270);
}

TEST_F(ActivityKindsTest, ALabelWithoutARuleIsAnErrorNamingIt) {
    buildWithShares();
    g_StrutturaProgetto = "N";
    for (const char* label : {"MODULO APPRENDISTATO", ""}) {
        SCOPED_TRACE(label);
        g_TipologiaCorso = label;
        try {
            SommaQuoteParteTipologia(kCorso);
            ADD_FAILURE() << "no error";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), 5);
            EXPECT_TRUE(e.description().contains(QStringLiteral("'") + label + "'")) << e.description().toStdString();
        }
        EXPECT_EQ(errorNumberOf([] { SommaRiconosciutoQuoteParteTipologia(kCorso); }), 5);
    }
    g_TipologiaCorso = "MODULOtipo82";
    EXPECT_EQ(errorNumberOf([] { SommaRiconosciutoQuoteParteTipologia(kCorso); }), 5);
}

TEST_F(ActivityKindsTest, EachHalfOfTheConsuntivoIsRoundedBeforeTheSubtraction) {
    dossier.addActivity({.idAttivita = 1004, .progrAttivita = 4, .progrAccorp = 2, .denCorso = "Corso di progetto"});
    dossier.addReceipt({.progr = "000007",
                        .descrizione = "Materiale didattico",
                        .numFattura = "9/2009",
                        .data = QDate(2009, 3, 2),
                        .dataQuietanza = QDate(2009, 3, 9),
                        .imponibileEuro = 100.006});
    dossier.addQuoteShare("000007", kAnnualitaNormale, 1004, "b", 1, 100.006, 100);
    dossier.addQuoteShare(kGiustifNotaCredito, kAnnualitaNormale, 1004, "b", 1, 0.004, 100);
    build();
    g_StrutturaProgetto = "S";
    g_TipologiaCorso = DescriviTipoAttivita(1004);
    ASSERT_EQ(g_TipologiaCorso, "CORSO DI PROGETTO");
    EXPECT_DOUBLE_EQ(SommaQuoteParteTipologia(1004), 100.01) << "100.006 -> 100.01 and 0.004 -> 0";
}

}  // namespace
