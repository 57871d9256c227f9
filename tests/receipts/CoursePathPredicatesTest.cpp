#include "QuoteSharesFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/RunMode.h"
#include "receipts/CoursePathPredicates.h"
#include "receipts/OperationReadiness.h"

namespace {

using namespace kl::test::fixture;

class CoursePathPredicatesTest : public receipts_test::QuoteSharesFixture {
protected:
    void expectPathCodeMessage() {
        dialogs
            .expectMessage(
                "Per l'attività selezionata non è stato possibile reperire il codice percorso. E' "
                "necessario effettuare l'aggornamento della pratica da VX7310.")
            .withIcon(kl::Icon::Information)
            .withTitle("Dati pratica non completi.");
    }
};

TEST_F(CoursePathPredicatesTest, EachDatabaseAnswersWithItsOwnPathCode) {
    build();
    sqlReceipts("UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = 1001");
    EXPECT_TRUE(CorsoPercorso3VX7310(kCorso));
    EXPECT_FALSE(CorsoPercorso3(kCorso)) << "the main database gives it path 1";
    sql("UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = 1002");
    EXPECT_TRUE(CorsoPercorso3(kCorsoAccorpato));
    EXPECT_FALSE(CorsoPercorso3VX7310(kCorsoAccorpato));

    sqlReceipts("UPDATE Corsi SET CodPercorso = Null WHERE IdAttivita = 1003");
    sql("UPDATE Corsi SET CodPercorso = Null WHERE IdAttivita = 1003");
    expectPathCodeMessage();
    EXPECT_FALSE(CorsoPercorso3VX7310(kIntervento));
    expectPathCodeMessage();
    EXPECT_FALSE(CorsoPercorso3(kIntervento));
    dialogs.verify();

    EXPECT_EQ(errorNumberOf([] { CorsoPercorso3VX7310(4242); }), 3021) << "no row reaches the caller";
    EXPECT_EQ(errorNumberOf([] { CorsoPercorso3(4242); }), 3021);
}

class ConsuntivoCommittentiTest : public CoursePathPredicatesTest {
protected:
    // Directive 60 manages client companies, item 1/1 is accounted per
    // company, and the course and the merged course are reported.
    void buildManagingCompanies() {
        build();
        sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
        sql("INSERT INTO Cdc_Ms_Azienda (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) "
            "SELECT 60, '2009', Cod_Gruppo, Cod_Spesa, Cod_Gruppo, Cod_Spesa FROM Corsi_Spese_Approvate "
            "WHERE IdAttivita = 1001");
        sql("UPDATE Corsi SET Rendicontato = 'S'");
    }
    void addCompanyConsuntivo(int idAttivita) {
        sql(QString("INSERT INTO ConsuntiviAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
                    "Cod_Spesa_M, TotaleSpesa) VALUES (%1, '10.0.0.1', 7, 0, 1, 1, 100)")
                .arg(idAttivita));
    }
};

TEST_F(ConsuntivoCommittentiTest, CompleteWhenEveryQualifyingCourseHasItsCompanyConsuntivo) {
    buildManagingCompanies();
    EXPECT_FALSE(ConsuntivoCommittentiCompleto(kNumPratica)) << "the course has no company consuntivo";
    addCompanyConsuntivo(kCorso);
    EXPECT_FALSE(ConsuntivoCommittentiCompleto(kNumPratica))
        << "the merged course's items 2/1 and 2/2 are accounted per company too";
    addCompanyConsuntivo(kCorsoAccorpato);
    EXPECT_TRUE(ConsuntivoCommittentiCompleto(kNumPratica)) << "the intervention (\"I\") needs none";
    sql("DELETE * FROM ConsuntiviAzienda WHERE IdAttivita = 1002");
    sql("DELETE * FROM Cdc_Ms_Azienda WHERE Cod_Gruppo = 2");
    EXPECT_TRUE(ConsuntivoCommittentiCompleto(kNumPratica));
}

TEST_F(ConsuntivoCommittentiTest, CoursesThatNeedNoCompanyConsuntivo) {
    struct Case {
        const char* change;
    };
    const Case cases[] = {
        {"UPDATE Corsi SET CodPercorso = 3"},           {"UPDATE Corsi SET Rendicontato = 'N'"},
        {"UPDATE Corsi SET TipoAttivita = 'P'"},        {"DELETE * FROM Cdc_Ms_Azienda"},
        {"UPDATE Cdc_Ms_Azienda SET AnnGest = '2010'"}, {"UPDATE Direttiva SET GestioneCommittenti = 'N'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        TempFolder own;
        program = kl::test::ProgramFolderBuilder(own.path());
        program.upgradedStructure();
        resetWorkingContext();
        buildManagingCompanies();
        sql(c.change);
        EXPECT_TRUE(ConsuntivoCommittentiCompleto(kNumPratica));
        resetWorkingContext();
    }
}

TEST_F(ConsuntivoCommittentiTest, AFailureGivesFalseAndCanBeRetriedInDebug) {
    buildManagingCompanies();
    addCompanyConsuntivo(kCorso);
    addCompanyConsuntivo(kCorsoAccorpato);
    EXPECT_FALSE(ConsuntivoCommittentiCompleto("1999/1")) << "a dossier without courses";

    g_ModoEsecuzione = "DEBUG";
    kl::db::StatementFailure failure("Cdc_Ms_Azienda", 0);
    dialogs.expectMessage("Resume").withButtons(kl::Buttons::OkCancel).answer(kl::Answer::Ok);
    EXPECT_TRUE(ConsuntivoCommittentiCompleto(kNumPratica)) << "the step ran again";
    dialogs.verify();
}

TEST_F(CoursePathPredicatesTest, OperationReadiness) {
    build();
    sql("UPDATE Corsi SET IdOperazione = 7, Rendicontato = 'S', CommittentiGestiti = 'S'");
    EXPECT_TRUE(TuttiCommittentiGestiti(7));
    sql("UPDATE Corsi SET CommittentiGestiti = 'N' WHERE IdAttivita = 1002");
    EXPECT_FALSE(TuttiCommittentiGestiti(7));
    EXPECT_TRUE(TuttiCommittentiGestiti(8)) << "another operation";
    sql("UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = 1002");
    EXPECT_TRUE(TuttiCommittentiGestiti(7)) << "a voucher course";
    sql("UPDATE Corsi SET CodPercorso = 1, CommittentiGestiti = Null WHERE IdAttivita = 1002");
    EXPECT_TRUE(TuttiCommittentiGestiti(7)) << "Null is never different from 'S' in SQL";

    EXPECT_TRUE(NessunaCheckListVuota()) << "no headings";
    const auto heading = [this](int operation, const char* period, const char* name) {
        sql(QString("INSERT INTO OperazioneNumCheckList (IdOperazione, Periodo, NumCheckList, AssePor4, "
                    "IdConvenzione, Denominazione, ImportoApprovato) VALUES (%1, '%2', 1, 'D', 1, '%3', 0)")
                .arg(operation)
                .arg(period)
                .arg(name));
    };
    heading(7, "1", "Operazione formativa");
    EXPECT_TRUE(NessunaCheckListVuota());
    heading(9, "1", "vuoto");
    EXPECT_TRUE(NessunaCheckListVuota()) << "an operation of another dossier";
    heading(7, "2", "vuoto");
    EXPECT_FALSE(NessunaCheckListVuota());
}

}  // namespace
