#include "core/PeriodRegisters.h"

#include "ChecksFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"

namespace {

class PeriodRegistersTest : public ChecksFixture {
protected:
    void registerPeriod(const QString& table, const QString& grupOpe, int operatore, const QString& anno,
                        const QString& periodo, const QString& annGest = "2009") {
        sql(QString("INSERT INTO %1 (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica) "
                    "VALUES ('%2', %3, '%4', '%5', 60, '%6', '2009/1234')")
                .arg(table, grupOpe)
                .arg(operatore)
                .arg(anno, periodo, annGest));
    }
    void declareClosing(int idAttivita) {
        sql(QString("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo) "
                    "VALUES (%1, 2010, 99, 100)")
                .arg(idAttivita));
    }
};

TEST_F(PeriodRegistersTest, PrintDateOfTheWorkingPeriod) {
    build();
    EXPECT_EQ(LeggiDataStampa(), "");
    registerPeriod("Stampati", "A", 417, "2009", "1");
    for (const auto& [value, text] : {std::pair{"NULL", ""}, {"''", ""}, {"'12/05/2009'", "12/05/2009"}}) {
        sql(QString("UPDATE Stampati SET DataStampa = %1").arg(value));
        EXPECT_EQ(LeggiDataStampa(), text) << value;
    }
    g_Quadrimestre = "2";
    EXPECT_EQ(LeggiDataStampa(), "");
}

TEST_F(PeriodRegistersTest, PrintedPeriodsAndTheClosingDeclaration) {
    build();
    registerPeriod("Stampati", "A", 417, "2009", "1");
    EXPECT_TRUE(PeriodoStampato("2009/1234", 2009, 1));
    EXPECT_FALSE(PeriodoStampato("2009/1234", 2009, 2));
    EXPECT_FALSE(PeriodoStampato("2009/1234", 2010, 1));
    EXPECT_FALSE(PeriodoStampato("2009/1234", 2010, 99));
    registerPeriod("Stampati", "A", 417, "2010", "C");
    EXPECT_TRUE(PeriodoStampato("2009/1234", 2010, 99));
    EXPECT_FALSE(PeriodoStampato("2009/5555", 2010, 99));
}

TEST_F(PeriodRegistersTest, TransmittedPeriodsWhateverTheOperator) {
    build();
    registerPeriod("Trasmessi", "B", 9, "2010", "C", "2008");
    EXPECT_TRUE(PeriodoPraticaTrasmesso("2009/1234", 2010, "C"));
    EXPECT_FALSE(PeriodoPraticaTrasmesso("2009/1234", 2010, "99"));
    EXPECT_FALSE(PeriodoPraticaTrasmesso("2009/1234", 2009, "C"));
    EXPECT_TRUE(EsisteTrasmissionePeriodo("non usato", "C", "2010"));
    EXPECT_FALSE(EsisteTrasmissionePeriodo("2009/1234", "1", "2010"));
    g_NumPratica = "2009/5555";
    EXPECT_FALSE(EsisteTrasmissionePeriodo("2009/1234", "C", "2010"));
}

TEST_F(PeriodRegistersTest, DeclaredValuesAndClosingExpensesUnderTheirNumbers) {
    dossier.addDeclaredValue(1001, 2009, 1, 2, 1, 100, 10);
    dossier.addDeclaredValue(1003, 2010, 99, 2, 1, 100, 10);
    build();
    EXPECT_TRUE(EsistePeriodoValAtt("2009/1234", 2009, 1));
    EXPECT_TRUE(EsistePeriodoValAtt("2009/1234", 2010, 99));
    EXPECT_FALSE(EsistePeriodoValAtt("2009/1234", 2009, 2));
    EXPECT_FALSE(EsistePeriodoValAtt("2009/5555", 2009, 1));
    EXPECT_FALSE(EsisteQuadrimestre99("2009/1234"));
    declareClosing(1002);
    EXPECT_TRUE(EsisteQuadrimestre99("2009/1234"));
    EXPECT_FALSE(EsisteQuadrimestre99("2009/5555"));
}

TEST_F(PeriodRegistersTest, TheClosingDeclarationMustCoverEveryReportedTypeActivity) {
    addActivity(1020, "M");  // not a reported type
    build();
    declareClosing(1001);
    declareClosing(1002);
    EXPECT_FALSE(SpeseChiusuraComplete());
    declareClosing(1003);
    EXPECT_TRUE(SpeseChiusuraComplete());
    g_TipoAttRendiconto = "( 'P' )";  // no activity of the reported types
    EXPECT_TRUE(SpeseChiusuraComplete());
}

TEST_F(PeriodRegistersTest, TheClosingDeclarationMustBeCompleteAndTransmittedByTheOperator) {
    build();
    registerPeriod("Trasmessi", "A", 417, "2010", "C");
    EXPECT_FALSE(VerificaSpeseChiusuraTrasmesse());  // incomplete
    for (int id : {1001, 1002, 1003}) declareClosing(id);
    EXPECT_TRUE(VerificaSpeseChiusuraTrasmesse());
    for (const auto& [grupOpe, operatore, annGest] :
         {std::tuple{"B", 417, "2009"}, {"A", 418, "2009"}, {"A", 417, "2008"}}) {
        g_GrupOpe = grupOpe;
        g_Operatore = operatore;
        g_AnnGest = annGest;
        EXPECT_FALSE(VerificaSpeseChiusuraTrasmesse()) << grupOpe << operatore << annGest;
    }
}

}  // namespace
