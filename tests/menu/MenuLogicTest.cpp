#include "DossierFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "menu/LogoFit.h"
#include "menu/MenuTexts.h"
#include "menu/RedownloadLists.h"
#include "platform/ui/RunMode.h"

namespace {

TEST(AdattaLogoTest, FitsInsideTheBoxKeepingProportions) {
    struct Case {
        double w, h;
        int left, top, width, height;
    };
    const Case cases[] = {
        {3000, 1000, 7635, 1720, 1515, 505},
        {1200, 2000, 8331, 1290, 819, 1365},
        {1515, 1365, 7635, 1290, 1515, 1365},
        // 757.5 and 1593.5 go to the even 758 and 1594; 682.5 to 682.
        {2000, 1000, 7635, 1594, 1515, 758},
        {1000, 2000, 8468, 1290, 682, 1365},
    };
    for (const Case& c : cases) {
        const PosizioneLogo p = AdattaLogo(c.w, c.h);
        EXPECT_EQ(p.left, c.left) << c.w << "x" << c.h;
        EXPECT_EQ(p.top, c.top) << c.w << "x" << c.h;
        EXPECT_EQ(p.width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(p.height, c.height) << c.w << "x" << c.h;
    }
}

TEST(MenuTextsTest, CaptionInEachRunMode) {
    g_Versione = "Ver. 6.4.9";
    const struct {
        const char* mode;
        const char* caption;
    } cases[] = {
        {"", "DICHIARAZIONE DI SPESA e RENDICONTO   -   Ver. 6.4.9   -   (KL5500)"},
        {"DEBUG", "DICHIARAZIONE DI SPESA e RENDICONTO   -   Ver. 6.4.9 modalità DEBUG   -   (KL5500)"},
        {"FUNZIONARIO", "DICHIARAZIONE DI SPESA e RENDICONTO   -   Ver. 6.4.9 modalità FUNZIONARIO   -   (KL5500)"},
    };
    for (const auto& c : cases) {
        g_ModoEsecuzione = c.mode;
        EXPECT_EQ(TitoloMenu(), QString::fromUtf8(c.caption));
    }
    g_ModoEsecuzione.clear();
    g_Versione.clear();
}

class RedownloadListsTest : public DossierFixture {
protected:
    void SetUp() override {
        build();
        g_Versione = "Ver. 6.4.9";
        // A second dossier on a "P" layout directive.
        sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione, Decentrato) VALUES (61, '2009', 'Apprendisti', "
            "'P')");
        sql("INSERT INTO Corsi (IdAttivita, GrupOpe, Operatore, CodDiret, AnnGest, NumPratica, RendicontoTrasmesso, "
            "Prov_Pratica, ConteggioContrPrivato) VALUES (5001, 'A', 417, 61, '2009', '2009/77', False, 'TO', 99)");
        sql("INSERT INTO Corsi (IdAttivita, GrupOpe, Operatore, CodDiret, AnnGest, NumPratica, RendicontoTrasmesso, "
            "Prov_Pratica, ConteggioContrPrivato) VALUES (5002, 'A', 417, 61, '2009', '2009/77', False, 'TO', 99)");
        sql("UPDATE Corsi SET OreTeoria = 10 WHERE NumPratica = '" + kl::test::fixture::kNumPratica + "'");
        sql("UPDATE Direttiva SET Descrizione = 'Adulti' WHERE CodDiret = 60");
    }
    ~RedownloadListsTest() override { g_Versione.clear(); }
    const QString heading =
        "Per completare correttamente l'aggiornamento della procedura all'attuale Ver. 6.4.9, è "
        "necessario riscaricare le seguenti pratiche:\r\n\r\n";
};

TEST_F(RedownloadListsTest, BothListsInTheirOrderAndConditions) {
    PraticheDaRiscaricare r = LeggiPraticheDaRiscaricare();
    EXPECT_TRUE(r.necessario);
    EXPECT_EQ(r.elenco, heading + "- 2009/77, direttiva 61 2009 - Apprendisti\r\n") << "one line for two courses";

    sql("UPDATE Corsi SET Prov_Pratica = '' WHERE IdAttivita IN (5001, 1001)");
    r = LeggiPraticheDaRiscaricare();
    EXPECT_EQ(r.elenco,
              heading + "- 2009/77, direttiva 61 2009 - Apprendisti\r\n" +
                  "- 2009/1234, direttiva 60 2009 - Adulti\r\n- 2009/77, direttiva 61 2009 - Apprendisti\r\n");

    sql("UPDATE Corsi SET OreStage = 4 WHERE NumPratica = '2009/77'");
    r = LeggiPraticheDaRiscaricare();
    EXPECT_EQ(r.elenco, heading +
                            "- 2009/1234, direttiva 60 2009 - Adulti\r\n- 2009/77, direttiva 61 2009 - "
                            "Apprendisti\r\n")
        << "only the second list: the heading once";

    // A transmitted final report leaves a dossier out; a Null province is not empty.
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE NumPratica = '2009/77'");
    sql("UPDATE Corsi SET Prov_Pratica = Null WHERE IdAttivita = 1001");
    r = LeggiPraticheDaRiscaricare();
    EXPECT_FALSE(r.necessario);
    EXPECT_EQ(r.elenco, "");
}

}  // namespace
