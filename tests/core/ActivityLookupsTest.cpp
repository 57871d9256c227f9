#include "core/ActivityLookups.h"

#include "DossierFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/ui/RunMode.h"

namespace {

class ActivityLookupsTest : public DossierFixture {
protected:
    void setL2WithProjectOperations() {
        sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P' WHERE CodDiret = 60");
    }
    // Two editions (type 'C' courses) of project 1010.
    void addEditions() {
        addActivity(1010, "P");
        addActivity(1011, "C").set("IdCorsoPrincipale", 1010);
        addActivity(1012, "C").set("IdCorsoPrincipale", 1010);
    }
};

TEST_F(ActivityLookupsTest, OperationAndPrincipalCourseReadAsZeroWhenAbsent) {
    build();
    EXPECT_EQ(RicavaIdOperazione(1001), 0);  // Null
    sql("UPDATE Corsi SET IdOperazione = 77 WHERE IdAttivita = 1001");
    EXPECT_EQ(RicavaIdOperazione(1001), 77);
    EXPECT_EQ(RicavaIdOperazione(4711), 0);

    EXPECT_EQ(LeggiIdCorsoPrincipale(1002), 1001);
    EXPECT_EQ(LeggiIdCorsoPrincipale(4711), 0);
    sql("UPDATE Corsi SET IdCorsoPrincipale = NULL WHERE IdAttivita = 1002");
    EXPECT_EQ(LeggiIdCorsoPrincipale(1002), 0);
}

TEST_F(ActivityLookupsTest, ProvinceOfTheDossier) {
    build();
    EXPECT_EQ(LeggiProvPratica("2009/1234"), "TO");
    EXPECT_EQ(errorNumberOf([] { LeggiProvPratica("2009/9999"); }), kl::dberr::NoCurrentRecord);
    sql("UPDATE Corsi SET Prov_Pratica = NULL");
    EXPECT_EQ(errorNumberOf([] { LeggiProvPratica("2009/1234"); }), kl::err::InvalidUseOfNull);
}

TEST_F(ActivityLookupsTest, ApprovedItemsAtTheApprovalStageOnly) {
    build();
    EXPECT_TRUE(EsisteSpesaApprovata(1001, 2, 1));
    EXPECT_FALSE(EsisteSpesaApprovata(1001, 2, 3));
    EXPECT_FALSE(EsisteSpesaApprovata(1003, 2, 2));
    sql("UPDATE Corsi_Spese_Approvate SET StatoAvanzamentoSpesa = 40 WHERE IdAttivita = 1001 AND Cod_Gruppo = 2 "
        "AND Cod_Spesa = 1");
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa) "
        "VALUES (1001, 2, 1, 60)");
    EXPECT_FALSE(EsisteSpesaApprovata(1001, 2, 1));
}

TEST_F(ActivityLookupsTest, MergedCourseUnderDirective13) {
    build();
    EXPECT_FALSE(CorsoAccorpatoDir13(1002));  // directive 60
    g_CodDiret = 12;
    EXPECT_FALSE(CorsoAccorpatoDir13(1002));
    g_CodDiret = 13;
    EXPECT_TRUE(CorsoAccorpatoDir13(1002));
    EXPECT_FALSE(CorsoAccorpatoDir13(1001));
    sql("UPDATE Corsi SET ProgrAccorp = -1 WHERE IdAttivita = 1001");
    EXPECT_TRUE(CorsoAccorpatoDir13(1001));
    // A missing activity gives an empty merge text, which is no number.
    EXPECT_EQ(errorNumberOf([] { CorsoAccorpatoDir13(4711); }), kl::err::TypeMismatch);
}

TEST_F(ActivityLookupsTest, MergedCourseUnderAnL2DirectiveWithProjectOperations) {
    build();
    EXPECT_FALSE(CorsoAccorpatoL2(1002));
    setL2WithProjectOperations();
    EXPECT_TRUE(CorsoAccorpatoL2(1002));
    EXPECT_FALSE(CorsoAccorpatoL2(1001));
    EXPECT_TRUE(CorsoAccorpatoL2(4711));  // the empty text is not "0"
    EXPECT_EQ(LeggiProgrAccorpTesto(1002), "1");
    EXPECT_EQ(LeggiProgrAccorpTesto(4711), "");
    sql("UPDATE Corsi SET ProgrAccorp = NULL WHERE IdAttivita = 1002");
    // A Null merge number reads as the empty text, as a missing activity.
    EXPECT_EQ(LeggiProgrAccorpTesto(1002), "");
    EXPECT_TRUE(CorsoAccorpatoL2(1002));
}

TEST_F(ActivityLookupsTest, OnlyANullCauseMeansNotSuppressed) {
    build();
    EXPECT_FALSE(AttivitaSoppressa(1001));
    sql("UPDATE Corsi SET CausaleSoppressione = 0 WHERE IdAttivita = 1001");
    EXPECT_TRUE(AttivitaSoppressa(1001));
    EXPECT_FALSE(AttivitaSoppressa(4711));
}

TEST_F(ActivityLookupsTest, CertifiedUnderTheNewerRulesInTheReceiptsDatabase) {
    build();
    EXPECT_FALSE(AttivitaCertificato633(1001));
    sqlReceipts("UPDATE Corsi SET Certificato633 = 'S' WHERE IdAttivita = 1001");
    EXPECT_TRUE(AttivitaCertificato633(1001));
    EXPECT_FALSE(AttivitaCertificato633(1002));
    sqlReceipts("UPDATE Corsi SET Certificato633 = NULL WHERE IdAttivita = 1001");
    EXPECT_FALSE(AttivitaCertificato633(1001));
    // The local database is not asked.
    sql("DROP TABLE Corsi_Spese_Approvate");
    sqlReceipts("UPDATE Corsi SET Certificato633 = 'S' WHERE IdAttivita = 1002");
    EXPECT_TRUE(AttivitaCertificato633(1002));
    EXPECT_TRUE(g_cnVX7310->isOpen());  // the caller closes it
}

TEST_F(ActivityLookupsTest, AFailedReadOfTheReceiptsDatabaseIsShownAndGivesFalse) {
    build();
    g_cnVX7310->close();
    dialogs.expectMessage("3420 - Oggetto non valido o non più impostato.");
    EXPECT_FALSE(AttivitaCertificato633(1001));
}

TEST_F(ActivityLookupsTest, InTheDebugCommandLineTheReadCanBeRetried) {
    build();
    kl::setRawCommandLine("DEBUG");
    const auto receipts = g_cnVX7310;
    g_cnVX7310.reset();
    dialogs.expectMessage("3420 - Oggetto non valido o non più impostato.");
    dialogs.expectMessage("RESUME").answer(kl::Answer::Ok).andDo([&] { g_cnVX7310 = receipts; });
    EXPECT_FALSE(AttivitaCertificato633(1001));
    sqlReceipts("UPDATE Corsi SET Certificato633 = 'S' WHERE IdAttivita = 1001");
    EXPECT_TRUE(AttivitaCertificato633(1001));
}

TEST_F(ActivityLookupsTest, ReportableTraineesUnlessTheCourseIsOfTheAdmittedRelation) {
    build();
    EXPECT_FALSE(AttivitaConAllieviRendicontabili(1001));
    sql("UPDATE Direttiva SET ObbligoAllieviRendicontabili = 'S'");
    EXPECT_TRUE(AttivitaConAllieviRendicontabili(1001));
    sql("UPDATE Corsi SET TipoRapporto = 'IN' WHERE IdAttivita IN (1001, 1003)");
    EXPECT_FALSE(AttivitaConAllieviRendicontabili(1001));
    EXPECT_TRUE(AttivitaConAllieviRendicontabili(1003));  // not a course
}

TEST_F(ActivityLookupsTest, EditionsWithValuesInTheWorkingPeriod) {
    addEditions();
    dossier.addDeclaredValue(1011, 2009, 1, 2, 1, 100, 10);
    dossier.addDeclaredValue(1012, 2009, 2, 2, 1, 100, 10);  // another period
    build();
    EXPECT_FALSE(CorsiSenzaValAttPeriodo(1010));
    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1012, 2009, 1, 2, 2, 50, 5)");
    EXPECT_TRUE(CorsiSenzaValAttPeriodo(1010));
    g_QuadrimestreNum = 2;
    EXPECT_FALSE(CorsiSenzaValAttPeriodo(1010));
    sql("UPDATE Corsi SET DataSoppressione = #03/15/2009# WHERE IdAttivita = 1011");
    EXPECT_TRUE(CorsiSenzaValAttPeriodo(1010));
    EXPECT_TRUE(CorsiSenzaValAttPeriodo(4711));  // no editions
}

TEST_F(ActivityLookupsTest, EditionsCertifiedAndReported) {
    addEditions();
    build();
    sql("UPDATE Corsi SET Certificato = 'S', Rendicontato = 'S' WHERE IdAttivita = 1011");
    sql("UPDATE Corsi SET Certificato = NULL, Rendicontato = 'N' WHERE IdAttivita = 1012");
    EXPECT_FALSE(CorsiNonCertificati(1010));
    EXPECT_FALSE(CorsiNonRendicontati(1010));
    sql("UPDATE Corsi SET DataSoppressione = #03/15/2009# WHERE IdAttivita = 1012");
    EXPECT_TRUE(CorsiNonCertificati(1010));
    EXPECT_TRUE(CorsiNonRendicontati(1010));
    sql("UPDATE Corsi SET DataSoppressione = NULL, Certificato = 'S', Rendicontato = '' WHERE IdAttivita = 1012");
    EXPECT_TRUE(CorsiNonCertificati(1010));
    EXPECT_FALSE(CorsiNonRendicontati(1010));
    EXPECT_TRUE(CorsiNonCertificati(4711));
    EXPECT_TRUE(CorsiNonRendicontati(4711));
}

TEST_F(ActivityLookupsTest, TransmittedFinalReportOfTheWorkingDossier) {
    build();
    g_RendicontoTrasmesso = true;
    LeggiRendicontoTrasmesso();
    EXPECT_FALSE(g_RendicontoTrasmesso);
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1003");
    LeggiRendicontoTrasmesso();
    EXPECT_TRUE(g_RendicontoTrasmesso);
    g_GrupOpe = "B";  // another operator group
    LeggiRendicontoTrasmesso();
    EXPECT_FALSE(g_RendicontoTrasmesso);
}

}  // namespace
