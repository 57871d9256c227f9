#include "QuoteSharesFixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/base/EndProgram.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "receipts/CoherenceReport.h"
#include "receipts/DossierAlignment.h"

#include <QFile>

namespace {

using namespace kl::test::fixture;

// The consuntivo of the course 1001 against its quote shares: paid shares of
// its group 2000 + 600 + 200 + 500 + 70 - 100 = 3270 (a principal course
// with a merged course, structure "N"); the merged course and the
// intervention answer for nothing (0).
class CoherenceTest : public receipts_test::QuoteSharesFixture {
protected:
    void buildReported(double consuntivo1001) {
        dossier.addConsuntivoItem(kCorso, 1, 1, consuntivo1001);
        build();
        sql("UPDATE Direttiva SET TotContrConsuntivo = 'S'");
        sql("UPDATE Corsi SET Rendicontato = 'S'");
    }
    QStringList report() const { return kl::textfile::readLines(FileCoerenzaPratica()); }
    QStringList header() const {
        return {"Elenco delle attività della pratica 2009/1234 appartenente alla direttiva 60-2009",
                "contenente gli importi inseriti a consuntivo e quelli calcolati in base alle quote parte presenti su "
                "VX7310.",
                ""};
    }
    static QStringList block(int id, const QString& q, const QString& c) {
        return {QString("Corso %1").arg(id), "Importo quote parte (euro) " + q, "Importo consuntivo  (euro) " + c, ""};
    }
    static QStringList companyBlock(int id, const QString& q, const QString& c) {
        return {QString("Corso %1").arg(id), "Importo quote parte            (euro) " + q,
                "Importo consuntivo Committenti (euro) " + c, ""};
    }
};

TEST_F(CoherenceTest, TheReportOfADossierWithoutClientCompanies) {
    buildReported(3270.05);
    EXPECT_TRUE(VerificaCoerenzaConsuntivoPratica(kNumPratica));
    EXPECT_EQ(g_TipologiaCorso, "INTERVENTO HANDICAP") << "left by the last block";
    EXPECT_EQ(report(), header() + block(1001, "3270", "3270,05") + block(1002, "0", "0") + block(1003, "0", "0"));
    QFile file(FileCoerenzaPratica());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("Elenco delle attivit\xe0 della pratica")) << "Windows-1252";
    EXPECT_TRUE(bytes.contains("VX7310.\r\n\r\nCorso 1001\r\n")) << "CR LF";

    sql("UPDATE Consuntivi SET Totale_Spesa_Euro = 3270.2");
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro) VALUES (1002, 1, 1, 1001, 0, 0.1)");
    EXPECT_FALSE(VerificaCoerenzaConsuntivoPratica(kNumPratica)) << "0.2 over the tolerance of 0.1";
    EXPECT_EQ(report(), header() + block(1001, "3270", "3270,2") + block(1002, "0", "0,1") + block(1003, "0", "0"))
        << "every activity gets its block after one that does not agree";
}

// The report compares as the consuntivo checks do: a difference of exactly
// the tolerance agrees, whatever the binary rounding of the two amounts
// (3270.2 of quote shares against 3270.3 differ by a hair above 0.1 in
// binary fractions).
TEST_F(CoherenceTest, ADifferenceOfExactlyTheToleranceAgrees) {
    buildReported(3270.3);
    sqlReceipts("UPDATE GiustifCorsi SET QuotaParteEuro = 70.2 WHERE QuotaParteEuro = 70");
    EXPECT_TRUE(VerificaCoerenzaConsuntivoPratica(kNumPratica)) << "0.10 within 0.1";
    EXPECT_EQ(report().mid(3, 4), block(1001, "3270,2", "3270,3"));
    sql("UPDATE Consuntivi SET Totale_Spesa_Euro = 3270.31 WHERE IdAttivita = 1001");
    EXPECT_FALSE(VerificaCoerenzaConsuntivoPratica(kNumPratica)) << "0.11 beyond 0.1";

    // Client companies: 1 euro.
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("INSERT INTO ConsuntiviAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) VALUES (1001, 1, 1, "
        "3000.01)");
    sql("INSERT INTO ConsuntiviAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
        "Cod_Spesa_M, TotaleSpesa) VALUES (1001, '10.0.0.1', 7, 0, 1, 1, 271.19)");
    EXPECT_TRUE(VerificaCoerenzaConsuntivoPratica(kNumPratica)) << "3271.20 is 1.00 from 3270.2";
    sql("UPDATE ConsuntiviAzienda SET TotaleSpesa = 271.2");
    EXPECT_FALSE(VerificaCoerenzaConsuntivoPratica(kNumPratica)) << "1.01 beyond 1";
}

TEST_F(CoherenceTest, TheRuleOfTheDirective) {
    buildReported(1);
    kl::textfile::writeLines(FileCoerenzaPratica(), {"rapporto precedente"});
    sql("UPDATE Direttiva SET TotContrConsuntivo = 'N'");
    EXPECT_TRUE(VerificaCoerenzaConsuntivoPratica(kNumPratica));
    EXPECT_EQ(report(), QStringList{"rapporto precedente"}) << "no rule: nothing written";

    sql("UPDATE Direttiva SET TotContrConsuntivo = Null");
    dialogs.expectMessage("La tabella delle direttive non è aggiornata. Occorre aggiornare le tabelle di decodifica.");
    EXPECT_FALSE(VerificaCoerenzaConsuntivoPratica(kNumPratica));
    dialogs.verify();

    sql("UPDATE Direttiva SET TotContrConsuntivo = 'S'");
    sql("UPDATE Corsi SET Rendicontato = 'N'");
    EXPECT_TRUE(VerificaCoerenzaConsuntivoPratica(kNumPratica));
    EXPECT_EQ(report(), header()) << "no reported activity";
}

TEST_F(CoherenceTest, TheReportOfADossierManagingClientCompanies) {
    addActivity(1005, "P");
    buildReported(0);
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("UPDATE Corsi SET Rendicontato = 'S'");
    sql("UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = 1002");
    sql("INSERT INTO ConsuntiviAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) VALUES (1001, 1, 1, "
        "3000.404)");
    sql("INSERT INTO ConsuntiviAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
        "Cod_Spesa_M, TotaleSpesa) VALUES (1001, '10.0.0.1', 7, 0, 1, 1, 270.404)");
    EXPECT_TRUE(VerificaCoerenzaConsuntivoPratica(kNumPratica)) << "3000.40 + 270.40 is within 1 euro";
    // The voucher course and the project (type "P" is not reported by
    // directive 60) get no block.
    EXPECT_EQ(report(), header() + companyBlock(1001, "3270", "3270,8") + companyBlock(1003, "0", "0"));

    sql("UPDATE ConsuntiviAzienda SET TotaleSpesa = 271.5");
    EXPECT_FALSE(VerificaCoerenzaConsuntivoPratica(kNumPratica));
}

class AlignmentTest : public CoherenceTest {
protected:
    // The auditor was requested; the shares are not locked.
    void buildRequested(double consuntivo1001) {
        dossier.addFinalReport().set("DataRichiestaRevisore", QDate(2010, 3, 1));
        buildReported(consuntivo1001);
        g_cnVX7310->close();
        g_cnVX7310.reset();
    }
    int unlocked() {
        return int(program.openReceipts()
                       ->openRecordset("SELECT Count(*) FROM GiustifCorsi WHERE RevisoreRichiesto <> 'S'")
                       ->field(0)
                       .numberValue());
    }
    QString question() const {
        return righeMessaggio(
            {"Per la pratica selezionata (2009/1234) risulta essere stato richiesto il revisore.",
             "Le quote parte presenti su VX7310 dovrebbero risultare 'bloccate' ma non lo sono.",
             "Questa situazione puo' verificarsi solo se l'applicativo VX7310 è appena stato aggiornato ",
             "oppure se la base dati di VX7310 è stata sostituita successivamente all'invio della ",
             "Richiesta del Revisore e in quest'ultimo caso rappresenta una ANOMALIA.", "",
             "Per garantire la coerenza dei dati e poter procedere è necessario effettuare ORA il blocco.",
             "Confermando verrà effettuato l'allineamento di VX7310 (blocco modifica quote parte).",
             "In caso contrario l'esecuzione del programma verrà terminata per dare la possibilità",
             "di ripristinare la base dati corretta.", "Porcedere con l'allineamento?"});
    }
};

TEST_F(AlignmentTest, NothingToDoWithoutRequestOrWithEveryShareLocked) {
    buildRequested(3270);
    sql("UPDATE Rendiconti SET DataRichiestaRevisore = Null");
    VerificaAllineamentoVX7310(kNumPratica);
    EXPECT_EQ(unlocked(), 9);
    sql("UPDATE Rendiconti SET DataRichiestaRevisore = #03/01/2010#");
    program.openReceipts()->execute("UPDATE GiustifCorsi SET RevisoreRichiesto = 'S'", kl::FailOnError);
    program.openReceipts()->execute("UPDATE GiustifCorsi SET RevisoreRichiesto = Null WHERE IdAttivita = 1003",
                                    kl::FailOnError);
    VerificaAllineamentoVX7310(kNumPratica);
    EXPECT_TRUE(dialogs.shown().empty()) << "Null flags are not unlocked shares";
    EXPECT_EQ(g_cnVX7310, nullptr);
}

TEST_F(AlignmentTest, ACoherentDossierIsLockedWithConsent) {
    buildRequested(3270);
    dialogs.expectMessage(question())
        .withButtons(kl::Buttons::YesNo)
        .withIcon(kl::Icon::None)
        .withTitle("Basi dati non allieneate")
        .answer(kl::Answer::No);
    EXPECT_THROW(VerificaAllineamentoVX7310(kNumPratica), kl::ProgramEnded);
    EXPECT_EQ(unlocked(), 9) << "No: nothing changed";
    EXPECT_EQ(g_cnVX7310, nullptr);

    dialogs.expectMessage(question()).answer(kl::Answer::Yes);
    VerificaAllineamentoVX7310(kNumPratica);
    EXPECT_EQ(unlocked(), 0);
    EXPECT_EQ(g_cnVX7310, nullptr);
    dialogs.verify();
}

TEST_F(AlignmentTest, AnIncoherentDossierShowsTheReportAndEnds) {
    buildRequested(3000);
    dialogs
        .expectMessageContaining(
            "Inoltre, per almeno una attività, non vi è coerenza tra gli importi dei "
            "consuntivi ")
        .withIcon(kl::Icon::Critical)
        .withTitle("Basi dati non allieneate");
    dialogs.expectMessage(righeMessaggio(
        {"Al fine di agevolare le verifiche verrà ora visualizzata una sintesi a livello di attività ",
         "degli importi relativi al Consuntivo e quelli calcolati in base alle quote parte presenti in VX7310."}));
    dialogs.expectText("temp_Verifica588.txt");
    EXPECT_THROW(VerificaAllineamentoVX7310(kNumPratica), kl::ProgramEnded);
    dialogs.verify();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(dialogs.shown().back().text.contains("Importo consuntivo  (euro) 3000"));
    EXPECT_EQ(unlocked(), 9);
    EXPECT_EQ(g_cnVX7310, nullptr);
}

TEST_F(AlignmentTest, IncompleteClientCompanyDataLeaveTheSharesUnlocked) {
    buildRequested(0);
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("INSERT INTO Cdc_Ms_Azienda (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) "
        "VALUES (60, '2009', 2, 1, 2, 1)");
    dialogs
        .expectMessage(righeMessaggio({"Per la pratica selezionata risulta essere stato richiesto il revisore.",
                                       "i dati di Consuntivo a livello di Committente per almeno una attività ",
                                       "non sono completi e questo rappresenta una ANOMALIA.",
                                       "Occorre procedere al loro inserimento.", ""}))
        .withIcon(kl::Icon::Information)
        .withTitle("Controllo completezza dati pratica 2009/1234");
    VerificaAllineamentoVX7310(kNumPratica);
    dialogs.verify();
    EXPECT_EQ(unlocked(), 9);
    EXPECT_EQ(g_cnVX7310, nullptr);
}

}  // namespace
