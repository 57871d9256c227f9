#include "UpgradeFixture.h"

#include "core/Globals.h"
#include "core/SplashScreenClose.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "schema/upgrade/OperatorLoad.h"
#include "support/fixtures/FixtureDossier.h"

namespace fixture = kl::test::fixture;

class OperatorLoadTest : public UpgradeFixture {
protected:
    ~OperatorLoadTest() override {
        ImpostaChiusuraSplashScreen({});
        g_SplashVisibile = false;
        g_GrupOpe.clear();
        g_Operatore = 0;
        g_DenominazioneOperatore.clear();
        g_Componente = 0;
    }
};

namespace {
const QString kBaseDatiVuota =
    "La Base Dati è vuota.\r\nImpossibile utilizzare il programma.\r\n\r\nScaricando da Internet una base dati "
    "(pratica) per DICHIARAZIONE DI SPESA, sarà possibile eseguire l'applicativo con successo.";
}

TEST_F(OperatorLoadTest, TheFirstOperatorRowIsLoaded) {
    sql("INSERT INTO Operatore (GrupOpe, Operatore, Denominazione) VALUES ('Z', 999, 'Secondo ente')");
    g_Componente = 3;
    CaricaOperatore();
    EXPECT_EQ(g_GrupOpe, fixture::kGrupOpe);
    EXPECT_EQ(g_Operatore, fixture::kOperatore);
    EXPECT_EQ(g_DenominazioneOperatore, fixture::kDenominazione);
    EXPECT_EQ(g_Componente, -1) << "whatever component was chosen before";
}

TEST_F(OperatorLoadTest, ANullNameStopsTheLoadHalfWay) {
    sql("UPDATE Operatore SET Denominazione = Null");
    g_DenominazioneOperatore = "prima";
    g_Componente = 3;
    EXPECT_EQ(errorNumberOf([] { CaricaOperatore(); }), 94);
    EXPECT_EQ(g_GrupOpe, fixture::kGrupOpe);
    EXPECT_EQ(g_Operatore, fixture::kOperatore);
    EXPECT_EQ(g_DenominazioneOperatore, "prima");
    EXPECT_EQ(g_Componente, 3);
}

TEST_F(OperatorLoadTest, AnEmptyTableClosesTheSplashThenEndsTheProgram) {
    sql("DELETE * FROM Operatore");
    int unloaded = 0;
    ImpostaChiusuraSplashScreen([&] { ++unloaded; });
    g_SplashVisibile = true;
    dialogs.expectMessage(kBaseDatiVuota).withTitle("Base Dati").withIcon(kl::Icon::Information).andDo([&] {
        EXPECT_EQ(unloaded, 1) << "the splash is gone before the message";
    });
    EXPECT_THROW(CaricaOperatore(), kl::ProgramEnded);
    EXPECT_FALSE(g_SplashVisibile);

    // With the splash already closed, only the message.
    dialogs.expectMessage(kBaseDatiVuota);
    EXPECT_THROW(CaricaOperatore(), kl::ProgramEnded);
    EXPECT_EQ(unloaded, 1);
}

TEST_F(OperatorLoadTest, DirectivesWithoutCoursesAreDeleted) {
    sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione) VALUES (61, '2009', 'Senza corsi')");
    sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione) VALUES (60, '2010', 'Altro anno')");
    EliminaDirettiveInutilizzate();
    EXPECT_EQ(rows("SELECT CodDiret, AnnGest FROM Direttiva"), QStringList{"60\t'2009'"});
    sql("DELETE * FROM Corsi");
    EliminaDirettiveInutilizzate();
    EXPECT_EQ(value("SELECT Count(*) FROM Direttiva").numberValue(), 0);
}
