// The amount the receipts database justifies for an activity of an import:
// the paid quote shares net of the paid credit notes, by kind of activity.
// The fixture's shares: receipt 000001 (paid) 2000.00 on the course and
// 500.00 on the course merged into it, 000002 (paid) 600.00 on the course,
// the paid credit note 000003 100.00 on the course.

#include "import/ReceiptsAmount.h"

#include "ImportFixture.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"

namespace {

using namespace kl::test;

class ReceiptsAmountTest : public ImportFixture {
protected:
    void struttura(const QString& valore) { sql("UPDATE Direttiva SET StrutturaProgetto = " + valore); }
};

TEST_F(ReceiptsAmountTest, TheKindOfActivityDecidesWhoseSharesCount) {
    // A paid share of 0.335 on the intervention, and shares of unpaid
    // receipts, which never count.
    dossier.addReceipt({.progr = "000010",
                        .tipoGiustif = 1,
                        .data = QDate(2009, 3, 1),
                        .dataQuietanza = QDate(2009, 3, 2),
                        .imponibileEuro = 0.335});
    dossier.addQuoteShare("000010", fixture::kAnnualitaNormale, fixture::kIntervento, "b", 1, 0.335, 100);
    dossier.addReceipt({.progr = "000011", .tipoGiustif = 1, .data = QDate(2009, 3, 1), .imponibileEuro = 70});
    dossier.addQuoteShare("000011", fixture::kAnnualitaNormale, fixture::kCorso, "b", 1, 70, 100);
    dossier.addQuoteShare("000011", fixture::kAnnualitaNormale, fixture::kIntervento, "b", 1, 70, 100);
    build();
    struct Caso {
        const char* struttura;
        int id;
        double euro;
    };
    const Caso casi[] = {
        {"'N'", fixture::kCorso, 3000},          // with the merged course's 500, less the credit note
        {"'S'", fixture::kCorso, 2500},          // its own only
        {"'X'", fixture::kCorso, 3000},          // a principal course under any other structure
        {"'N'", fixture::kCorsoAccorpato, 0},    // counted in its principal course
        {"'S'", fixture::kCorsoAccorpato, 500},  // its own
        {"'N'", fixture::kIntervento, 0.335},    // its own, unrounded
        {"'S'", fixture::kIntervento, 0.335},
    };
    for (const Caso& c : casi) {
        struttura(c.struttura);
        EXPECT_DOUBLE_EQ(CalcolaImportoVX7310ADO(c.id), c.euro) << c.struttura << " " << c.id;
        EXPECT_EQ(g_cnVX7310, nullptr) << "the receipts database is closed again";
    }
}

TEST_F(ReceiptsAmountTest, OneHolderKeepsEachAmountByActivityAndWhoseSharesCount) {
    build();
    struct Caso {
        const char* struttura;
        int id;
        double euro;
    };
    // Each asked twice, the structure changed between: the course's amount
    // with and without the merged course's shares are two amounts.
    const Caso casi[] = {
        {"'N'", fixture::kCorso, 3000}, {"'S'", fixture::kCorso, 2500}, {"'S'", fixture::kCorsoAccorpato, 500},
        {"'N'", fixture::kCorso, 3000}, {"'S'", fixture::kCorso, 2500}, {"'S'", fixture::kCorsoAccorpato, 500},
    };
    {
        RicevuteAperte ricevute;
        for (const Caso& c : casi) {
            struttura(c.struttura);
            EXPECT_DOUBLE_EQ(CalcolaImportoVX7310ADO(c.id, &ricevute), c.euro) << c.struttura << " " << c.id;
            EXPECT_NE(g_cnVX7310, nullptr) << "held open";
        }
    }
    EXPECT_EQ(g_cnVX7310, nullptr) << "closed with its holder";
}

TEST_F(ReceiptsAmountTest, CreditNotesAloneGiveNothingAndAProjectCountsItsOwnShares) {
    addActivity(5001, "P");
    dossier.addQuoteShare(fixture::kGiustifNotaCredito, fixture::kAnnualitaNormale, 5002, "b", 1, 40, 100);
    dossier.addQuoteShare(fixture::kGiustifTutor, fixture::kAnnualitaNormale, 5001, "b", 1, 35.5, 100);
    addActivity(5002, "M");
    build();
    EXPECT_EQ(CalcolaImportoVX7310ADO(5002), 0) << "only a credit note";
    EXPECT_DOUBLE_EQ(CalcolaImportoVX7310ADO(5001), 35.5);
}

TEST_F(ReceiptsAmountTest, AMergedCourseUnderN_IsNotReadAndAnUnknownStructureStopsTheChecks) {
    build();
    g_PathMdbVX7310 = folder.filePath("altrove/TenutaDoc.mdb");
    EXPECT_EQ(CalcolaImportoVX7310ADO(fixture::kCorsoAccorpato), 0) << "the receipts database is not opened";
    EXPECT_NE(errorNumberOf([] { CalcolaImportoVX7310ADO(fixture::kCorso); }), 0);

    struttura("'X'");
    dialogs
        .expectMessage(
            "Tipo di struttura della direttiva non gestito. Contattare il V.M.T. riportando questo "
            "messaggio.")
        .withTitle("KL5500")
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(errorNumberOf([] { CalcolaImportoVX7310ADO(fixture::kCorsoAccorpato); }), 5)
        << "reported by the checks, the program goes on";
    struttura("Null");
    EXPECT_EQ(errorNumberOf([] { CalcolaImportoVX7310ADO(fixture::kIntervento); }), 94);
    EXPECT_EQ(errorNumberOf([] { CalcolaImportoVX7310ADO(9999); }), 3021);
}

}  // namespace
