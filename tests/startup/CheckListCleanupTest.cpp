#include "startup/CheckListCleanup.h"

#include "StartupFixture.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "platform/db/Transaction.h"

namespace {

const QString kTitoloModuli = QStringLiteral("Presenza di Check list da rimuovere.");

QString avvisoModuli(int n) {
    return QStringLiteral(
               "Sono state individuate %1 Check List relative a  moduli della direttiva apprendistato.\r\n"
               "Tali schede sono presenti a causa di una anomalia della versione precedente\r\n"
               "e verranno rimosse in quanto le check list devono essere compilate solo per i Progetti.")
        .arg(n);
}

class CheckListCleanupTest : public StartupFixture {
protected:
    void SetUp() override {
        build();
        sql("UPDATE Corsi SET IdOperazione = 501 WHERE IdAttivita = 1001");
        sql("UPDATE Corsi SET IdOperazione = 502 WHERE IdAttivita = 1002");
        sql("UPDATE Corsi SET IdOperazione = 503, IdCorsoPrincipale = 1003 WHERE IdAttivita = 1003");
    }
    void listaOperazione(int operazione, const QString& periodo) {
        sql(QStringLiteral("INSERT INTO OperazioneNumCheckList (IdOperazione, Periodo, NumCheckList, AssePor4, "
                           "IdConvenzione, Denominazione, ImportoApprovato) VALUES (%1, '%2', 1, 'I', 9, 'Op', 0)")
                .arg(operazione)
                .arg(periodo));
        sql(QStringLiteral("INSERT INTO OperazioneCheckList (IdOperazione, Periodo, CodItem, DescControllo, IdIndice, "
                           "CodIndice, IdIndicatore, CodIndicatore, NumCheckList, CodTipoCheckList, "
                           "FlagLuogoControllo, Id_Convenzione, FlagStampata, FlagBloccante, VoceCompleta) VALUES "
                           "(%1, '%2', 1, 'Controllo', 1, 'A', 1, 'A1', 1, 'RND', 'S', 9, 'N', 'N', 'N')")
                .arg(operazione)
                .arg(periodo));
    }
    void listaAttivita(int id, int operazione) {
        sql(QStringLiteral("INSERT INTO CorsiNumCheckList (IdAttivita, Periodo, NumCheckList) VALUES (%1, 'R', 1)")
                .arg(id));
        sql(QStringLiteral("INSERT INTO CorsiCheckList (IdAttivita, Periodo, CodItem, DescControllo, IdIndice, "
                           "CodIndice, IdIndicatore, CodIndicatore, NumCheckList, CodTipoCheckList, "
                           "FlagLuogoControllo, IdOperazione, Id_Convenzione, FlagStampata, FlagBloccante, "
                           "VoceCompleta) VALUES (%1, 'R', 1, 'Controllo', 1, 'A', 1, 'A1', 1, 'RND', 'S', %2, 9, "
                           "'N', 'N', 'N')")
                .arg(id)
                .arg(operazione));
    }
    QStringList liste() {
        return rows("SELECT IdOperazione, Periodo FROM OperazioneNumCheckList ORDER BY IdOperazione, Periodo") +
               QStringList{"|"} +
               rows("SELECT IdOperazione, Periodo FROM OperazioneCheckList ORDER BY IdOperazione, Periodo") +
               QStringList{"|"} + rows("SELECT IdAttivita FROM CorsiNumCheckList ORDER BY IdAttivita") +
               QStringList{"|"} + rows("SELECT IdAttivita FROM CorsiCheckList ORDER BY IdAttivita") + QStringList{"|"} +
               rows("SELECT IdAttivita, IdOperazione FROM Corsi ORDER BY IdAttivita");
    }
};

// Apprenticeship: 1002 is a module of project 1001; 1003 is its own
// principal course.
class ApprenticeshipModuleListsTest : public CheckListCleanupTest {
protected:
    void SetUp() override {
        CheckListCleanupTest::SetUp();
        sql("UPDATE Corsi SET CodDiret = 13");
        for (int op : {501, 502, 503}) listaOperazione(op, "R");
        listaOperazione(502, "1");
        for (int id : {1001, 1002, 1003}) listaAttivita(id, 500 + id % 10);
    }
};

TEST_F(ApprenticeshipModuleListsTest, ModulesLoseTheirListsAfterAMessage) {
    dialogs.expectMessage(avvisoModuli(2)).withTitle(kTitoloModuli).withIcon(kl::Icon::Information);
    VerificaCheckListModuliApprendistato();
    EXPECT_EQ(liste(), (QStringList{"501|R", "503|R", "|", "501|R", "503|R", "|", "1001", "1003", "|", "1001", "1003",
                                    "|", "1001|501", "1002|502", "1003|503"}));
    const QStringList dopo = liste();
    VerificaCheckListModuliApprendistato();  // nothing left: no message
    EXPECT_EQ(liste(), dopo);
}

TEST_F(ApprenticeshipModuleListsTest, OtherDirectivesAndProjectsKeepTheirs) {
    sql("UPDATE Corsi SET CodDiret = 60 WHERE IdAttivita = 1002");
    const QStringList prima = liste();
    VerificaCheckListModuliApprendistato();
    EXPECT_EQ(liste(), prima);
}

TEST_F(ApprenticeshipModuleListsTest, TheFourDeletionsGoTogether) {
    const QStringList prima = liste();
    dialogs.expectMessage(avvisoModuli(2));
    kl::db::StatementFailure guasto("CorsiCheckList");  // the activity items, last
    EXPECT_ANY_THROW(VerificaCheckListModuliApprendistato());
    EXPECT_TRUE(guasto.fired());
    EXPECT_EQ(liste(), prima);
}

TEST_F(ApprenticeshipModuleListsTest, MoreListsThanASixteenBitCounterHolds) {
    // 520 more modules, each with an operation listed for 64 periods.
    constexpr int kModuli = 520;
    constexpr int kPeriodi = 64;
    {
        kl::Transaction transazione(*g_dbKL5500);
        const auto corsi = g_dbKL5500->openRecordset("Corsi", kl::RecordsetType::Table);
        const auto liste = g_dbKL5500->openRecordset("OperazioneNumCheckList", kl::RecordsetType::Table);
        for (int m = 0; m < kModuli; ++m) {
            corsi->addNew();
            corsi->setField("IdAttivita", 5000 + m);
            corsi->setField("TipoAttivita", "C");
            corsi->setField("CodDiret", 13);
            corsi->setField("AnnGest", "2009");
            corsi->setField("NumPratica", "2009/1234");
            corsi->setField("IdCorsoPrincipale", 1001);
            corsi->setField("IdOperazione", 5000 + m);
            corsi->setField("Rendicontato", "");
            corsi->update();
            for (int p = 0; p < kPeriodi; ++p) {
                liste->addNew();
                liste->setField("IdOperazione", 5000 + m);
                liste->setField("Periodo", QString(QChar(0x21 + p)));  // "!" to "`": no two differ by case alone
                liste->setField("NumCheckList", 1);
                liste->setField("AssePor4", "I");
                liste->setField("IdConvenzione", 9);
                liste->setField("Denominazione", "Op");
                liste->setField("ImportoApprovato", 0);
                liste->update();
            }
        }
        transazione.commit();
    }
    dialogs.expectMessage(avvisoModuli(kModuli * kPeriodi + 2));
    VerificaCheckListModuliApprendistato();
    EXPECT_EQ(number("SELECT Count(*) FROM OperazioneNumCheckList"), 2);  // 501 and 503
}

const QString kAvvisoCondivise = QStringLiteral(
    "Sono state individuate Operazioni (e check list) collegate a più di una attività \r\n"
    "nell'ambito di Direttive che non prevedono questa situazione. \r\n"
    "Ad ogni attività deve corrispondere una specifica Operazione.\r\n\r\n"
    "Tali Operazioni devono essere rimosse e sarà necessario procedere nuovamente allo scarico delle check list ed "
    "alla loro compilazione.\r\n"
    "Le Pratiche (e le attività) interessate sono le seguenti:\r\n");

TEST_F(CheckListCleanupTest, OperationsSharedUnderPerActivityDirectivesAreRemoved) {
    sql("UPDATE Direttiva SET TipoCreaOperazione = 'M'");
    sql("UPDATE Corsi SET IdOperazione = 501");
    for (int op : {501, 502}) listaOperazione(op, "R");
    listaOperazione(501, "1");
    for (int id : {1001, 1002}) listaAttivita(id, 501);
    dialogs
        .expectMessage(kAvvisoCondivise +
                       "2009/1234 - 1001 - 501\r\n2009/1234 - 1002 - 501\r\n2009/1234 - 1003 - 501\r\n")
        .withTitle("Presenza di attività collegate ad una stessa operazione.")
        .withIcon(kl::Icon::Information);
    VerificaOperazioniCondivise();
    // The activities' own lists stay until they are downloaded again.
    EXPECT_EQ(liste(), (QStringList{"502|R", "|", "502|R", "|", "1001", "1002", "|", "1001", "1002", "|", "1001|<null>",
                                    "1002|<null>", "1003|<null>"}));
    VerificaOperazioniCondivise();  // nothing shared any more
}

TEST_F(CheckListCleanupTest, OtherSharedOperationsAreLeftAlone) {
    sql("UPDATE Direttiva SET TipoCreaOperazione = 'P'");
    sql("UPDATE Corsi SET IdOperazione = 501 WHERE IdAttivita IN (1001, 1002)");
    sql("INSERT INTO Direttiva (CodDiret, AnnGest, TipoCreaOperazione) VALUES (61, '2009', 'M')");
    sql("INSERT INTO Corsi (IdAttivita, TipoAttivita, CodDiret, AnnGest, NumPratica, IdOperazione, Rendicontato) "
        "VALUES (2001, 'C', 61, '2009', '2009/0061', 503, '')");  // shares 503 with 1003 across directives
    sql("INSERT INTO Corsi (IdAttivita, TipoAttivita, CodDiret, AnnGest, NumPratica, IdOperazione, Rendicontato) "
        "VALUES (3001, 'C', 99, '2009', '2009/0099', 504, '')");  // no Direttiva row
    sql("INSERT INTO Corsi (IdAttivita, TipoAttivita, CodDiret, AnnGest, NumPratica, IdOperazione, Rendicontato) "
        "VALUES (3002, 'C', 99, '2009', '2009/0099', 504, '')");
    for (int op : {501, 503, 504}) listaOperazione(op, "R");
    const QStringList prima = liste();
    VerificaOperazioniCondivise();
    EXPECT_EQ(liste(), prima);
}

TEST_F(CheckListCleanupTest, AFailedRemovalKeepsTheOperations) {
    sql("UPDATE Direttiva SET TipoCreaOperazione = 'M'");
    sql("UPDATE Corsi SET IdOperazione = 501");
    listaOperazione(501, "R");
    const QStringList prima = liste();
    dialogs.expectMessageContaining("Sono state individuate Operazioni");
    kl::db::StatementFailure guasto("UPDATE");
    EXPECT_ANY_THROW(VerificaOperazioniCondivise());
    EXPECT_TRUE(guasto.fired());
    EXPECT_EQ(liste(), prima);
}

}  // namespace
