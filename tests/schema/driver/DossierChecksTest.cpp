#include "DriverFixture.h"

#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/TableDef.h"
#include "schema/driver/UpgradeDriver.h"
#include "maintenance/ExistenceChecks.h"
#include "schema/upgrade/SmallSteps.h"
#include "support/fixtures/StartupUpgrade.h"

// The dossier checks of the upgrade on fixture dossiers that trigger them.
class DossierChecksTest : public DriverFixture {
protected:
    // The start-up's initialisation, then the driver alone (so that a test
    // can change the dossier in between).
    void initialise() { kl::test::runStartupInitialisation(); }

    // Course 1002 made a certified course of directive 3-2006 whose final
    // report was not transmitted.
    void makeCertified3_2006() {
        sql("UPDATE Corsi SET CodDiret = 3, AnnGest = '2006', NumPratica = '2006/77', Certificato = 'S', "
            "RendicontoTrasmesso = False WHERE IdAttivita = 1002");
    }

    void expectDirective3_2006Question(kl::Answer answer) {
        dialogs
            .expectMessage(QStringLiteral("Per le pratiche sottoelencate:\r\n2006/77\r\n"
                                          "è stata effettuata la compilazione dei dati di riconosciuto \r\n"
                                          "con la versione non aggiornata dell'applicativo.\r\n"
                                          "Il numero di allievi è stato indicato manualmente\r\n"
                                          "mentre ora deve essere acquisito dalla base dati centrale."))
            .withTitle(QStringLiteral("Controlli su Direttiva 3-2006"))
            .withIcon(kl::Icon::Information);
        dialogs
            .expectMessage(QStringLiteral("Per poter procedere nell'utilizzo dell'applicativo è necessario rimuovere "
                                          "in automatico i dati della sezione Riconosciuto di questa pratica.\r\n"
                                          "devono essere rimossi.\r\n"
                                          "Procedere con la cancellazione?"))
            .withTitle(QStringLiteral("Controllo dati direttiva Finalizzata all'occupazione"))
            .withButtons(kl::Buttons::YesNo)
            .withIcon(kl::Icon::None)
            .answer(answer);
    }

    bool rendicontiHasConsuntivoTrasmesso() {
        for (const auto& f : db().tableDefs()["Rendiconti"]->fields())
            if (f->name() == "ConsuntivoTrasmesso") return true;
        return false;
    }
};

TEST_F(DossierChecksTest, Directive3_2006AnsweredYesClearsTheRecognisedDataAndIsNotAskedAgain) {
    initialise();
    makeCertified3_2006();
    expectDirective3_2006Question(kl::Answer::Yes);
    expectEveryStartMessages();
    AggiornaStrutturaBaseDati();
    EXPECT_EQ(rows("SELECT Certificato, RiconVA FROM Corsi WHERE IdAttivita = 1002"), QStringList{"''\t<Null>"});
    EXPECT_TRUE(rendicontiHasConsuntivoTrasmesso());

    dialogs.verify();
    expectEveryStartMessages();
    sql("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita = 1002");
    ASSERT_TRUE(start());  // the check no longer runs
}

TEST_F(DossierChecksTest, Directive3_2006AnsweredNoEndsTheProgramAndAsksAgainAtTheNextStart) {
    initialise();
    makeCertified3_2006();
    expectDirective3_2006Question(kl::Answer::No);
    dialogs.expectMessage(QStringLiteral("L'esecuzione dell'applicativo verrà terminata."))
        .withButtons(kl::Buttons::Ok)
        .withIcon(kl::Icon::None);
    EXPECT_THROW(AggiornaStrutturaBaseDati(), kl::ProgramEnded);
    EXPECT_FALSE(rendicontiHasConsuntivoTrasmesso());
    EXPECT_EQ(rows("SELECT Certificato FROM Corsi WHERE IdAttivita = 1002"), QStringList{"'S'"});

    dialogs.verify();
    expectDirective3_2006Question(kl::Answer::Yes);
    expectEveryStartMessages();
    ASSERT_TRUE(start());
    EXPECT_TRUE(rendicontiHasConsuntivoTrasmesso());
}

// Dossiers with a wrong private-contribution code and handicap
// interventions of zero hours are listed at every start, each check with its
// own message, after the IPS check.
TEST_F(DossierChecksTest, CountingCodeAndZeroDurationListsAreShownAtEveryStart) {
    expectEveryStartMessages();
    ASSERT_TRUE(start());
    sql("UPDATE Corsi SET ConteggioContrPrivato = 14 WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET CodDiret = 33, NumPratica = '2009/0033', DurataAnnOre = 0 WHERE IdAttivita = 1002");

    const QString tail = QStringLiteral(
        "E' possibile provare ad aggiornare tali pratiche riscaricandole dal menù principale.\r\n"
        "Se il problema dovesse ripresentarsi sarà necessario contattare l'assistenza tecnica riportando qusto "
        "messaggio.\r\n\r\n");
    const QString end = QStringLiteral(
        "\r\n(Fino a quando la situazione non verrà corretta non è garantito il corretto funzionamento "
        "dell'applicativo sulle pratiche sopra evidenziate.)");
    for (int run = 0; run < 2; ++run) {
        expectEveryStartMessages();
        dialogs
            .expectMessage(QStringLiteral("Per le seguenti pratiche sono state individuate attività il cui codice per "
                                          "il Conteggio del Contributo Privato è errato.\r\n") +
                           tail + QStringLiteral("2009/1234\r\n") + end)
            .withTitle(QStringLiteral("Controllo codice conteggio privato"))
            .withIcon(kl::Icon::Information);
        dialogs
            .expectMessage(QStringLiteral("Per le seguenti pratiche sono stati individuati interventi handicap la cui "
                                          "durata risulta pari a zero.\r\n") +
                           tail + QStringLiteral("2009/0033\r\n") + end)
            .withTitle(QStringLiteral("Controllo interventi Diritto Dovere con durata = 0"))
            .withIcon(kl::Icon::Information);
        ASSERT_TRUE(start());
        dialogs.verify();
    }
}

// The check of item 35.6 runs its window through the hook the start-up's
// window library installs, right after its work table exists.
TEST_F(DossierChecksTest, TheItem356CheckRunsThroughTheInstalledWindowAfterItsTable) {
    int calls = 0;
    bool tableThere = false;
    ImpostaVerificaSpesa_35_6([&] {
        ++calls;
        tableThere = EsisteTabella("AAAnomaliaSpesa_35_6");
    });
    expectEveryStartMessages();
    ASSERT_TRUE(start());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(tableThere);
}
