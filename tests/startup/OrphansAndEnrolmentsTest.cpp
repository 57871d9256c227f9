#include "startup/OrphansAndEnrolments.h"

#include "StartupFixture.h"
#include "platform/db/StatementFailure.h"

namespace {

class OrphansAndEnrolmentsTest : public StartupFixture {
protected:
    void SetUp() override { build(); }

    void azienda(int id) {
        sql(QStringLiteral("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
                           "AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, StatoAvanzamento) VALUES (%1, "
                           "'2009/1234', '2009', '10.0.0.1', 7, 'A', 417, 0, 18)")
                .arg(id));
        sql(QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, "
                           "AzIpAddress, AzCodice, AzCompSubCodice) VALUES (%1, '2009', 99, '10.0.0.1', 7, 0)")
                .arg(id));
    }
    QStringList aziende() {
        return rows("SELECT IdAttivita FROM AziendeCorsi ORDER BY IdAttivita") +
               rows("SELECT IdAttivita FROM AziendeCorsiDichiarazioni ORDER BY IdAttivita");
    }
    void allievo(const QString& codFiscale, const QString& cittadinanza) {
        sql(QStringLiteral("INSERT INTO AllieviAnagrafica (CodFiscale, Cittadinanza, Nazionalita) VALUES ('%1', %2, "
                           "'X')")
                .arg(codFiscale, cittadinanza));
    }
    QStringList nazionalita() {
        return rows("SELECT CodFiscale, Nazionalita FROM AllieviAnagrafica ORDER BY CodFiscale");
    }
};

TEST_F(OrphansAndEnrolmentsTest, CompanyRowsOfVanishedActivitiesGo) {
    azienda(1001);
    azienda(1003);
    azienda(9999);
    EliminaAziendeOrfane();
    EXPECT_EQ(aziende(), (QStringList{"1001", "1003", "1001", "1003"}));
}

TEST_F(OrphansAndEnrolmentsTest, AFailedCleanUpIsSilentAndChangesNothing) {
    azienda(1001);
    azienda(9999);
    const QStringList prima = aziende();
    kl::db::StatementFailure guasto("AziendeCorsiDichiarazioni");
    EliminaAziendeOrfane();
    EXPECT_TRUE(guasto.fired());
    EXPECT_EQ(aziende(), prima);
}

TEST_F(OrphansAndEnrolmentsTest, NationalityFollowsCitizenship) {
    sql("DELETE * FROM Cittadinanza");
    sql("INSERT INTO Cittadinanza (CodiceCitt, DescrizioneCitt, Nazionalita) VALUES ('100', 'Italiana', 'I')");
    sql("INSERT INTO Cittadinanza (CodiceCitt, DescrizioneCitt, Nazionalita) VALUES ('200', 'Francese', 'C')");
    allievo("A", "'100'");
    allievo("B", "'200'");
    allievo("C", "'999'");
    allievo("D", "''");
    allievo("E", "Null");
    const QStringList attese{"A|I", "B|C", "C|X", "D|X", "E|X"};
    {
        kl::db::StatementFailure guasto("Nazionalita");
        AllineaNazionalitaAllievi();  // the failure is swallowed
        EXPECT_TRUE(guasto.fired());
        EXPECT_EQ(nazionalita(), (QStringList{"A|X", "B|X", "C|X", "D|X", "E|X"}));
    }
    AllineaNazionalitaAllievi();
    EXPECT_EQ(nazionalita(), attese);
    AllineaNazionalitaAllievi();
    EXPECT_EQ(nazionalita(), attese);
}

// The fixture as apprenticeship: 1002 is merged into its project 1001.
class ApprenticeshipProjectEnrolmentsTest : public OrphansAndEnrolmentsTest {
protected:
    void SetUp() override {
        OrphansAndEnrolmentsTest::SetUp();
        sql("UPDATE Corsi SET CodDiret = 13, RendicontoTrasmesso = False");
        for (int id : {1001, 1002})
            sql(QStringLiteral("INSERT INTO AllieviIscrizioni (IdAttivita, CodFiscale) VALUES (%1, 'X%1')").arg(id));
    }
    QStringList iscritti() { return rows("SELECT IdAttivita FROM AllieviIscrizioni ORDER BY IdAttivita"); }
    ScriptedDialogs::Step& domanda() {
        return dialogs
            .expectMessage(
                "E' stata rilevata la presenza di iscrizioni su Progetti reintranti nella direttiva apprendistato.\r\n"
                "Si tratta di una anomalia in quanto le iscrizioni (si veda l'applicativo per la comunicazione "
                "dell'inizio Corso)\r\n"
                "devono essere effettuate solo a livello di modulo.\r\n"
                "Confermando l'operazione le iscrizioni sui progetti verranno rimosse.\r\n"
                "Rispondendo 'NO' le iscrizioni 'anomale' potranno essere rimosse manualmente. \r\n"
                "Fino a quando non verranno cancellate non sarà garantita la coerenza dei dati delle ore di "
                "presenza.\r\n"
                "Cancellare?")
            .withTitle("Controllo Iscrizioni Apprendistato")
            .withIcon(kl::Icon::Information)
            .withButtons(kl::Buttons::YesNo);
    }
};

TEST_F(ApprenticeshipProjectEnrolmentsTest, AskedEveryStartUntilDeleted) {
    domanda().answer(kl::Answer::No);
    VerificaIscrizioniProgettiApprendistato();
    EXPECT_EQ(iscritti(), (QStringList{"1001", "1002"}));
    dialogs.verify();
    domanda().answer(kl::Answer::Yes);
    VerificaIscrizioniProgettiApprendistato();
    EXPECT_EQ(iscritti(), (QStringList{"1002"}));
    VerificaIscrizioniProgettiApprendistato();  // nothing left to ask
}

TEST_F(ApprenticeshipProjectEnrolmentsTest, OtherCoursesAreNotReported) {
    for (const char* caso : {"UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001",
                             "UPDATE Corsi SET CodDiret = 60 WHERE IdAttivita = 1001",
                             "UPDATE Corsi SET IdCorsoPrincipale = 1002 WHERE IdAttivita = 1002"}) {
        sql("UPDATE Corsi SET CodDiret = 13, RendicontoTrasmesso = False");
        sql("UPDATE Corsi SET IdCorsoPrincipale = 1001 WHERE IdAttivita = 1002");
        sql(caso);
        VerificaIscrizioniProgettiApprendistato();
        EXPECT_TRUE(dialogs.shown().empty()) << caso;
        EXPECT_EQ(iscritti(), (QStringList{"1001", "1002"})) << caso;
    }
}

}  // namespace
