#include "DossierFixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "menu/DeclaredReceiptsComparison.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/FileLock.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/RunMode.h"
#include "support/StructureStopMessage.h"
#include "support/fixtures/OtherWorkstation.h"

namespace {

using namespace kl::test::fixture;

// The fixture's receipts: course 1001 paid shares 2000 (teaching) and 600
// (tutoring), a paid credit note of 100 and the flat-rate CIF share of 1500,
// which has no receipt row and so no payment date; the merged course 1002 a
// paid share of 500; the intervention 1003 none.
class DeclaredReceiptsComparisonTest : public DossierFixture {
protected:
    ~DeclaredReceiptsComparisonTest() override { kl::setRawCommandLine(QString()); }

    // A declared total (Euro) of the working period, 2009/1; "Null" leaves
    // Euro empty.
    void declare(int idAttivita, const QString& euro) {
        sql(QStringLiteral("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Euro) "
                           "VALUES (%1, 2009, 1, 0, %2)")
                .arg(idAttivita)
                .arg(euro));
    }
    bool receiptsHeldHere() const { return kl::db::FileLock::holdersInProcess(g_PathMdbVX7310) > 0; }
};

TEST_F(DeclaredReceiptsComparisonTest, KindsAndJustifiedAmounts) {
    addActivity(1005, "P");
    addActivity(1006, "X");
    build();
    struct Case {
        int id;
        const char* structure;
        bool l2;
        const char* kind;
        double amount;
    };
    // The credit note is subtracted; the flat-rate CIF share counts for
    // nothing, its receipt never being paid; a principal course under "N"
    // answers for its merged course too.
    const Case cases[] = {
        {kCorso, "S", false, "CORSO PRINCIPALE", 2500},
        {kCorso, "N", false, "CORSO PRINCIPALE", 3000},
        {kCorsoAccorpato, "S", false, "CORSO DI PROGETTO", 500},
        {kCorsoAccorpato, "N", false, "CORSO ACCORPATO", 0},
        {kIntervento, "N", false, "INTERVENTO HANDICAP", 0},
        {1005, "N", false, "PROGETTO", 0},
        {1006, "N", false, "CORSO DI PROGETTO", 0},
        {4242, "N", false, "CORSO DI PROGETTO", 0},
        {kCorso, "S", true, "MODULOtipo82", 0},
        {1005, "S", true, "PROGETTOtipo82", 0},
        {kIntervento, "S", true, "CORSO DI PROGETTO", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.id).arg(c.structure).arg(c.l2).toStdString());
        g_StrutturaProgetto = c.structure;
        sql(c.l2 ? "UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'"
                 : "UPDATE Direttiva SET TipoCreaOperazione = 'C'");
        const QString kind = IndividuaTipoAttivita(c.id);
        EXPECT_EQ(kind, c.kind);
        EXPECT_DOUBLE_EQ(CalcolaImportoVX7310Main(c.id, kind).value(), c.amount);
    }
    // A project of an L2 directive answers for its modules.
    EXPECT_DOUBLE_EQ(CalcolaImportoVX7310Main(kCorso, "PROGETTOtipo82").value(), 3000);
    // Only credit notes: 0, never negative.
    sqlReceipts("UPDATE GiustifCorsi SET IdAttivita = 1003 WHERE ProgrGiustificativo = '000003'");
    EXPECT_DOUBLE_EQ(CalcolaImportoVX7310Main(kIntervento, "INTERVENTO HANDICAP").value(), 0);
    // Unpaid receipts count for nothing.
    sqlReceipts("UPDATE ElencoGiustif SET DataQuietanza = Null WHERE ProgrGiustificativo = '000002'");
    EXPECT_DOUBLE_EQ(CalcolaImportoVX7310Main(kCorso, "CORSO DI PROGETTO").value(), 2000);
}

TEST_F(DeclaredReceiptsComparisonTest, TheComparison) {
    build();
    g_StrutturaProgetto = "S";
    struct Case {
        const char* corso;      // Euro declared on the course
        const char* accorpato;  // on the merged course, "" for no row
        EsitoConfronto esito;
    };
    const Case cases[] = {
        {"2500", "", EsitoConfronto::Concordanti},
        {"2500.004", "", EsitoConfronto::Concordanti},  // both rounded to cents
        {"2500.015", "", EsitoConfronto::Discordanti},  // 2500.02: half to even upwards
        {"2600", "", EsitoConfronto::Discordanti},      // the credit note ignored
        {"4000", "", EsitoConfronto::Discordanti},      // as if the flat-rate CIF share counted
        {"Null", "", EsitoConfronto::Concordanti},
        {"2500", "500", EsitoConfronto::Concordanti},
        {"2500", "0", EsitoConfronto::Discordanti},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(c.corso, c.accorpato).toStdString());
        sql("DELETE FROM Spese_Sostenute");
        declare(kCorso, c.corso);
        if (*c.accorpato) declare(kCorsoAccorpato, c.accorpato);
        EXPECT_EQ(EsitoConfrontoImportiDichiaratiCalcolati(), c.esito);
        EXPECT_FALSE(receiptsHeldHere()) << "closed on every way out";
        dialogs.verify();
    }
    // Under "N" the merged course is justified by 0 and the course answers
    // for both.
    g_StrutturaProgetto = "N";
    sql("DELETE FROM Spese_Sostenute");
    declare(kCorso, "3000");
    EXPECT_EQ(EsitoConfrontoImportiDichiaratiCalcolati(), EsitoConfronto::Concordanti);
    declare(kCorsoAccorpato, "500");
    EXPECT_EQ(EsitoConfrontoImportiDichiaratiCalcolati(), EsitoConfronto::Discordanti);
}

TEST_F(DeclaredReceiptsComparisonTest, OnlyTheWorkingPeriodOfTheDossierCounts) {
    build();
    g_StrutturaProgetto = "S";
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Euro) VALUES "
        "(1001, 2009, 2, 0, 1)");
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Euro) VALUES "
        "(1001, 2009, 99, 0, 2500)");
    EXPECT_EQ(EsitoConfrontoImportiDichiaratiCalcolati(), EsitoConfronto::Concordanti) << "no row of 2009/1";
    g_Quadrimestre = "C";
    EXPECT_EQ(EsitoConfrontoImportiDichiaratiCalcolati(), EsitoConfronto::Concordanti);
    sql("UPDATE Spese_Sostenute SET Euro = 7 WHERE Quadrimestre = 99");
    EXPECT_EQ(EsitoConfrontoImportiDichiaratiCalcolati(), EsitoConfronto::Discordanti);
    g_NumPratica = "2009/9999";
    EXPECT_EQ(EsitoConfrontoImportiDichiaratiCalcolati(), EsitoConfronto::Concordanti) << "another dossier";
}

TEST_F(DeclaredReceiptsComparisonTest, TheReceiptsDatabaseHeldByAnotherUserStopsTheCommand) {
    build();
    g_StrutturaProgetto = "S";
    declare(kCorso, "2500");
    g_cnVX7310->close();
    g_cnVX7310.reset();
    kl::test::OtherWorkstation other(g_PathMdbVX7310, program.receiptsPassword());
    dialogs
        .expectMessage(righeMessaggio({"Attenzione: altri utenti sono connessi alla base dati di VX7310.",
                                       "Durante l'elaborazione dei dati da trasmettere nessuna altra postazione "
                                       "deve essere connessa.",
                                       "Chiudere tutti gli accessi da VX7310 e ritentare l'operazione."}))
        .withIcon(kl::Icon::Information)
        .withTitle("VX7310 - Elaborazione Dati.");
    EXPECT_EQ(EsitoConfrontoImportiDichiaratiCalcolati(), EsitoConfronto::NonEseguito);
    dialogs.verify();
    EXPECT_FALSE(receiptsHeldHere());
    other.leave();
    EXPECT_EQ(EsitoConfrontoImportiDichiaratiCalcolati(), EsitoConfronto::Concordanti);
}

TEST_F(DeclaredReceiptsComparisonTest, FailingQueriesAreReportedNeverRaised) {
    build();
    g_StrutturaProgetto = "S";
    declare(kCorso, "2500");
    // A receipts query that fails: shown, and the comparison is not made,
    // whatever was declared (a declared 0 included).
    sqlReceipts("DROP TABLE ElencoGiustif");
    for (const char* euro : {"2500", "0"}) {
        SCOPED_TRACE(euro);
        sql("DELETE FROM Spese_Sostenute");
        declare(kCorso, euro);
        dialogs.expectMessageContaining("ElencoGiustif").withIcon(kl::Icon::None);
        EXPECT_EQ(EsitoConfrontoImportiDichiaratiCalcolati(), EsitoConfronto::NonEseguito);
        dialogs.verify();
        EXPECT_FALSE(receiptsHeldHere());
    }
    // In the DEBUG run the reads are tried again silently; a failure that
    // lasts is shown once the retries end.
    kl::setRawCommandLine("DEBUG");
    dialogs.expectMessageContaining("ElencoGiustif").withIcon(kl::Icon::None);
    EXPECT_EQ(EsitoConfrontoImportiDichiaratiCalcolati(), EsitoConfronto::NonEseguito);
    dialogs.verify();
    // A local query that fails stops the command with its message.
    sql("DROP TABLE Spese_Sostenute");
    dialogs.expectMessageContaining("EsitoConfrontoImportiDichiaratiCalcolati - ").withIcon(kl::Icon::Critical);
    EXPECT_EQ(EsitoConfrontoImportiDichiaratiCalcolati(), EsitoConfronto::NonEseguito);
    dialogs.verify();
    EXPECT_FALSE(receiptsHeldHere());
}

// Under the command line "DEBUG" a read of the receipts that fails once is
// made again without a word: the amount is the right one, not 0.
TEST_F(DeclaredReceiptsComparisonTest, UnderDebugAFailedReadOfTheReceiptsResumes) {
    build();
    g_StrutturaProgetto = "S";
    declare(kCorso, "2500");
    kl::setRawCommandLine("DEBUG");
    kl::db::StatementFailure failure("ElencoGiustif");
    EXPECT_EQ(EsitoConfrontoImportiDichiaratiCalcolati(), EsitoConfronto::Concordanti);
    EXPECT_TRUE(failure.fired());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(DeclaredReceiptsComparisonTest, AMergedCourseUnderAnUnknownStructureEndsTheProgram) {
    build();
    declare(kCorsoAccorpato, "1");
    g_StrutturaProgetto = "X";
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(EsitoConfrontoImportiDichiaratiCalcolati(), kl::ProgramEnded);
    dialogs.verify();
    EXPECT_FALSE(receiptsHeldHere()) << "closed even when the program ends";
}

}  // namespace
