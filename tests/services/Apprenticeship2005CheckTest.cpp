// The check of the apprenticeship dossiers moved from 2005 to 2007.

#include "BothDatabasesPicture.h"
#include "ServicesFixture.h"
#include "services/Apprenticeship2005Check.h"

namespace {

const QString kIntestazione = QStringLiteral(
    "E' stato effettuato un controllo sulle pratiche rientranti nella direttiva 13-2005\r\n"
    "presenti nella base dati.\r\n"
    "Le pratiche sottoelencate sono state 'ribaltate' sull'anno gestione 2007 e devono \r\n"
    "essere aggiornate (riscaricandole dal menù principale):");

class Apprenticeship2005CheckTest : public ServicesFixture {
protected:
    void SetUp() override {
        build();
        sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione) VALUES (13, '2005', 'Apprendistato')");
        sql("UPDATE Corsi SET CodDiret = 13, AnnGest = '2005'");
        sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001");
    }
};

TEST_F(Apprenticeship2005CheckTest, DossiersStillHeldUnder2005AreListed) {
    download("kl_ribaltAPP.txt", {{"2009/1234"}, {"2008/1"}, {"2009/1234", "x"}});
    dialogs.expectMessage(kIntestazione + "\r\n2009/1234\r\n2009/1234\r\n\r\n")
        .withTitle("Controllo pratiche apprendistato 2005")
        .withIcon(kl::Icon::Information);
    dialogs.expectMessageContaining("è stato creato il file ElencoPraticheApprendistatoDaAggiornare.txt")
        .withTitle("Elenco Pratiche da aggiornare");
    VerificaPraticheApprendistato2005(finestra, "kl_ribaltAPP.txt");
    EXPECT_EQ(programFile("ElencoPraticheApprendistatoDaAggiornare.txt"),
              kIntestazione +
                  "\r\n\r\n2009/1234\r\n2009/1234\r\n\r\nLe operazioni di ribaltamento in futuro potrebbero "
                  "interessare altre pratiche di altre province.\r\nIn caso di dubbio contattare i propri referenti "
                  "provinciali.\r\n");
    EXPECT_TRUE(programFileExists("kl_ribaltAPP.txt")) << "the driver files it away";
    EXPECT_EQ(finestra.record.last(), "3");
}

TEST_F(Apprenticeship2005CheckTest, NothingToListShowsAndWritesNothing) {
    folder.writeText("ElencoPraticheApprendistatoDaAggiornare.txt", "vecchio\n");
    VerificaPraticheApprendistato2005(finestra, "kl_ribaltAPP.txt");  // no file
    sql("UPDATE Corsi SET RendicontoTrasmesso = True");
    download("kl_ribaltAPP.txt", {{"2009/1234"}, {"1999/9"}});
    VerificaPraticheApprendistato2005(finestra, "kl_ribaltAPP.txt");
    QStringList many;
    for (int i = 0; i < 52; ++i) many << "2009/1234";
    download("kl_ribaltAPP.txt", {many});
    sql("UPDATE Corsi SET RendicontoTrasmesso = False");
    VerificaPraticheApprendistato2005(finestra, "kl_ribaltAPP.txt");  // ends silently at the bad line
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(programFile("ElencoPraticheApprendistatoDaAggiornare.txt"), "vecchio\r\n");
}

// A dossier number its reader refuses (empty, with a NUL, longer than the
// 20 characters of NumPratica) is named, with its file and the service, in
// one critical box: the dossiers before it are neither listed nor written,
// and neither database changes.
TEST_F(Apprenticeship2005CheckTest, ADossierNumberItsReaderRefusesIsToldAndNothingIsListed) {
    folder.writeText("ElencoPraticheApprendistatoDaAggiornare.txt", "vecchio\n");
    const QString before = immagineDueDatabase();
    const QString malformate[] = {"", "2009" + QString(QChar(0)) + "/1234", QString(21, '9'), QString(10000, '9')};
    for (const QString& pratica : malformate) {
        SCOPED_TRACE(pratica.left(40).toStdString());
        download("kl_ribaltAPP.txt", {{"2009/1234"}, {pratica}});
        dialogs
            .expectMessageContaining("Il campo NumPratica di kl_ribaltAPP.txt del servizio DATIPRATICHE riporta \"" +
                                     pratica.left(4))
            .withTitle("Controllo pratiche apprendistato 2005")
            .withIcon(kl::Icon::Critical);
        VerificaPraticheApprendistato2005(finestra, "kl_ribaltAPP.txt");
        dialogs.verify();
        EXPECT_EQ(programFile("ElencoPraticheApprendistatoDaAggiornare.txt"), "vecchio\r\n");
        EXPECT_EQ(immagineDueDatabase(), before);
    }
}

}  // namespace
