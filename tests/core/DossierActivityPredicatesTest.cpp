#include "core/DossierActivityPredicates.h"

#include "DossierFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "core/IniProcedures.h"
#include "platform/base/AppError.h"
#include "platform/db/DbErrors.h"

namespace {

class DossierActivityPredicatesTest : public DossierFixture {
protected:
    void characteristic(int idAttivita, int codCaratteristica) {
        sql(QString("INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, AnnGest, "
                    "Descrizione, IdAttivita, RispostaValidata) VALUES (1, %1, 60, '2009/1234', '2009', "
                    "'Caratteristica', %2, 'S')")
                .arg(codCaratteristica)
                .arg(idAttivita));
    }
};

TEST_F(DossierActivityPredicatesTest, InterventionsOnly) {
    build();
    EXPECT_FALSE(SoloInterventi());
    sql("UPDATE Corsi SET TipoAttivita = 'I'");
    EXPECT_TRUE(SoloInterventi());
    sql("UPDATE Corsi SET TipoAttivita = NULL WHERE IdAttivita = 1001");
    EXPECT_FALSE(SoloInterventi());
    g_NumPratica = "2009/9999";  // no activities: 0 equals 0
    EXPECT_TRUE(SoloInterventi());
}

TEST_F(DossierActivityPredicatesTest, StructuredCoursesAreNeitherProjectsNorVouchers) {
    build();
    EXPECT_FALSE(PraticaSenzaCorsiStrutturati());
    sql("UPDATE Corsi SET CodPercorso = 3 WHERE TipoAttivita = 'C'");
    EXPECT_FALSE(PraticaSenzaCorsiStrutturati());  // the intervention is structured
    sql("UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = 1003");
    EXPECT_TRUE(PraticaSenzaCorsiStrutturati());
    sql("UPDATE Corsi SET TipoAttivita = 'C', CodPercorso = NULL WHERE IdAttivita = 1003");
    EXPECT_TRUE(PraticaSenzaCorsiStrutturati());  // Null drops out
    sql("UPDATE Corsi SET TipoAttivita = NULL, CodPercorso = 1 WHERE IdAttivita = 1003");
    EXPECT_TRUE(PraticaSenzaCorsiStrutturati());
    sql("UPDATE Corsi SET TipoAttivita = 'C', AnnGest = '2010' WHERE IdAttivita = 1003");
    EXPECT_TRUE(PraticaSenzaCorsiStrutturati());  // another management year
    g_NumPratica = "2009/9999";
    EXPECT_TRUE(PraticaSenzaCorsiStrutturati());
}

TEST_F(DossierActivityPredicatesTest, ParentDossiersMissingFromTheDatabase) {
    addActivity(1020, "I");
    addActivity(1021, "I");
    addActivity(1022, "I");
    build();
    EXPECT_EQ(PraticaPadreMancante("2009/1234"), "");                               // empty texts are skipped
    sql("UPDATE Corsi SET NumPraticaPadre = '2009/1234' WHERE IdAttivita = 1003");  // present
    sql("UPDATE Corsi SET NumPraticaPadre = '2008/0007' WHERE IdAttivita IN (1020, 1021)");
    sql("UPDATE Corsi SET NumPraticaPadre = NULL WHERE IdAttivita = 1001");
    EXPECT_EQ(PraticaPadreMancante("2009/1234"), " 2008/0007");
    sql("UPDATE Corsi SET NumPraticaPadre = '2008/0009' WHERE IdAttivita = 1022");
    const QString missing = PraticaPadreMancante("2009/1234");
    EXPECT_TRUE(missing == " 2008/0007, 2008/0009" || missing == " 2008/0009, 2008/0007") << missing.toStdString();
    EXPECT_EQ(PraticaPadreMancante("2009/9999"), "");
}

TEST_F(DossierActivityPredicatesTest, DeductionsOfReportedActivitiesOnly) {
    addActivity(1010, "P");
    build();
    sql("UPDATE Corsi SET ImportoDecurtazioni = 150, Rendicontato = 'N' WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET ImportoDecurtazioni = 150, Rendicontato = 'S' WHERE IdAttivita = 1010");
    EXPECT_FALSE(EsistonoDecurtazioni());  // excluded, and a type outside the final report
    sql("UPDATE Corsi SET ImportoDecurtazioni = 0, Rendicontato = 'S' WHERE IdAttivita = 1002");
    EXPECT_FALSE(EsistonoDecurtazioni());
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
    EXPECT_TRUE(EsistonoDecurtazioni());
}

TEST_F(DossierActivityPredicatesTest, CharacteristicsAreCheckedOnlyInTheConfiguredProvinces) {
    build();
    EXPECT_FALSE(EsistonoCorsiSenzaCaratteristiche("2009/1234"));  // none configured
    ASSERT_TRUE(ScriviINI("CONTROLLI PRATICHE", "PROVINCE_CARATTERISTICHE", "CN, TO"));
    EXPECT_TRUE(EsistonoCorsiSenzaCaratteristiche("2009/1234"));
    characteristic(1001, 1);
    characteristic(1001, 2);
    EXPECT_TRUE(EsistonoCorsiSenzaCaratteristiche("2009/1234"));  // the merged course has none
    characteristic(1002, 1);
    EXPECT_FALSE(EsistonoCorsiSenzaCaratteristiche("2009/1234"));  // the intervention is not a course
    sql("DELETE * FROM Caratteristiche WHERE IdAttivita = 1002");
    ASSERT_TRUE(ScriviINI("CONTROLLI PRATICHE", "PROVINCE_CARATTERISTICHE", "CN,AT"));
    EXPECT_FALSE(EsistonoCorsiSenzaCaratteristiche("2009/1234"));
    sql("UPDATE Corsi SET Prov_Pratica = NULL");
    EXPECT_EQ(errorNumberOf([] { EsistonoCorsiSenzaCaratteristiche("2009/1234"); }), kl::err::InvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([] { EsistonoCorsiSenzaCaratteristiche("2009/9999"); }), kl::dberr::NoCurrentRecord);
}

TEST_F(DossierActivityPredicatesTest, ApprovedItem35_6WithoutHoursOrAmount) {
    build();
    EXPECT_FALSE(EsistonoSpeseApprovateNulle("2009/1234"));
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, Ore_Spesa, "
        "Euro) VALUES (1001, 35, 6, 18, 20, 300)");
    EXPECT_FALSE(EsistonoSpeseApprovateNulle("2009/1234"));
    sql("UPDATE Corsi_Spese_Approvate SET Ore_Spesa = 0 WHERE Cod_Gruppo = 35");
    EXPECT_TRUE(EsistonoSpeseApprovateNulle("2009/1234"));  // an amount does not help
    sql("UPDATE Corsi_Spese_Approvate SET Ore_Spesa = 20, Euro = 0 WHERE Cod_Gruppo = 35");
    EXPECT_TRUE(EsistonoSpeseApprovateNulle("2009/1234"));
    sql("UPDATE Corsi_Spese_Approvate SET StatoAvanzamentoSpesa = 40 WHERE Cod_Gruppo = 35");
    EXPECT_FALSE(EsistonoSpeseApprovateNulle("2009/1234"));  // only the approval stage
    sql("UPDATE Corsi_Spese_Approvate SET StatoAvanzamentoSpesa = 18, Euro = NULL WHERE Cod_Gruppo = 35");
    EXPECT_FALSE(EsistonoSpeseApprovateNulle("2009/1234"));  // Null drops out
    EXPECT_FALSE(EsistonoSpeseApprovateNulle("2009/5678"));
}

TEST_F(DossierActivityPredicatesTest, DuplicatePrivateContributionItems) {
    build();
    EXPECT_FALSE(EsistonoSpese17Duplicate("2009/1234"));
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa) "
        "VALUES (1002, 17, 1, 18)");
    EXPECT_FALSE(EsistonoSpese17Duplicate("2009/1234"));  // one each
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa) "
        "VALUES (1001, 17, 1, 60)");
    EXPECT_TRUE(EsistonoSpese17Duplicate("2009/1234"));  // any stage
    EXPECT_FALSE(EsistonoSpese17Duplicate("2009/5678"));
}

TEST_F(DossierActivityPredicatesTest, DuplicateConsuntivoMacroItemsOtherThan17) {
    dossier.addConsuntivoItem(1001, 11, 1, 1000);
    dossier.addConsuntivoItem(1001, 17, 1, 200);
    dossier.addConsuntivoItem(1002, 11, 1, 500);
    build();
    EXPECT_FALSE(EsistonoConsuntiviDuplicati("2009/1234"));
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (1001, 17, 2)");
    EXPECT_FALSE(EsistonoConsuntiviDuplicati("2009/1234"));  // macro-item 17 never counts
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (1002, 11, 2)");
    EXPECT_TRUE(EsistonoConsuntiviDuplicati("2009/1234"));
    EXPECT_FALSE(EsistonoConsuntiviDuplicati("2009/5678"));
}

}  // namespace
