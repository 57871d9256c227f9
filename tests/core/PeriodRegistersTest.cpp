#include "core/PeriodRegisters.h"

#include "ChecksFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/Clock.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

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
    // The table's rows as "GrupOpe|Operatore|AnnoSolare|Quadrimestre|CodDiret|AnnGest|NumPratica|<extra>".
    QStringList registered(const QString& table, const QString& extra) {
        const auto rs = snapshotLocale(QString("SELECT GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, "
                                               "AnnGest, NumPratica, %1 FROM %2 ORDER BY GrupOpe, Operatore, "
                                               "AnnoSolare, Quadrimestre, NumPratica")
                                           .arg(extra, table));
        QStringList out;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (int i = 0; i < 8; ++i) fields << (rs->field(i).isNull() ? QString("Null") : kl::CStr(rs->field(i)));
            out << fields.join('|');
        }
        return out;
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

TEST_F(PeriodRegistersTest, LaterPeriodsCompareAsTextSoTheClosingComesLast) {
    build();
    registerPeriod("Trasmessi", "A", 417, "2009", "3");
    registerPeriod("Trasmessi", "A", 417, "2009", "C");
    registerPeriod("Trasmessi", "A", 417, "2010", "1");
    registerPeriod("Trasmessi", "B", 9, "2011", "1");  // another operator's
    registerPeriod("Stampati", "A", 417, "2009", "C");
    struct Case {
        QString anno, periodo;
        QStringList successivi;
        bool stampato;
    };
    const Case cases[] = {
        {"2009", "1", {"2009 3", "2009 C", "2010 1"}, true},
        {"2009", "3", {"2009 C", "2010 1"}, true},
        {"2009", "C", {"2010 1"}, false},
        {"2010", "1", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.anno + " " + c.periodo).toStdString());
        QStringList found;
        for (const PeriodoRegistrato& p : PeriodiSuccessiviTrasmessi(60, "2009", "2009/1234", c.anno, c.periodo))
            found << p.AnnoSolare + " " + p.Quadrimestre;
        EXPECT_EQ(found, c.successivi);
        EXPECT_EQ(EsistePeriodoSuccessivoStampato(60, "2009", "2009/1234", c.anno, c.periodo), c.stampato);
    }
    EXPECT_TRUE(PeriodiSuccessiviTrasmessi(60, "2008", "2009/1234", "2009", "1").isEmpty());
    EXPECT_TRUE(PeriodiSuccessiviTrasmessi(60, "2009", "2009/5555", "2009", "1").isEmpty());
}

TEST_F(PeriodRegistersTest, ClosingRecordsOfTheWorkingDossier) {
    build();
    EXPECT_FALSE(EsisteStampaPeriodo("C"));
    EXPECT_FALSE(EsisteChiusuraTrasmessa());
    registerPeriod("Stampati", "A", 417, "2009", "3");
    registerPeriod("Stampati", "A", 417, "2009", "C", "2008");  // another management year
    registerPeriod("Trasmessi", "B", 9, "2010", "C", "2008");   // any operator and year counts
    EXPECT_TRUE(EsisteStampaPeriodo("3"));
    EXPECT_FALSE(EsisteStampaPeriodo("C"));
    EXPECT_TRUE(EsisteChiusuraTrasmessa());
    registerPeriod("Stampati", "A", 417, "2009", "C");
    EXPECT_TRUE(EsisteStampaPeriodo("C"));
    g_NumPratica = "2009/5555";
    EXPECT_FALSE(EsisteStampaPeriodo("C"));
    EXPECT_FALSE(EsisteChiusuraTrasmessa());
}

TEST_F(PeriodRegistersTest, EachWrittenDeclarationFileCountsOneTransmission) {
    build();
    g_NumPratica = "2009/O'Hara";  // a quote stays inside its literal
    ContaTrasmissionePeriodo(2009, 1, g_NumPratica);
    ContaTrasmissionePeriodo(2009, 1, g_NumPratica);
    ContaTrasmissionePeriodo(2010, 99, g_NumPratica);
    EXPECT_EQ(registered("Trasmessi", "NumTrasm"),
              QStringList({"A|417|2009|1|60|2009|2009/O'Hara|2", "A|417|2010|C|60|2009|2009/O'Hara|1"}));
}

TEST_F(PeriodRegistersTest, ThePrintDateFollowsTheLastDeclarationThatWentOut) {
    build();
    RegistraDataStampa("");  // no date in hand: nothing
    EXPECT_TRUE(registered("Stampati", "DataStampa").isEmpty());
    RegistraDataStampa("12/05/2009");
    RegistraDataStampa("");
    EXPECT_EQ(LeggiDataStampa(), "12/05/2009");
    RegistraDataStampa("20/05/2009");
    g_Quadrimestre = "C";
    RegistraDataStampa("15/01/2010");
    EXPECT_EQ(registered("Stampati", "DataStampa"),
              QStringList({"A|417|2009|1|60|2009|2009/1234|20/05/2009", "A|417|2009|C|60|2009|2009/1234|15/01/2010"}));
}

TEST_F(PeriodRegistersTest, AReloadedClosingIsRecordedPrintedTodayAndTransmittedOnce) {
    build();
    kl::ManualClock clock(QDateTime(QDate(2011, 2, 3), QTime(10, 0)));
    kl::setClock(&clock);
    RegistraStampaTrasmissioneChiusura("2009/1234", 2010);
    RegistraStampaTrasmissioneChiusura("2009/1234", 2011);  // already recorded: nothing changes
    kl::setClock(nullptr);
    EXPECT_EQ(registered("Stampati", "DataStampa"), QStringList({"A|417|2010|C|60|2009|2009/1234|03/02/2011"}));
    EXPECT_EQ(registered("Trasmessi", "NumTrasm"), QStringList({"A|417|2010|C|60|2009|2009/1234|1"}));

    // A dossier printed elsewhere but not transmitted: only Trasmessi grows.
    registerPeriod("Stampati", "B", 9, "2010", "C", "2008");
    sql("UPDATE Stampati SET NumPratica = '2009/7777' WHERE GrupOpe = 'B'");
    RegistraStampaTrasmissioneChiusura("2009/7777", 2010);
    EXPECT_EQ(registered("Stampati", "DataStampa").size(), 2);
    EXPECT_EQ(registered("Trasmessi", "NumTrasm").size(), 2);
}

}  // namespace
