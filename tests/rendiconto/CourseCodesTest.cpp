// The project codes and course paths of the final-report load.

#include "RendFixture.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/CourseCodes.h"

namespace {

class CourseCodesTest : public RendFixture {
protected:
    void SetUp() override { build(); }
};

TEST_F(CourseCodesTest, ProjectCodesOfKnownActivities) {
    download("RenCodiceCUP.tx1", {{"1001", "x", "y", "J11B0900"}, {"9999", "", "", "ZZZ"}, {"1002", "", "", ""}});
    ASSERT_TRUE(AggiornaCodiceCUP(contesto)) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT IdAttivita, CodiceCUP FROM Corsi ORDER BY IdAttivita"),
              (QStringList{"1001|J11B0900", "1002|", "1003|<null>"}));
    EXPECT_EQ(barra.didascalie, QStringList{"Caricamento RenCodiceCUP.tx1  -  Aggiornamento Codice CUP"});

    const QString before = picture();
    download("RenCodiceCUP.tx1", {{"1001", "", "", "J2"}, {"1002", "", "", QString(16, 'C')}});
    EXPECT_FALSE(AggiornaCodiceCUP(contesto));
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("AggiornaCodiceCUP - 3163 - "));
    EXPECT_EQ(picture(), before);
    downloadRaw("RenCodiceCUP.tx1", {});
    EXPECT_TRUE(AggiornaCodiceCUP(contesto));
    EXPECT_EQ(barra.massimi.last(), 1);
}

// Line counts are not 16 bits: a file past 32 767 lines loads.
TEST_F(CourseCodesTest, AFileOfMoreThan32767Lines) {
    QList<QStringList> righe;
    for (int i = 0; i < 33000; ++i) righe << QStringList{"9999", "", "", "X"};
    righe << QStringList{"1001", "", "", "J9"};
    download("RenCodiceCUP.tx1", righe);
    ASSERT_TRUE(AggiornaCodiceCUP(contesto)) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT CodiceCUP FROM Corsi WHERE IdAttivita = 1001"), QStringList{"J9"});
    EXPECT_EQ(barra.massimi.last(), 33001);
    EXPECT_EQ(barra.valore(), 33001);
}

// A path code is written where the activity has none or the same one;
// another code stays, with the notice once for activities confirmed at
// consuntivo.
TEST_F(CourseCodesTest, CoursePathsNeverOverwriteAnotherCode) {
    sql("UPDATE Corsi SET CodPercorso = Null WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET CodPercorso = 3, Rendicontato = 'S' WHERE IdAttivita IN (1002, 1003)");
    download("CorsiCodPercorso.txt", {{"1001", "2"}, {"9999", "2"}, {"1002", " 3"}, {"1003", "4"}, {"1002", "3"}});
    dialogs
        .expectMessage(
            "L'attività 9999 non è presente nella Base Dati e non verrà acquisita(è stata probabilmente "
            "soppressa).")
        .withTitle("Aggiorna Codice Percorso")
        .withIcon(kl::Icon::Information);
    dialogs.expectMessageContaining("Caricamento di una pratica già acquisita in precedenza.\n\r\n\r")
        .withTitle("Caricamento Pratica: 2009/1234");
    ASSERT_TRUE(AggiornaCorsiCodPercorso(contesto)) << contesto.ErroreCaricamento.toStdString();
    dialogs.verify();
    EXPECT_EQ(rows("SELECT IdAttivita, CodPercorso FROM Corsi ORDER BY IdAttivita"),
              (QStringList{"1001|2", "1002|3", "1003|3"}));
    EXPECT_EQ(barra.didascalie, QStringList{"Caricamento CorsiCodPercorso.txt  -  Aggiornamento Corsi"});

    // A code to write that is not a byte fails, in any mode.
    kl::setRawCommandLine("DEBUG");
    download("CorsiCodPercorso.txt", {{"1001", "2"}, {"1002", "300"}});
    sql("UPDATE Corsi SET CodPercorso = Null WHERE IdAttivita = 1002");
    const QString withNull = picture();
    EXPECT_FALSE(AggiornaCorsiCodPercorso(contesto));
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("AggiornaCorsiCodPercorso - 6 - "));
    EXPECT_EQ(picture(), withNull);
}

}  // namespace
