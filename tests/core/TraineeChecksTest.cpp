#include "core/TraineeChecks.h"

#include "ChecksFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"

namespace {

class TraineeChecksTest : public ChecksFixture {
protected:
    void buildReported() {
        build();
        sql("UPDATE Corsi SET Rendicontato = 'S', AllieviRendicontabili = 10");
        sql("UPDATE Direttiva SET ObbligoAllieviRendicontabili = 'S'");
    }
    void setActivity(int id, const QString& assignments) {
        sql(QString("UPDATE Corsi SET %1 WHERE IdAttivita = %2").arg(assignments).arg(id));
    }
};

TEST_F(TraineeChecksTest, ReportedCoursesWithoutReportableTrainees) {
    buildReported();
    EXPECT_EQ(VerificaAllieviRendicontabili(), "");
    setActivity(1002, "AllieviRendicontabili = 0");
    setActivity(1003, "AllieviRendicontabili = NULL");
    EXPECT_EQ(VerificaAllieviRendicontabili(), "\r\n1002\r\n1003");

    // Without the obligation nothing is listed.
    sql("UPDATE Direttiva SET ObbligoAllieviRendicontabili = 'N'");
    EXPECT_EQ(VerificaAllieviRendicontabili(), "");
}

TEST_F(TraineeChecksTest, AdmittedRelationsExcludedActionsAndExcludedActivitiesAreNotListed) {
    buildReported();
    sql("UPDATE Corsi SET AllieviRendicontabili = 0");
    setActivity(1001, "TipoRapporto = 'IN'");  // course of the admitted relation
    setActivity(1002, "CodiceAzione = 21");    // excluded action of directive 60
    setActivity(1003, "TipoRapporto = 'IN'");  // an intervention "IIN" is listed
    EXPECT_EQ(VerificaAllieviRendicontabili(), "\r\n1003");
    setActivity(1003, "Rendicontato = 'N'");
    EXPECT_EQ(VerificaAllieviRendicontabili(), "");
}

TEST_F(TraineeChecksTest, AdmittedRelationType) {
    buildReported();
    setActivity(1001, "TipoRapporto = 'IN'");
    setActivity(1003, "TipoRapporto = 'IN'");
    EXPECT_TRUE(AttivitaTipoRapportoAmmesso(1001));
    EXPECT_FALSE(AttivitaTipoRapportoAmmesso(1002));
    EXPECT_FALSE(AttivitaTipoRapportoAmmesso(1003));
    EXPECT_FALSE(AttivitaTipoRapportoAmmesso(9999));
}

class MacroCourseTest : public TraineeChecksTest {
protected:
    void SetUp() override {
        addActivity(1020, "M");
        build();
        sql("UPDATE Corsi SET IdMacrocorso = 1020 WHERE IdAttivita IN (1001, 1002)");
    }
    void addRow(const QString& table, int id, int gruppo) {
        sql(QString("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (%2, %3, 1, 10)")
                .arg(table)
                .arg(id)
                .arg(gruppo));
    }
};

TEST_F(MacroCourseTest, MacroCoursesNeedTheRowsTheirCoursesHave) {
    EXPECT_TRUE(VerificaMacrocorsiConsuntivati());  // no course has rows
    addRow("Consuntivi", 1001, 11);
    EXPECT_FALSE(VerificaMacrocorsiConsuntivati());
    addRow("Consuntivi", 1020, 11);
    EXPECT_TRUE(VerificaMacrocorsiConsuntivati());
    addRow("Riconosciuti", 1002, 11);
    EXPECT_FALSE(VerificaMacrocorsiConsuntivati());
    addRow("Riconosciuti", 1020, 12);
    EXPECT_TRUE(VerificaMacrocorsiConsuntivati());
    // Macro-courses of other dossiers are not looked at.
    sql("UPDATE Corsi SET NumPratica = '2009/7777' WHERE IdAttivita = 1020");
    sql("DELETE * FROM Consuntivi WHERE IdAttivita = 1020");
    EXPECT_TRUE(VerificaMacrocorsiConsuntivati());
}

class DeductionAnswersTest : public TraineeChecksTest {
protected:
    void SetUp() override {
        buildReported();
        g_ProvPratica = "TO";
    }
    void addRule(int argomento, int caratteristica, const QString& provincia) {
        sql(QString("INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodDiret, AnnGest, CodCaratteristica, "
                    "SigProv, PercDecurtazione) VALUES (%1, 60, '2009', %2, %3, 5)")
                .arg(argomento)
                .arg(caratteristica)
                .arg(provincia));
    }
    void addAnswer(int id, int argomento, int caratteristica, const QString& validata, const QString& certificata) {
        sql(QString("INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, AnnGest, "
                    "IdAttivita, RispostaValidata, RispostaCertificata) VALUES (%1, %2, 60, '2009/1234', '2009', %3, "
                    "%4, %5)")
                .arg(argomento)
                .arg(caratteristica)
                .arg(id)
                .arg(validata, certificata));
    }
    void expectMessage() {
        dialogs
            .expectMessage(
                "La gestione delle 'Priorità e Decurtazioni' della sezione 'Dati Verbale di svincolo "
                "saldo' non è stata effettuata per tutte le attività.")
            .withTitle("Compilazione non completa")
            .withIcon(kl::Icon::Critical);
    }
};

TEST_F(DeductionAnswersTest, WithoutRulesForTheProvinceEverythingIsComplete) {
    addRule(1, 1, "'AT'");
    addAnswer(1001, 1, 1, "'S'", "''");
    EXPECT_TRUE(VerificaCaratteristicheDecurtazioni(false));
}

TEST_F(DeductionAnswersTest, ValidatedAnswersWaitingForCertification) {
    addRule(1, 1, "'TO'");
    addRule(1, 2, "'AT'");
    addAnswer(1001, 1, 2, "'S'", "''");    // a rule of another province only
    addAnswer(1001, 1, 9, "'N'", "''");    // not validated
    addAnswer(1002, 1, 1, "'S'", "NULL");  // Null is not an empty answer
    addAnswer(1002, 1, 3, "'S'", "'S'");   // answered
    EXPECT_TRUE(VerificaCaratteristicheDecurtazioni(false));

    struct Case {
        int argomento, caratteristica;
    };
    // A rule of the province, and no rule at all (the province is part of
    // a rule's key: there is no rule for any province).
    for (const Case& c : {Case{1, 1}, Case{1, 3}, Case{2, 7}}) {
        addAnswer(1003, c.argomento, c.caratteristica, "'S'", "''");
        expectMessage();
        EXPECT_FALSE(VerificaCaratteristicheDecurtazioni(false)) << c.argomento << "-" << c.caratteristica;
        dialogs.verify();
        EXPECT_FALSE(VerificaCaratteristicheDecurtazioni(true));  // silent
        sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1003");
        EXPECT_TRUE(VerificaCaratteristicheDecurtazioni(false));
        sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1003");
        sql("DELETE * FROM Caratteristiche WHERE IdAttivita = 1003");
    }
}

TEST_F(TraineeChecksTest, ReleaseOfBalanceReportStored) {
    build();
    EXPECT_FALSE(VerificaVerbaleSvincoloSaldo());
    sql("INSERT INTO VerbaleSvincoloSaldo (NumPratica, AnnoGestione, GrupOpe, Operatore) "
        "VALUES ('2009/1234', '2009', 'A', 417)");
    EXPECT_TRUE(VerificaVerbaleSvincoloSaldo());
    g_NumPratica = "2009/7777";
    EXPECT_FALSE(VerificaVerbaleSvincoloSaldo());
}

TEST_F(TraineeChecksTest, AnUnreadableReleaseOfBalanceTableEndsTheProgram) {
    build();
    sql("DROP TABLE VerbaleSvincoloSaldo");
    dialogs
        .expectMessageContaining(
            "Si è verificato un errore in fase di accesso alla tabella "
            "VerbaleSvincoloSaldo :\r\n")
        .withTitle("Errore 3078")
        .withIcon(kl::Icon::Information);
    EXPECT_THROW(VerificaVerbaleSvincoloSaldo(), kl::ProgramEnded);
    dialogs.verify();
    const QString shown = dialogs.messages().front();
    EXPECT_TRUE(
        shown.endsWith("\r\nL'esecuzione del programma verrà terminata.\r\nContattare l'assistenza "
                       "riportando questo messaggio."))
        << shown.toStdString();
}

}  // namespace
