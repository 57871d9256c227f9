#include "RiconosciutoWindowFixture.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"

#include <QPushButton>

namespace {

// The activity's riconosciuto filled from section 1 on activity 5001
// (companies A and B; macro-items 50 and 51 in the work copy).
class RecognitionAutoFillTest : public RiconosciutoWindowFixture {
protected:
    void SetUp() override {
        RiconosciutoWindowFixture::SetUp();
        dueAziendeRiconosciute();
    }
    static void compila() { c<QPushButton>("cmdCompAut_R_Att")->click(); }
    QStringList copia() {
        return rows("SELECT Cod_Gruppo_M, TotaleSpesa FROM RiconosciutiAttivita_Provvi ORDER BY Cod_Gruppo_M");
    }
};

TEST_F(RecognitionAutoFillTest, EveryRowTakesTheSection1AmountOfMacroGroup11) {
    // Macro-group 11 twice (the first row counts), another group never read.
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (5001, 11, 2, "
        "250.5)");
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (5001, 11, 3, 9)");
    apri();
    sql("UPDATE RiconosciutiAttivita_Provvi SET TotaleSpesa = 7 WHERE Cod_Gruppo_M = 50");
    compila();
    EXPECT_EQ(copia(), QStringList({"50|250,5", "51|250,5"}));
    EXPECT_EQ(testo("lblTotSpese_RE"),
              rows("SELECT Format(Sum(TotaleSpesa), '###,###,##0.00') FROM QryRendRiconosciutoAttivita_Provvi WHERE "
                   "Concorre_Calcolo = 'S'")
                  .value(0));
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    // Nothing reaches the final table.
    EXPECT_EQ(rows("SELECT Count(*) FROM RiconosciutiAttivita"), QStringList({"0"}));
}

TEST_F(RecognitionAutoFillTest, WithoutMacroGroup11NothingIsCompiled) {
    apri();
    sql("UPDATE RiconosciutiAttivita_Provvi SET TotaleSpesa = 7");
    dialogs.expectMessageContaining("non è indicata la macrovoce 11").withIcon(kl::Icon::Information);
    compila();
    dialogs.verify();
    EXPECT_EQ(copia(), QStringList({"50|7", "51|7"}));
}

}  // namespace

namespace {

// The "DEBUG" aid: companies A, B and C declared at period 60 (A and B
// private contributions 49.75 and 50, C without one); section-1 macro-item
// 50 (100 euro) has an item financed by co-financing only, and each company
// has a co-financing-only macro-item 53 besides 50 and 51.
class RecognitionDebugFillTest : public RecognitionAutoFillTest {
protected:
    void SetUp() override {
        RecognitionAutoFillTest::SetUp();
        aziende({"C"});
        sql("INSERT INTO Cdc_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES (60, "
            "'2009', 50, 0, 41, 1)");
        for (const auto& [ip, privato] : {std::pair{"A", "49.75"}, std::pair{"B", "50"}, std::pair{"C", "Null"}})
            dichiarazione(QStringLiteral("AziendeCorsiDichiarazioni"), kAttivita, QStringLiteral("2009"), 60,
                          QLatin1String(ip), QStringLiteral("2"), QStringLiteral("10"), QLatin1String(privato));
        kl::setRawCommandLine(QStringLiteral("DEBUG"));
        apri();
        kl::setRawCommandLine(QString());
        sql("INSERT INTO RiconosciutiAzienda_Provvi (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, "
            "Cod_Gruppo_M, Cod_Spesa_M) SELECT DISTINCT IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, 53, 0 FROM "
            "RiconosciutiAzienda_Provvi");
    }
    QStringList aziende60() {
        return rows("SELECT AzIpAddress, NumAllievi, CofRedditoAllievi, AltroCof FROM AziendeCorsi60_Provvi ORDER BY 1") +
               rows("SELECT DISTINCT AzIpAddress, TotaleSpesa FROM RiconosciutiAzienda_Provvi ORDER BY 1");
    }
    static void compila60() { c<QPushButton>("cmdCompAut_R_da60_comm")->click(); }
};

TEST_F(RecognitionDebugFillTest, TheButtonShowsOnlyWithTheCommandLineDebug) {
    EXPECT_FALSE(c<QPushButton>("cmdCompAut_R_da60_comm")->isHidden());
    chiudi();
    for (const char* riga : {"debug", ""}) {
        kl::setRawCommandLine(QLatin1String(riga));
        apri();
        EXPECT_TRUE(c<QPushButton>("cmdCompAut_R_da60_comm")->isHidden()) << riga;
        chiudi();
    }
    kl::setRawCommandLine(QString());
}

TEST_F(RecognitionDebugFillTest, TheDeclaredContributionsAreCopiedAndTheLastCompanyTakesTheCents) {
    const QStringList prima = aziende60();
    ASSERT_EQ(prima.size(), 6);
    dialogs.expectMessage("Incremento *1,2?").withTitle("Incrementare?").answer(kl::Answer::No);
    dialogs
        .expectMessage("Aziende lasciate invariate: la dichiarazione del periodo 60 non indica gli allievi o il "
                       "contributo privato.\r\nC-1-0")
        .withIcon(kl::Icon::Information);
    compila60();
    dialogs.verify();
    // 100 - (49.75 + 50) = 0.25 on B, the last company filled; C unchanged.
    EXPECT_EQ(aziende60(), QStringList({"A|2|49,75|0", "B|2|50,25|0", prima[2], "A|49,75", "B|50,25", prima[5]}));
}

TEST_F(RecognitionDebugFillTest, RaisedByAFifthADeltaOverOneEuroIsOnlyReported) {
    sql("UPDATE AziendeCorsiDichiarazioni SET ContribPrivato = 1234.56 WHERE AzIpAddress = 'B'");
    dialogs.expectMessage("Incremento *1,2?").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("Aziende lasciate invariate");
    dialogs.expectMessage("Attenzione l_delta è maggiore di un euro!!!");
    compila60();
    dialogs.verify();
    EXPECT_EQ(aziende60().mid(0, 2), QStringList({"A|2|59,7|0", "B|2|1481,47|0"}));
}

}  // namespace
