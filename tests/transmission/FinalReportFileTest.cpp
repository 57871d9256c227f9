#include "R1Fixture.h"

#include "core/Globals.h"
#include "platform/base/Windows1252.h"
#include "transmission/FinalReportFile.h"
#include "transmission/TransmissionGlobals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace kl::test::fixture;

// A project-structured dossier of a self-certified directive with check
// lists that manages client companies: the principal course 1001 with the
// merged courses 1002, 1007 and 1008 (100, 200 and 300 on macro-item 11.1),
// project 1020 with macro-course 1010 of the courses 1011 and 1012, and
// the fixture's intervention 1003.
class FinalReportFileTest : public R1Fixture {
protected:
    void SetUp() override {
        dossier.addFinalReport().set("NumVerbale", 17).set("Esito", "P");
        dossier.addAuditor();
        for (const auto& [id, accorp] : {std::pair{1007, 2}, std::pair{1008, 3}})
            addActivity(id, QStringLiteral("C")).set("ProgrAccorp", accorp).set("IdCorsoPrincipale", kCorso);
        progetto(1020);
        macrocorso(1010, 1020);
        for (int id : {1011, 1012})
            corsoDelMacrocorso(id, 1010).set("IdCorsoPrincipale", 1020).set("RendOre", id == 1011 ? 40 : 60);
        const auto voce = [this](int id, int gruppo, double euro) {
            kl::test::FixtureRow& riga = dossier.addConsuntivoItem(id, gruppo, 1, euro).set("NumAllievi", 5);
            dossier.addLocal(riga.copiedTo(QStringLiteral("Riconosciuti")))
                .set("Totale_Spesa_Euro", euro - 1)
                .set("Totale_Spesa", 0);
        };
        voce(kCorso, 11, 50);
        voce(kCorsoAccorpato, 11, 100);
        voce(1007, 11, 200);
        voce(1008, 11, 300);
        voce(1010, 11, 999);
        voce(1011, 11, 40);
        voce(1011, 12, 10);
        voce(1012, 11, 60);
        dossier.addClientCompany(1011, 40, 7, 30, 10);
        dossier.addClientCompany(1011, 60, 7, 28, 10);
        for (const char* tabella : {"ConsuntiviAttivita", "RiconosciutiAttivita"})
            for (int id : {1011, 1012})
                dossier.addLocal(QString::fromLatin1(tabella))
                    .set("IdAttivita", id)
                    .set("Cod_Gruppo_M", 11)
                    .set("Cod_Spesa_M", 1)
                    .set("IdCorsoPrincipale", 1020)
                    .set("TotaleSpesa", id == 1011 ? 40 : 60);
        for (const char* tabella : {"ConsuntiviAzienda", "RiconosciutiAzienda"})
            dossier.addLocal(QString::fromLatin1(tabella))
                .set("IdAttivita", 1011)
                .set("AzIpAddress", "10.0.0.1")
                .set("AzCodice", 7)
                .set("AzCompSubCodice", 0)
                .set("Cod_Gruppo_M", 11)
                .set("Cod_Spesa_M", 1)
                .set("IdCorsoPrincipale", 1020)
                .set("TotaleSpesa", 30);
        dossier.addCheckListItem(31, 1, QStringLiteral("Verbale di selezione"));
        using Person = kl::test::FixtureDossier::Person;
        dossier.addTrainee(Person{QStringLiteral("RSSMRA85A01L219K"), QStringLiteral("Rossi"), QStringLiteral("Mario"),
                                  QStringLiteral("M"), kComuneTorino, QString(), kComuneTorino},
                           1011);
        dossier.addTeacher(Person{QStringLiteral("BNCNNA70C41L219Y"), QStringLiteral("Bianchì"), QStringLiteral("Anna"),
                                  QStringLiteral("F"), kComuneTorino, QString(), kComuneTorino},
                           1012, 120, 25.5, 1);
        dossier.addCharacteristic(1011, 1, 3, QStringLiteral("S"));
        dossier.addDeclaredValue(1011, 0, 60, 2, 1, 1234.5, 7.5);
        apriR1();
        sql(
            QStringLiteral("UPDATE Direttiva SET StrutturaProgetto = 'S', Autocertificato = 'S', GestioneCommittenti "
                           "= 'S', CheckList = 'S'"));
        sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S' WHERE TipoAttivita = 'C'"));
        sql(
            QStringLiteral("UPDATE Corsi SET IdOperazione = 31, ModuloApprendistato = 'N', RideterPubbRicon = 80.5 "
                           "WHERE IdAttivita = 1001"));
        sql(QStringLiteral("UPDATE Corsi SET IdMacrocorso = 0 WHERE IdMacrocorso Is Null"));
        sql(QStringLiteral("UPDATE Installazione SET NumInstall = 42"));
    }
    QString nome(int stato) const { return QStringLiteral("KL5500_R1_%1_2-5-31_09_2009-1234_42_00.A417").arg(stato); }
    QStringList righeDelFile(int stato) {
        return kl::windows1252::decode(fileBytes(nome(stato))).split(QStringLiteral("\r\n"));
    }
    QStringList consuntivi() {
        return rows(
            QStringLiteral("SELECT IdAttivita, Cod_Gruppo_M, Totale_Spesa_Euro FROM Consuntivi ORDER BY "
                           "IdAttivita, Cod_Gruppo_M"));
    }
};

// The expected file: the text kept beside this test, one record a line.
QByteArray fileAtteso(const QString& nome) {
    QFile f(QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("golden/") + nome));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing golden file>");
    QString testo = QString::fromUtf8(f.readAll());
    testo.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return kl::windows1252::encode(testo);
}

TEST_F(FinalReportFileTest, CompleteFilesOfBothStagesByteForByte) {
    ASSERT_TRUE(CreaFileR1(40, QStringLiteral("senza qqpp")));
    EXPECT_EQ(g_NomeFileR1, nome(40));
    EXPECT_EQ(g_FileDPS, nome(40));
    EXPECT_EQ(fileBytes(nome(40)), fileAtteso(QStringLiteral("r1-40-senza-qqpp.txt")));
    ASSERT_TRUE(CreaFileR1(60, QStringLiteral("con qqpp")));
    EXPECT_EQ(g_FileDPS, nome(60));
    const QByteArray riconosciuto = fileBytes(nome(60));
    EXPECT_EQ(riconosciuto, fileAtteso(QStringLiteral("r1-60-con-qqpp.txt")));
    EXPECT_TRUE(riconosciuto.contains("#Bianch\xec#")) << "Windows-1252";
    EXPECT_TRUE(dialogs.shown().empty());
    // The stage-60 file marked the dossier's check lists printed today.
    EXPECT_EQ(rows(QStringLiteral("SELECT FlagStampata, Format(DataStampa, 'yyyymmdd') FROM OperazioneCheckList")),
              QStringList{QStringLiteral("S|20260302")});
}

TEST_F(FinalReportFileTest, NameCarriesTheOperatorsInstallationNumberAsStored) {
    sql(QStringLiteral("DELETE FROM Installazione"));
    sql(QStringLiteral("INSERT INTO Installazione (GrupOpe, Operatore, NumInstall) VALUES ('B', 9, 7)"));
    sql(QStringLiteral("INSERT INTO Installazione (GrupOpe, Operatore, NumInstall) VALUES ('A', 417, 42)"));
    ASSERT_TRUE(CreaFileR1(40, QStringLiteral("senza qqpp")));
    EXPECT_EQ(g_NomeFileR1, QStringLiteral("KL5500_R1_40_2-5-31_09_2009-1234_42_00.A417"));
    EXPECT_EQ(g_NumInstall, QStringLiteral("42"));
    // Without the operator's row no file is begun.
    sql(QStringLiteral("DELETE FROM Installazione WHERE GrupOpe = 'A'"));
    g_FileDPS = QStringLiteral("precedente");
    dialogs.expectMessageContaining(QStringLiteral("3021 - "));
    EXPECT_FALSE(CreaFileR1(60, QStringLiteral("con qqpp")));
    EXPECT_EQ(g_FileDPS, QStringLiteral("precedente"));
    EXPECT_FALSE(QFile::exists(g_PathApp + nome(60)));
    dialogs.verify();
}

TEST_F(FinalReportFileTest, PrincipalCourseHoldsTheMergedSumOnlyWhileTheStatementsAreWritten) {
    const QStringList prima = consuntivi();
    ASSERT_TRUE(CreaFileR1(40, QStringLiteral("senza qqpp")));
    const QStringList righe = righeDelFile(40);
    EXPECT_TRUE(righe.contains(QStringLiteral("#I#,") + kChiave +
                               QStringLiteral(",#1001#,#1001#,#40#,#11#,#1#,#600.00#,#5#,#42#")));
    EXPECT_TRUE(righe.contains(QStringLiteral("#I#,") + kChiave +
                               QStringLiteral(",#1010#,#1020#,#40#,#11#,#1#,#100.00#,#10#,#42#")));
    // Afterwards the principal course and the macro-course hold 0, the
    // merged courses and the courses what they held.
    EXPECT_EQ(prima, (QStringList{"1001|11|50", "1002|11|100", "1007|11|200", "1008|11|300", "1010|11|999",
                                  "1011|11|40", "1011|12|10", "1012|11|60"}));
    EXPECT_EQ(consuntivi(), (QStringList{"1001|11|0", "1002|11|100", "1007|11|200", "1008|11|300", "1010|11|0",
                                         "1011|11|40", "1011|12|10", "1012|11|60"}));
}

TEST_F(FinalReportFileTest, AFailureAfterTheAggregationLeavesTheDatabaseAsItWasAndNoFile) {
    // Macro-item 12.1 no longer mapped: the macro-course sums stop.
    sql(QStringLiteral("DELETE FROM CdC_Ms WHERE Cod_Gruppo_M = 12"));
    const auto stato = [this] {
        return QStringList{consuntivi().join(u' '),
                           rows(QStringLiteral("SELECT IdAttivita, Totale_Spesa_Euro FROM Riconosciuti ORDER BY "
                                               "IdAttivita, Cod_Gruppo_M"))
                               .join(u' '),
                           rows(QStringLiteral("SELECT IdAttivita, Rendicontato, RendOre FROM Corsi WHERE TipoAttivita "
                                               "IN ('M', 'P') ORDER BY IdAttivita"))
                               .join(u' '),
                           rows(QStringLiteral("SELECT FlagStampata, DataStampa FROM OperazioneCheckList")).join(u' ')};
    };
    const QStringList prima = stato();
    g_FileDPS = QStringLiteral("precedente");
    // An earlier complete file of the same name must not stand for this one.
    {
        QFile vecchio(g_PathApp + nome(60));
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("#Z#,#VMT_ALLEGATO_KL5500_R1#\r\n#Z#,#EOF#\r\n");
    }
    dialogs.expectMessageContaining(QStringLiteral("3021 - "));
    EXPECT_FALSE(CreaFileR1(60, QStringLiteral("con qqpp")));
    dialogs.verify();
    EXPECT_EQ(stato(), prima);
    EXPECT_FALSE(QFile::exists(g_PathApp + nome(60)));
    EXPECT_EQ(g_FileDPS, QStringLiteral("precedente"));
}

TEST_F(FinalReportFileTest, AnotherModeWritesTheAddressButNoReceiptsAndNoOperatorRowNoA) {
    ASSERT_TRUE(CreaFileR1(60, QStringLiteral("altro")));
    QStringList righe = righeDelFile(60);
    EXPECT_TRUE(righe.at(1).contains(QStringLiteral("#03#,#ente@example.it#,#E#,")));
    EXPECT_TRUE(conInizio(righe, QStringLiteral("#M#,")).isEmpty());
    EXPECT_TRUE(conInizio(righe, QStringLiteral("#N#,")).isEmpty());
    sql(QStringLiteral("DELETE FROM Operatore"));
    ASSERT_TRUE(CreaFileR1(60, QStringLiteral("con qqpp")));
    righe = righeDelFile(60);
    EXPECT_TRUE(conInizio(righe, QStringLiteral("#A#,")).isEmpty());
    EXPECT_TRUE(righe.at(1).startsWith(QStringLiteral("#B#,")));
    EXPECT_FALSE(conInizio(righe, QStringLiteral("#M#,")).isEmpty());
}

TEST_F(FinalReportFileTest, LeftoverWorkTablesArePassedOverAndRefilled) {
    sql(
        QStringLiteral("SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale AS IdMacrocorso, "
                       "IdCorsoPrincipale AS IdProgetto, Totale_Spesa_Euro, NumAllievi INTO TempConsuntiviI FROM "
                       "Consuntivi"));
    ASSERT_TRUE(CreaFileR1(40, QStringLiteral("senza qqpp")));
    EXPECT_EQ(rows(QStringLiteral("SELECT IdAttivita, IdMacrocorso, Totale_Spesa_Euro FROM TempConsuntiviI ORDER BY "
                                  "IdAttivita, Cod_Gruppo_M")),
              (QStringList{"1011|1010|40", "1011|1010|10", "1012|1010|60"}));
    ASSERT_TRUE(CreaFileR1(40, QStringLiteral("senza qqpp")));
    EXPECT_EQ(fileBytes(nome(40)), fileAtteso(QStringLiteral("r1-40-senza-qqpp.txt")));
}

TEST_F(FinalReportFileTest, WithoutProjectStructureNoStoredAmountChanges) {
    g_StrutturaProgetto = QStringLiteral("N");
    const QStringList prima = consuntivi();
    ASSERT_TRUE(CreaFileR1(40, QStringLiteral("senza qqpp")));
    EXPECT_EQ(consuntivi(), prima);
    const QStringList righe = righeDelFile(40);
    EXPECT_TRUE(righe.contains(QStringLiteral("#I#,") + kChiave +
                               QStringLiteral(",#1001#,#1001#,#40#,#11#,#1#,#50.00#,#5#,#42#")));
    EXPECT_TRUE(conInizio(righe, QStringLiteral("#I#,") + kChiave + QStringLiteral(",#1010#")).isEmpty());
}

}  // namespace
