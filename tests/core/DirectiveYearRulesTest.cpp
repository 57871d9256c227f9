#include "core/DirectiveYearRules.h"

#include "DossierFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"

#include <QSet>

namespace {

// The directive-year pairs of 2007-2009 under the current rules, as the
// regional rules list them.
const QList<QPair<QString, QList<int>>> kPairsSezioneVAOre{
    {"2007", {5, 13, 68, 69}},
    {"2008", {2, 5, 13, 34, 38, 40, 41, 42, 44, 45, 48, 49, 54, 55, 57, 60, 62, 68, 69, 73, 74, 75}},
    {"2009", {10, 13, 14, 19, 24, 29, 32, 34, 38, 40, 41, 42, 43, 44, 45, 48,
              49, 50, 52, 53, 54, 55, 58, 60, 62, 68, 69, 70, 72, 73, 74, 75}},
};

class DirectiveYearRulesTest : public ::testing::Test {
protected:
    ~DirectiveYearRulesTest() override { resetWorkingContext(); }

    bool sezioneVAOre(int codDiret, const QString& annGest) {
        g_CodDiret = quint8(codDiret);
        g_AnnGest = annGest;
        return DirettivaConSezioneVAOre();
    }
};

TEST_F(DirectiveYearRulesTest, ExactlyTheFiftyEightListedPairsBefore2010) {
    int listed = 0;
    for (const auto& [anno, codici] : kPairsSezioneVAOre) {
        const QSet<int> elencati(codici.begin(), codici.end());
        listed += int(elencati.size());
        for (int codice = 0; codice <= 255; ++codice)
            EXPECT_EQ(sezioneVAOre(codice, anno), elencati.contains(codice)) << codice << "-" << anno.toStdString();
    }
    EXPECT_EQ(listed, 58);
    for (const char* anno : {"2006", "2005"}) {
        for (int codice = 0; codice <= 255; ++codice) EXPECT_FALSE(sezioneVAOre(codice, anno)) << codice << "-" << anno;
    }
}

TEST_F(DirectiveYearRulesTest, From2010EveryDirectiveFollowsTheCurrentRules) {
    for (const char* anno : {"2010", "2013", "2024"}) {
        for (int codice : {0, 1, 2, 99, 255}) EXPECT_TRUE(sezioneVAOre(codice, anno)) << codice << "-" << anno;
    }
    EXPECT_TRUE(sezioneVAOre(13, "2009"));
    EXPECT_FALSE(sezioneVAOre(1, "2009"));
    EXPECT_FALSE(sezioneVAOre(2, "2007"));
    // The key is compared as text: extra characters never match.
    EXPECT_FALSE(sezioneVAOre(13, "2009 "));
    EXPECT_EQ(errorNumberOf([this] { sezioneVAOre(13, "duemila"); }), kl::err::TypeMismatch);
}

TEST_F(DirectiveYearRulesTest, PeriodCoherenceWithTheManagementYear) {
    struct Case {
        int codDiret, quadrimestre, annoSolare, annGest;
        bool ammesso;
    };
    const Case cases[] = {
        {60, 3, 2008, 2009, true},  {60, 3, 2009, 2009, false}, {60, 1, 2009, 2009, true},  {60, 2, 2009, 2009, true},
        {60, 2, 2010, 2009, false}, {60, 99, 2010, 2009, true}, {60, 99, 2009, 2009, true}, {60, 99, 2008, 2009, false},
        {60, 4, 2009, 2009, false}, {1, 1, 2008, 2009, false},  {33, 3, 2008, 2009, true},  {62, 0, 2009, 2009, false},
        {5, 1, 2001, 2009, true},   {5, 3, 2015, 2009, true},   {5, 4, 2009, 2009, true},   {5, 99, 2008, 2009, false},
        {5, 99, 2009, 2009, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PeriodoSuccessivoAmmesso("2009/1234", c.quadrimestre, c.annoSolare, c.annGest, c.codDiret), c.ammesso)
            << c.codDiret << " period " << c.quadrimestre << " of " << c.annoSolare;
    }
}

TEST_F(DirectiveYearRulesTest, TheRegionsOwnCodeIsRegional) {
    EXPECT_EQ(DescrizioneTipoPratica(kl::Variant("RV")), "regionale");
    for (const kl::Variant& altro : {kl::Variant("rv"), kl::Variant("TO"), kl::Variant("RV "), kl::Variant(""),
                                     kl::Variant::null(), kl::Variant(5)})
        EXPECT_EQ(DescrizioneTipoPratica(altro), "provinciale") << altro.debugString().toStdString();
}

TEST_F(DirectiveYearRulesTest, DirectiveYearKey) {
    EXPECT_EQ(ChiaveDirettivaAnno(5, "2007"), "5-2007");
    EXPECT_EQ(ChiaveDirettivaAnno(60, "2009"), "60-2009");
}

class ExcludedActionsTest : public DossierFixture {};

TEST_F(ExcludedActionsTest, ExcludedActionsOfDirective60) {
    build();
    for (const auto& [azione, esclusa] : {std::pair{20, false}, {10, true}, {21, true}, {22, true}, {30, true}}) {
        sql(QString("UPDATE Corsi SET CodiceAzione = %1 WHERE IdAttivita = 1001").arg(azione));
        EXPECT_EQ(AttivitaAzioneEsclusa(1001), esclusa) << azione;
    }
    sql("UPDATE Corsi SET CodiceAzione = NULL WHERE IdAttivita = 1001");
    EXPECT_FALSE(AttivitaAzioneEsclusa(1001));
    sql("UPDATE Corsi SET CodiceAzione = 21, CodDiret = 61 WHERE IdAttivita = 1001");
    EXPECT_FALSE(AttivitaAzioneEsclusa(1001));
    EXPECT_FALSE(AttivitaAzioneEsclusa(4711));
}

TEST_F(ExcludedActionsTest, EveryReportedActivityOfTheDossierMustBeAnExcludedAction) {
    addActivity(1010, "P");
    build();
    EXPECT_FALSE(ElencoAttivitaTipo("2009/1234"));
    sql("UPDATE Corsi SET CodiceAzione = 21 WHERE TipoAttivita IN ('C', 'I')");
    EXPECT_TRUE(ElencoAttivitaTipo("2009/1234"));  // the project is not of the reported types
    sql("UPDATE Corsi SET CodiceAzione = 20 WHERE IdAttivita = 1003");
    EXPECT_FALSE(ElencoAttivitaTipo("2009/1234"));
    sql("UPDATE Corsi SET NumPratica = '2009/5678' WHERE IdAttivita = 1003");  // another dossier
    EXPECT_TRUE(ElencoAttivitaTipo("2009/1234"));
    EXPECT_TRUE(ElencoAttivitaTipo("2009/9999"));  // no activities
    g_TipoAttRendiconto = "( NULL )";
    EXPECT_TRUE(ElencoAttivitaTipo("2009/5678"));
}

TEST_F(ExcludedActionsTest, SystemActionByItsTitle) {
    build();
    EXPECT_FALSE(AttivitaAzioneDiSistema(1001));
    sql("UPDATE Corsi SET DenCorso = 'Azione di Sistema' WHERE IdAttivita = 1001");
    EXPECT_TRUE(AttivitaAzioneDiSistema(1001));
    EXPECT_FALSE(AttivitaAzioneDiSistema(1002));
    sql("UPDATE Corsi SET DenCorso = 'Azione di Sistema - seconda' WHERE IdAttivita = 1001");
    EXPECT_FALSE(AttivitaAzioneDiSistema(1001));
}

}  // namespace
