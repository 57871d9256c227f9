#include "core/FinalReportState.h"

#include "ChecksFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"

namespace {

class FinalReportStateTest : public ChecksFixture {
protected:
    void addFinalReportRow() {
        sql("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica) "
            "VALUES ('A', 417, '2009', '2009/1234')");
    }
    void setRow(const QString& assignments) { sql("UPDATE Rendiconti SET " + assignments); }
    void addTransmission() {
        sql("INSERT INTO Trasmessi (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica) "
            "VALUES ('B', 9, '2009', '2', 60, '2009', '2009/1234')");
    }
};

TEST_F(FinalReportStateTest, ADossierWithoutFinalReportRow) {
    build();
    EXPECT_FALSE(LeggiDataRichiestaRevisore("2009/1234"));
    EXPECT_FALSE(LeggiConsuntivoStampatoRend("ignorato"));
    EXPECT_FALSE(LeggiIdRevisore("2009/1234"));
    EXPECT_FALSE(EsisteRendiconto());
    EXPECT_EQ(VerificaRevisoreRichiesto("2009/1234"), "");
    addTransmission();
    EXPECT_EQ(VerificaRevisoreRichiesto("2009/1234"), "esistono DPS Trasmesse");
}

TEST_F(FinalReportStateTest, ValuesOfTheFinalReportRowReadAsText) {
    build();
    addFinalReportRow();
    EXPECT_TRUE(EsisteRendiconto());
    for (const auto& [value, requested] : {std::pair{"NULL", false}, {"''", false}, {"'10/05/2010'", true}}) {
        setRow(QString("DataRichiestaRevisore = %1").arg(value));
        EXPECT_EQ(LeggiDataRichiestaRevisore("2009/1234"), requested) << value;
    }
    for (const auto& [value, printed] : {std::pair{"'S'", true}, {"'s'", false}, {"NULL", false}, {"'N'", false}}) {
        setRow(QString("ConsuntivoStampato = %1").arg(value));
        EXPECT_EQ(LeggiConsuntivoStampatoRend(QString()), printed) << value;
    }
    for (const auto& [value, chosen] : {std::pair{"NULL", false}, {"''", false}, {"'R0001'", true}}) {
        setRow(QString("IdRevisore = %1").arg(value));
        EXPECT_EQ(LeggiIdRevisore("2009/1234"), chosen) << value;
    }
    // The printed consuntivo is always the working dossier's.
    g_NumPratica = "2009/9999";
    setRow("ConsuntivoStampato = 'S'");
    EXPECT_FALSE(LeggiConsuntivoStampatoRend("2009/1234"));
}

TEST_F(FinalReportStateTest, TheAuditorRequestComesBeforeTheTransmissions) {
    build();
    addFinalReportRow();
    addTransmission();
    EXPECT_EQ(VerificaRevisoreRichiesto("2009/1234"), "esistono DPS Trasmesse");
    setRow("DataRichiestaRevisore = '10/05/2010'");
    EXPECT_EQ(VerificaRevisoreRichiesto("2009/1234"), "è stato richiesto il revisore.");
}

class ConsuntivoCompleteTest : public ChecksFixture {
protected:
    void SetUp() override {
        addActivity(1020, "M");  // not a reported type, left undecided
        build();
        sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita IN (1001, 1002)");
        sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1003");
    }
};

TEST_F(ConsuntivoCompleteTest, EveryReportedTypeActivityMustBeIncludedOrExcluded) {
    EXPECT_TRUE(AttivitaNonRendicontateCommittenti());
    sql("UPDATE Corsi SET Rendicontato = '' WHERE IdAttivita = 1003");
    EXPECT_FALSE(AttivitaNonRendicontateCommittenti());
}

TEST_F(ConsuntivoCompleteTest, ClientCompaniesMustBeHandledWhenTheDossierManagesThem) {
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("UPDATE Corsi SET CommittentiGestiti = 'N'");
    EXPECT_FALSE(AttivitaNonRendicontateCommittenti());
    sql("UPDATE Corsi SET CommittentiGestiti = 'S' WHERE TipoAttivita = 'C'");
    EXPECT_TRUE(AttivitaNonRendicontateCommittenti());
    // Without client companies their handling does not matter.
    sql("UPDATE Direttiva SET GestioneCommittenti = 'N'");
    sql("UPDATE Corsi SET CommittentiGestiti = 'N'");
    EXPECT_TRUE(AttivitaNonRendicontateCommittenti());
}

TEST_F(ConsuntivoCompleteTest, TheLockNoticeFollowsTheFinalReportState) {
    const QString revisore =
        "Per la pratica selezionata è già avvenuta la Richiesta del Revisore. I dati di "
        "consuntivo non saranno modificabili.";
    const QString stampa =
        "Per la pratica selezionata è già avvenuta la Stampa Definitiva dei dati di "
        "Consuntivo. I dati di consuntivo non saranno modificabili.";
    struct Case {
        bool trasmesso, revisore, stampato, completo;
        QString avviso;
    };
    const Case cases[] = {
        {false, false, false, true, ""}, {false, true, false, true, revisore}, {false, true, false, false, ""},
        {false, true, true, false, ""},  {false, false, true, false, stampa},  {false, false, true, true, stampa},
        {true, true, true, true, ""},
    };
    for (const Case& c : cases) {
        g_RendicontoTrasmesso = c.trasmesso;
        g_RevisoreRichiesto = c.revisore;
        g_ConsuntivoStampato = c.stampato;
        sql(QString("UPDATE Corsi SET Rendicontato = '%1' WHERE IdAttivita = 1003").arg(c.completo ? "N" : ""));
        if (!c.avviso.isEmpty())
            dialogs.expectMessage(c.avviso)
                .withTitle(kl::applicationTitle())
                .withIcon(kl::Icon::None)
                .withButtons(kl::Buttons::Ok);
        AvvisaPraticaBloccata();
        dialogs.verify();
    }
    EXPECT_EQ(dialogs.shown().size(), 3u);
}

}  // namespace
