#include "core/CheckListChecks.h"

#include "ChecksFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"

namespace {

// The fixture's activities reported, course 1001 and merged course 1002 in
// operation 501, intervention 1003 in operation 502.
class CheckListChecksTest : public ChecksFixture {
protected:
    void SetUp() override {
        build();
        sql("UPDATE Corsi SET Rendicontato = 'S', ModuloApprendistato = 'N', IdOperazione = 501");
        setActivity(1003, "IdOperazione = 502");
    }
    void setActivity(int id, const QString& assignments) {
        sql(QString("UPDATE Corsi SET %1 WHERE IdAttivita = %2").arg(assignments).arg(id));
    }
    void addNumber(int operazione, const QString& periodo) {
        sql(QString("INSERT INTO OperazioneNumCheckList (IdOperazione, Periodo, NumCheckList, AssePor4, IdConvenzione, "
                    "Denominazione, ImportoApprovato) VALUES (%1, '%2', 1, 'I', 9, 'Operazione', 0)")
                .arg(operazione)
                .arg(periodo));
    }
    void addItem(int operazione, const QString& periodo, int item, const QString& completa) {
        sql(QString("INSERT INTO OperazioneCheckList (IdOperazione, Periodo, CodItem, VoceCompleta, DescControllo, "
                    "IdIndice, CodIndice, IdIndicatore, CodIndicatore, NumCheckList, CodTipoCheckList, "
                    "FlagLuogoControllo, Id_Convenzione, FlagStampata, FlagBloccante) "
                    "VALUES (%1, '%2', %3, %4, 'Controllo', 1, 'A', 1, 'A1', 1, 'RND', 'S', 9, 'N', 'N')")
                .arg(operazione)
                .arg(periodo)
                .arg(item)
                .arg(completa));
    }
    void addActivityItem(int id, const QString& periodo, int item) {
        sql(QString("INSERT INTO CorsiCheckList (IdAttivita, Periodo, CodItem, IdOperazione, DescControllo, IdIndice, "
                    "CodIndice, IdIndicatore, CodIndicatore, NumCheckList, CodTipoCheckList, FlagLuogoControllo, "
                    "Id_Convenzione, FlagStampata, FlagBloccante, VoceCompleta) "
                    "VALUES (%1, '%2', %3, 0, 'Controllo', 1, 'A', 1, 'A1', 1, 'RND', 'S', 9, 'N', 'N', 'S')")
                .arg(id)
                .arg(periodo)
                .arg(item));
    }
    int activityItems(int id) {
        return kl::CLng(localValue(QString("SELECT Count(*) FROM CorsiCheckList WHERE IdAttivita = %1").arg(id)));
    }
};

TEST_F(CheckListChecksTest, ReportedActivitiesWithoutOperation) {
    EXPECT_FALSE(EsistonoCorsiSenzaIdOperazione("2009/1234"));
    for (const char* none : {"IdOperazione = 0", "IdOperazione = NULL"}) {
        setActivity(1003, none);
        EXPECT_TRUE(EsistonoCorsiSenzaIdOperazione("2009/1234")) << none;
    }
    setActivity(1003, "Rendicontato = 'N'");
    EXPECT_FALSE(EsistonoCorsiSenzaIdOperazione("2009/1234"));
    EXPECT_FALSE(EsistonoCorsiSenzaIdOperazione("2009/7777"));
}

TEST_F(CheckListChecksTest, OperationsWithoutFinalReportNumber) {
    addNumber(501, "R");
    addNumber(502, "1");  // another period does not count
    EXPECT_TRUE(EsistonoAttivitaSenzaCheckList("2009/1234"));
    for (const char* exempt : {"ModuloApprendistato = 'S'", "ModuloApprendistato = NULL", "CausaleSoppressione = 1",
                               "IdOperazione = NULL", "IdOperazione = 0", "TipoAttivita = 'M'"}) {
        sql("UPDATE Corsi SET ModuloApprendistato = 'N', CausaleSoppressione = NULL, IdOperazione = 502, "
            "TipoAttivita = 'I' WHERE IdAttivita = 1003");
        setActivity(1003, exempt);
        EXPECT_FALSE(EsistonoAttivitaSenzaCheckList("2009/1234")) << exempt;
    }
    addNumber(502, "R");
    setActivity(1003, "IdOperazione = 502");
    EXPECT_FALSE(EsistonoAttivitaSenzaCheckList("2009/1234"));
}

TEST_F(CheckListChecksTest, FinalReportSheetsPresentAndComplete) {
    EXPECT_FALSE(VerificaCheckListCompilate("", "R"));  // no sheets
    addItem(501, "R", 1, "'S'");
    EXPECT_FALSE(VerificaCheckListCompilate("", "R"));  // operation 502 has none
    addItem(502, "R", 1, "'S'");
    EXPECT_TRUE(VerificaCheckListCompilate("", "R"));
    EXPECT_FALSE(VerificaCheckListCompilate("", "1"));

    addItem(502, "R", 3, "'N'");
    EXPECT_FALSE(VerificaCheckListCompilate("", "R"));
    // The items of an apprenticeship module count too.
    setActivity(1003, "ModuloApprendistato = 'S'");
    EXPECT_FALSE(VerificaCheckListCompilate("", "R"));
    setActivity(1003, "Rendicontato = 'N'");
    EXPECT_TRUE(VerificaCheckListCompilate("", "R"));
}

TEST_F(CheckListChecksTest, ApprenticeshipModulesNeedNoSheetOfTheirOwn) {
    addItem(501, "R", 1, "'S'");
    for (const char* module : {"ModuloApprendistato = 'S'", "ModuloApprendistato = NULL"}) {
        setActivity(1003, module);
        EXPECT_TRUE(VerificaCheckListCompilate("", "R")) << module;
    }
}

TEST_F(CheckListChecksTest, SheetsOfAnyActivityOfTheDossier) {
    EXPECT_FALSE(EsistonoSchedeCheckList("R"));
    setActivity(1003, "Rendicontato = 'N'");
    addItem(502, "R", 1, "'N'");
    EXPECT_TRUE(EsistonoSchedeCheckList("R"));
    EXPECT_FALSE(EsistonoSchedeCheckList("1"));
    g_NumPratica = "2009/7777";
    EXPECT_FALSE(EsistonoSchedeCheckList("R"));
}

TEST_F(CheckListChecksTest, FinalReportRowsOfExcludedActivitiesAreDeleted) {
    for (int id : {1001, 1002, 1003}) {
        addActivityItem(id, "R", 1);
        addActivityItem(id, "1", 1);
    }
    setActivity(1001, "Rendicontato = 'N'");
    setActivity(1002, "Rendicontato = ''");
    EliminaCheckListRendiconto("2009/1234");
    EXPECT_EQ(activityItems(1001), 1);  // period "1" kept
    EXPECT_EQ(activityItems(1002), 2);  // undecided
    EXPECT_EQ(activityItems(1003), 2);  // reported
    EXPECT_EQ(kl::CLng(localValue("SELECT Count(*) FROM CorsiCheckList WHERE IdAttivita = 1001 AND Periodo = 'R'")), 0);
}

}  // namespace
