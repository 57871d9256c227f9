#include "DeclarationFixture.h"

#include "declaration/DeclaredAmount.h"

using namespace kl::test;
using namespace dichiarazione;

namespace {

class DeclaredAmountTest : public DeclarationFixture {};

// The fixture's paid shares: 2000 and 600 on the course (1001), 500 on its
// merged course (1002), a paid credit note of 100 on the course; the
// flat-rate CIF share has no receipt and never counts.
TEST_F(DeclaredAmountTest, TheAmountOfEachKind) {
    build();
    struct Case {
        QString kind;
        QString struttura;
        int id;
        double amount;
    };
    const Case cases[] = {
        {"CORSO PRINCIPALE", "N", fixture::kCorso, 3000},  // with its merged course
        {"CORSO PRINCIPALE", "S", fixture::kCorso, 2500},  // alone
        {"PROGETTOtipo82", "S", fixture::kCorso, 3000},
        {"CORSO DI PROGETTO", "N", fixture::kCorso, 2500},
        {"INTERVENTO HANDICAP", "N", fixture::kCorsoAccorpato, 500},
        {"CORSO ACCORPATO", "N", fixture::kCorsoAccorpato, 0},
        {"MODULOtipo82", "N", fixture::kCorso, 0},
        {"PROGETTO", "N", fixture::kCorso, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.kind + " " + c.struttura).toStdString());
        EXPECT_DOUBLE_EQ(SommaImportoVX7310(c.id, AmbitoImportoVX7310(c.kind, c.struttura)), c.amount);
    }
}

TEST_F(DeclaredAmountTest, UnpaidReceiptsLargerCreditNotesAndMismatchedCifYears) {
    FixtureDossier::Receipt unpaid{.progr = "000010", .descrizione = "Non pagata", .imponibileEuro = 900};
    dossier.addReceipt(unpaid);
    dossier.addQuoteShare("000010", fixture::kAnnualitaNormale, fixture::kIntervento, "b", 1, 900, 100);
    FixtureDossier::Receipt nota{.progr = "000011",
                                 .tipoGiustif = 4,
                                 .descrizione = "Nota",
                                 .dataQuietanza = QDate(2009, 6, 1),
                                 .imponibileEuro = 700};
    dossier.addReceipt(nota);
    dossier.addQuoteShare("000011", fixture::kAnnualitaNormale, fixture::kIntervento, "b", 1, 700, 100);
    FixtureDossier::Receipt pagata{.progr = "000012",
                                   .tipoGiustif = 0,
                                   .descrizione = "Pagata",
                                   .dataQuietanza = QDate(2009, 6, 1),
                                   .imponibileEuro = 300};
    dossier.addReceipt(pagata).set("TipoGiustif", kl::Variant::null());
    dossier.addQuoteShare("000012", fixture::kAnnualitaNormale, fixture::kIntervento, "b", 1, 300, 100);
    // Its CIF year differs from its receipt's: never matched.
    dossier.addQuoteShare("000012", fixture::kAnnualitaCifSede, fixture::kIntervento, "b", 1, 5000, 100);
    build();
    const auto ambito = AmbitoImportoVX7310("INTERVENTO HANDICAP", "N");
    // 300 (a Null type is a normal receipt) - 700: negative.
    EXPECT_DOUBLE_EQ(SommaImportoVX7310(fixture::kIntervento, ambito), -400);
    // Credit notes alone are not read.
    sqlReceipts("DELETE FROM GiustifCorsi WHERE ProgrGiustificativo = '000012'");
    EXPECT_DOUBLE_EQ(SommaImportoVX7310(fixture::kIntervento, ambito), 0);
}

TEST_F(DeclaredAmountTest, AStructuredPrincipalCourseCountsCreditNotesOnlyWhenTheCourseIsThere) {
    build();
    const auto ambito = AmbitoImportoVX7310("CORSO PRINCIPALE", "S");
    EXPECT_DOUBLE_EQ(SommaImportoVX7310(fixture::kCorso, ambito), 2500);
    sqlReceipts("DELETE FROM Corsi WHERE IdAttivita = 1001");
    EXPECT_DOUBLE_EQ(SommaImportoVX7310(fixture::kCorso, ambito), 2600);
    EXPECT_TRUE(PraticaPresenteVX7310(fixture::kNumPratica));
    EXPECT_FALSE(PraticaPresenteVX7310("2009/9999"));
}

}  // namespace
