// The project codes and course paths of the final-report load.

#include "../services/BothDatabasesPicture.h"
#include "RendFixture.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/CourseCodes.h"

#include <functional>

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
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith(
        "AggiornaCodiceCUP - 13 - Il campo CodiceCUP di RenCodiceCUP.tx1 del servizio RENDICONTO riporta"))
        << contesto.ErroreCaricamento.toStdString();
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
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith(
        "AggiornaCorsiCodPercorso - 13 - Il campo CodPercorso di CorsiCodPercorso.txt del servizio RENDICONTO riporta"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(picture(), withNull);
}

// Each field of either file in a form its reader refuses fails the file
// with the line naming the field, the file and the service, and neither
// database changes, the sound line before it included: the activity a
// whole number of the Long range, the project code a text that fits its
// column without a NUL or a line break, the path code a whole number from
// 0 to 255. A line whose activity is not stored, or whose path code would
// not be written, is read all the same. The sound forms are taken exactly.
TEST_F(CourseCodesTest, AFieldItsReaderRefusesFailsTheFileAndChangesNothing) {
    sql("UPDATE Corsi SET CodPercorso = Null WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = 1002");
    const QString before = immagineDueDatabase();
    struct Caso {
        QString file;
        QString nome;
        int campo;
        QStringList malformati;
        QStringList sana;
        std::function<bool()> carica;
        QString caricatore;
    };
    const QStringList cup{"1001", "", "", "J11B0900"};
    const QStringList percorso{"1001", "2"};
    const auto cupCarica = [&] { return AggiornaCodiceCUP(contesto); };
    const auto percorsoCarica = [&] { return AggiornaCorsiCodPercorso(contesto); };
    const QStringList testiMalformati{QString(16, 'C'), QString(10000, 'C'), "J11" + QString(QChar(0)) + "B09"};
    const Caso casi[] = {
        {"RenCodiceCUP.tx1", "IdAttivita", 1, InteriMalformati(), cup, cupCarica, "AggiornaCodiceCUP"},
        {"RenCodiceCUP.tx1", "CodiceCUP", 4, testiMalformati, cup, cupCarica, "AggiornaCodiceCUP"},
        {"CorsiCodPercorso.txt", "IdAttivita", 1, InteriMalformati(), percorso, percorsoCarica,
         "AggiornaCorsiCodPercorso"},
        {"CorsiCodPercorso.txt", "CodPercorso", 2, InteriMalformati() + QStringList{"256", "+5"}, percorso,
         percorsoCarica, "AggiornaCorsiCodPercorso"},
    };
    for (const Caso& caso : casi)
        for (const QString& testo : caso.malformati)
            for (const QString& id : {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("9999")}) {
                if (caso.campo == 1 && id != "1001") continue;
                SCOPED_TRACE((caso.file + " " + caso.nome + " " + id + " " + testo.left(40)).toStdString());
                QStringList malformata = caso.sana;
                malformata[0] = id;
                malformata[caso.campo - 1] = testo;
                download(caso.file, {caso.sana, malformata});
                EXPECT_FALSE(caso.carica());
                EXPECT_TRUE(contesto.ErroreCaricamento.startsWith(caso.caricatore + " - 13 - Il campo " + caso.nome +
                                                                  " di " + caso.file +
                                                                  " del servizio RENDICONTO riporta"))
                    << contesto.ErroreCaricamento.left(200).toStdString();
                EXPECT_EQ(immagineDueDatabase(), before);
            }
    dialogs.verify();

    download("RenCodiceCUP.tx1", {{"0001001", "", "", QString(15, 'J')}, {"2147483647", "", "", ""}});
    ASSERT_TRUE(AggiornaCodiceCUP(contesto)) << contesto.ErroreCaricamento.toStdString();
    download("CorsiCodPercorso.txt", {{"0001001", "255"}, {"1002", "3"}});
    ASSERT_TRUE(AggiornaCorsiCodPercorso(contesto)) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT IdAttivita, CodiceCUP, CodPercorso FROM Corsi ORDER BY IdAttivita"),
              (QStringList{"1001|" + QString(15, 'J') + "|255", "1002|<null>|3", "1003|<null>|1"}));
}

}  // namespace
