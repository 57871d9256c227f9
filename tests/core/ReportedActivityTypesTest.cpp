#include "core/ReportedActivityTypes.h"

#include "DossierFixture.h"
#include "QStringPrinting.h"
#include "core/DossierState.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"

namespace {

class ReportedActivityTypesTest : public DossierFixture {
protected:
    void setTypes(const QString& value) {
        sql(QString("UPDATE Direttiva SET TipoAttRendiconto = %1 WHERE CodDiret = 60").arg(value));
    }
    int activitiesIn(const QString& list) {
        return g_dbKL5500
            ->openRecordset("SELECT * FROM Corsi WHERE TipoAttivita IN " + list, kl::RecordsetType::Snapshot)
            ->recordCount();
    }
};

TEST_F(ReportedActivityTypesTest, TheDirectivesLettersAsAnSqlList) {
    build();
    EXPECT_EQ(RicavaTipoAttRendiconto(), "( 'C', 'I' )");
    setTypes("'CP'");
    EXPECT_EQ(RicavaTipoAttRendiconto(), "( 'C', 'P' )");
    setTypes("'I'");
    EXPECT_EQ(RicavaTipoAttRendicontoDir(60, "2009"), "( 'I' )");
    EXPECT_EQ(activitiesIn(RicavaTipoAttRendiconto()), 1);
    EXPECT_EQ(errorNumberOf([] { RicavaTipoAttRendicontoDir(60, "2010"); }), kl::dberr::NoCurrentRecord);
}

TEST_F(ReportedActivityTypesTest, WithoutTypesTheListIsEmptyAndEveryQueryStaysValid) {
    build();
    for (const char* value : {"NULL", "''"}) {
        setTypes(value);
        const QString list = RicavaTipoAttRendiconto();
        EXPECT_EQ(list, kElencoSqlVuoto) << value;
        EXPECT_EQ(RicavaTipoAttRendicontoDir(60, "2009"), kElencoSqlVuoto) << value;
        EXPECT_EQ(activitiesIn(list), 0);
    }
    g_TipoAttRendiconto = RicavaTipoAttRendiconto();
    EXPECT_TRUE(DirettivaSenzaTipiAttRendiconto());
    EXPECT_EQ(ElencoAttivitaPerTipo(), kElencoSqlVuoto);
    EXPECT_FALSE(Tutti_Gestiti());  // no message: the query is valid
}

TEST_F(ReportedActivityTypesTest, AMissingDirectiveIsReportedAndGivesTheEmptyList) {
    build();
    g_CodDiret = 7;
    dialogs
        .expectMessage(
            "La tabella delle direttive non contiene la direttiva 7-2009\r\n"
            "Prima di proseguire nell'utlizzo dell'applicativo occorre effettuare l'aggiornamento delle "
            "tabelle di decodifica.")
        .withTitle("Base dati non completa")
        .withIcon(kl::Icon::Information);
    EXPECT_EQ(RicavaTipoAttRendiconto(), kElencoSqlVuoto);
    EXPECT_EQ(errorNumberOf([] { LeggiTipoAttRendiconto("C"); }), kl::dberr::NoCurrentRecord);
}

TEST_F(ReportedActivityTypesTest, TheEmptyListIsRecognisedInItsForms) {
    for (const char* empty : {"( NULL )", "(NULL)", "( null )", "", " )", "()"})
        EXPECT_TRUE(ElencoSqlVuoto(empty)) << empty;
    for (const char* list : {"( 'C' )", "( 12, 15 )", "(12)", "( 'N' )"}) EXPECT_FALSE(ElencoSqlVuoto(list)) << list;
    g_TipoAttRendiconto = "( 'C', 'P' )";
    EXPECT_FALSE(DirettivaSenzaTipiAttRendiconto());
}

TEST_F(ReportedActivityTypesTest, OneLetterIsReportedWhenTheDirectiveListsIt) {
    build();
    setTypes("'CP'");
    EXPECT_TRUE(LeggiTipoAttRendiconto("P"));
    EXPECT_TRUE(LeggiTipoAttRendiconto("C"));
    EXPECT_FALSE(LeggiTipoAttRendiconto("p"));
    EXPECT_FALSE(LeggiTipoAttRendiconto("CP"));
    EXPECT_FALSE(LeggiTipoAttRendiconto("I"));
    EXPECT_FALSE(LeggiTipoAttRendiconto(""));
    setTypes("NULL");
    EXPECT_FALSE(LeggiTipoAttRendiconto("C"));
}

TEST_F(ReportedActivityTypesTest, ActivitiesOfTheDossierOfTheReportedTypes) {
    addActivity(1010, "P");
    addActivity(1011, "C");
    build();
    sql("UPDATE Corsi SET NumPratica = '2009/5678' WHERE IdAttivita = 1011");
    EXPECT_EQ(ElencoAttivitaPerTipo(), "( 1001, 1002, 1003 )");
    g_TipoAttRendiconto = "( 'P' )";
    EXPECT_EQ(ElencoAttivitaPerTipo(), "( 1010 )");
}

TEST_F(ReportedActivityTypesTest, ActivitiesOfAnOperationWhateverTheirType) {
    addActivity(1010, "P");
    build();
    sql("UPDATE Corsi SET IdOperazione = 77 WHERE IdAttivita IN (1001, 1010)");
    sql("UPDATE Corsi SET IdOperazione = 78 WHERE IdAttivita = 1002");
    EXPECT_EQ(ElencoAttivitaOperazione(77), "(1001, 1010)");
    EXPECT_EQ(ElencoAttivitaOperazione(78), "(1002)");
    EXPECT_EQ(ElencoAttivitaOperazione(79), kElencoSqlVuoto);
}

}  // namespace
