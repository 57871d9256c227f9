#include "startup/Directive58PrivateContribution.h"

#include "StartupFixture.h"
#include "core/Globals.h"
#include "platform/base/Clock.h"
#include "platform/base/EndProgram.h"
#include "platform/base/TextFile.h"
#include "platform/db/StatementFailure.h"

#include <QDir>

namespace {

const QString kFileV649 = QStringLiteral("ElencoPraticheCorretteDaV649.txt");
const QString kDomanda = QStringLiteral(
    "A seguito di una modifica inerente le pratiche appartenenti alla direttiva 58-2012 \r\n"
    "si rende necessario effettuare una correzione sulle seguenti pratiche:\r\n");

// Directive 58-2012: dossiers 2012/0001 (activities 5801, 5802) and
// 2012/0002 (5803) with private contributions; 2013/0001 (58-2013) and
// 2012/0057 (57-2012) have some too and are never touched.
class Directive58PrivateContributionTest : public StartupFixture {
protected:
    Directive58PrivateContributionTest() : orologio(QDateTime(QDate(2026, 3, 2), QTime(14, 5, 33))), inUso(orologio) {}
    void SetUp() override {
        build();
        corso(5801, 58, "2012", "2012/0001", "150");
        corso(5802, 58, "2012", "2012/0001", "Null");
        corso(5803, 58, "2012", "2012/0002", "20.5");
        corso(5804, 58, "2013", "2013/0001", "30");
        corso(5701, 57, "2012", "2012/0057", "40");
    }
    void corso(int id, int codDiret, const QString& annGest, const QString& pratica, const QString& contributo) {
        sql(QStringLiteral("INSERT INTO Corsi (IdAttivita, TipoAttivita, CodDiret, AnnGest, NumPratica, "
                           "Rendicontato) VALUES (%1, 'C', %2, '%3', '%4', '')")
                .arg(id)
                .arg(codDiret)
                .arg(annGest, pratica));
        sql(QStringLiteral("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, ContribPrivatoEuro) "
                           "VALUES (%1, 2012, 99, %2)")
                .arg(id)
                .arg(contributo));
    }
    QStringList contributi() {
        return rows(
            "SELECT IdAttivita, ContribPrivatoEuro FROM Spese_Sostenute WHERE IdAttivita > 5000 ORDER BY "
            "IdAttivita");
    }
    ScriptedDialogs::Step& domanda() {
        return dialogs.expectMessage(kDomanda + "\r\n2012/0001\r\n2012/0002\r\nSi autorizza la correzione automatica?")
            .withTitle("Versione 649: Correzione per Direttiva 58-2012")
            .withButtons(kl::Buttons::YesNo)
            .withIcon(kl::Icon::None);
    }

    kl::ManualClock orologio;
    kl::ScopedClock inUso;
};

TEST_F(Directive58PrivateContributionTest, AuthorisedCorrectionEmptiesTheContributions) {
    EXPECT_FALSE(CorrezioneV649Eseguita());
    domanda().answer(kl::Answer::Yes);
    dialogs
        .expectMessage("E' stato creato il file \r\n" + g_PathApp + kFileV649 +
                       " \r\n contenente l'elenco delle pratiche per le quali si è resa necessaria la correzione.")
        .withTitle("Correzione automatica v649 eseguita")
        .withIcon(kl::Icon::Information);
    CorreggiContributoPrivato58_2012();
    EXPECT_EQ(contributi(), (QStringList{"5701|40", "5801|<null>", "5802|<null>", "5803|<null>", "5804|30"}));
    EXPECT_EQ(programFile(kFileV649), "2012/0001\r\n2012/0002\r\n");
    EXPECT_TRUE(CorrezioneV649Eseguita());
    dialogs.verify();
    CorreggiContributoPrivato58_2012();  // done: nothing shown or written
}

TEST_F(Directive58PrivateContributionTest, RefusalEndsTheProgramAndKeepsTheList) {
    const QStringList prima = contributi();
    domanda().answer(kl::Answer::No);
    dialogs.expectMessage("Non è possibile proseguire nell'utilizzo dell'applicativo.")
        .withButtons(kl::Buttons::Ok)
        .withTitle(kl::applicationTitle());
    EXPECT_THROW(CorreggiContributoPrivato58_2012(), kl::ProgramEnded);
    EXPECT_EQ(contributi(), prima);
    EXPECT_EQ(programFile(kFileV649), "2012/0001\r\n2012/0002\r\n");
}

TEST_F(Directive58PrivateContributionTest, AnEarlierListIsKeptUnderTheTimeOfTheRun) {
    kl::textfile::writeLines(g_PathApp + kFileV649, {"2011/0009"});
    EXPECT_TRUE(ScriviElencoPraticheCorretteDaV649());
    EXPECT_EQ(programFile("ElencoPraticheCorretteDaV64914-05-33.TXT"), "2011/0009\r\n");
    EXPECT_EQ(programFile(kFileV649), "2012/0001\r\n2012/0002\r\n");
    EXPECT_EQ(ElencoPraticheDaCorreggereV649(), "\r\n2012/0001\r\n2012/0002");
}

TEST_F(Directive58PrivateContributionTest, AListThatCannotBeWrittenEndsTheProgramWithNothingChanged) {
    kl::textfile::writeLines(g_PathApp + kFileV649, {"2011/0009"});
    // The archive name is taken by a folder that cannot be replaced.
    ASSERT_TRUE(QDir(g_PathApp).mkpath("ElencoPraticheCorretteDaV64914-05-33.TXT/dentro"));
    const QStringList prima = contributi();
    dialogs
        .expectMessage(
            "Si è verificato un errore in fase di creazione del file ElencoPraticheCorretteDaV649.txt\r\n"
            "E' necessario riavviare l'applicativo, se il problema persiste, contattare l'assistrenza "
            "tecnica riportando questo messaggio (e allegando copia delle basi dati.")
        .withButtons(kl::Buttons::Ok)
        .withIcon(kl::Icon::None);
    EXPECT_THROW(CorreggiContributoPrivato58_2012(), kl::ProgramEnded);
    EXPECT_EQ(contributi(), prima);
    EXPECT_EQ(programFile(kFileV649), "2011/0009\r\n");
}

TEST_F(Directive58PrivateContributionTest, AFailedCorrectionIsNotReportedAsDone) {
    const QStringList prima = contributi();
    domanda().answer(kl::Answer::Yes);
    kl::db::StatementFailure guasto("UPDATE");
    EXPECT_ANY_THROW(CorreggiContributoPrivato58_2012());
    EXPECT_TRUE(guasto.fired());
    EXPECT_EQ(contributi(), prima);
}

TEST_F(Directive58PrivateContributionTest, NothingToCorrect) {
    sql("UPDATE Spese_Sostenute SET ContribPrivatoEuro = Null WHERE IdAttivita IN (5801, 5803)");
    EXPECT_TRUE(CorrezioneV649Eseguita());
    CorreggiContributoPrivato58_2012();
    EXPECT_FALSE(programFileExists(kFileV649));
}

}  // namespace
