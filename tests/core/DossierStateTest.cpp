#include "core/DossierState.h"

#include "DossierFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "support/ErrorLogCapture.h"

namespace {

using DossierStateTest = DossierFixture;

TEST_F(DossierStateTest, TransmittedFinalReportAndPrintedConsuntivoOfADossier) {
    build();
    EXPECT_FALSE(RendicontoTrasmessoPratica("2009/1234"));
    sql("UPDATE Corsi SET RendicontoTrasmesso = True");
    EXPECT_TRUE(RendicontoTrasmessoPratica("2009/1234"));
    EXPECT_FALSE(RendicontoTrasmessoPratica("2009/9999"));  // no courses
    EXPECT_FALSE(RendicontoTrasmessoPratica("2009/1234' OR 'x' = 'x"));

    EXPECT_FALSE(LeggiConsuntivoStampato("2009/1234"));  // no Rendiconti row
    sql("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica, ConsuntivoStampato) "
        "VALUES ('A', 417, '2009', '2009/1234', 'N')");
    EXPECT_FALSE(LeggiConsuntivoStampato("2009/1234"));
    for (const auto& [flag, printed] : {std::pair{"'S'", true}, {"'s'", false}, {"NULL", false}}) {
        sql(QString("UPDATE Rendiconti SET ConsuntivoStampato = %1").arg(flag));
        EXPECT_EQ(LeggiConsuntivoStampato("2009/1234"), printed) << flag;
    }
}

TEST_F(DossierStateTest, InstallationNumberOfTheOperator) {
    build();
    EXPECT_EQ(kl::CLng(LeggiNumInstall()), 1);
    g_GrupOpe = "B";
    EXPECT_EQ(errorNumberOf([] { LeggiNumInstall(); }), kl::dberr::NoCurrentRecord);
}

class TuttiGestitiTest : public DossierFixture {
protected:
    void declare(int idAttivita, int anno, int quadrimestre) {
        dossier.addDeclaredPeriod(idAttivita, anno, quadrimestre, 1000, 5, 5);
    }
};

TEST_F(TuttiGestitiTest, EveryReportedActivityMustHaveExpensesInThePeriod) {
    declare(1001, 2009, 1);
    declare(1002, 2009, 1);
    declare(1003, 2009, 2);  // another period does not count
    build();
    EXPECT_FALSE(Tutti_Gestiti());
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo) VALUES (1003, 2009, 1, 10)");
    EXPECT_TRUE(Tutti_Gestiti());
}

TEST_F(TuttiGestitiTest, OnlyTheReportedTypesOfTheWorkingDossierCount) {
    declare(1001, 2009, 1);
    declare(1002, 2009, 1);
    build();
    g_TipoAttRendiconto = "( 'C' )";
    EXPECT_TRUE(Tutti_Gestiti());
    g_TipoAttRendiconto = "( 'P' )";  // no activity of the reported types
    EXPECT_FALSE(Tutti_Gestiti());
    g_TipoAttRendiconto = "( NULL )";
    EXPECT_FALSE(Tutti_Gestiti());
    g_TipoAttRendiconto = "( 'C' )";
    g_CodDiret = 61;  // the dossier key includes the directive
    EXPECT_FALSE(Tutti_Gestiti());
}

TEST_F(TuttiGestitiTest, ClosingPeriodIsNinetyNine) {
    declare(1001, 2009, 99);
    build();
    g_TipoAttRendiconto = "( 'C' )";
    sql("DELETE * FROM Corsi WHERE IdAttivita = 1002");
    g_Quadrimestre = "C";
    g_QuadrimestreNum = 99;
    EXPECT_TRUE(Tutti_Gestiti());
}

TEST_F(TuttiGestitiTest, ErrorsAreShownAndGiveFalse) {
    build();
    g_AnnoSolare = "anno";
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo) VALUES (1001, 2009, 1, 10)");
    dialogs.expectMessage("General (Tutti_Gestiti) - 13 - Tipo non corrispondente")
        .withTitle("Contattare il V.M.T.")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(Tutti_Gestiti());
}

TEST_F(TuttiGestitiTest, DatabaseErrorKeepsItsMessageAndLogsTheStatement) {
    build();
    sql("DROP TABLE Spese_Sostenute");
    ErrorLogCapture log;
    dialogs
        .expectMessage(
            "General (Tutti_Gestiti) - 3078 - Il motore di database non trova la tabella di input o la query "
            "'Spese_Sostenute'. Verificare che esista e che il nome sia stato digitato correttamente.")
        .withTitle("Contattare il V.M.T.")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(Tutti_Gestiti());
    EXPECT_TRUE(log.text().contains("[Tutti_Gestiti] 3078 - Il motore di database non trova la tabella di input"))
        << log.text().toStdString();
    EXPECT_TRUE(log.text().contains(
        "\n    SQL: SELECT DISTINCT Spese_Sostenute.IdAttivita FROM Spese_Sostenute INNER JOIN Corsi "))
        << log.text().toStdString();
}

}  // namespace
