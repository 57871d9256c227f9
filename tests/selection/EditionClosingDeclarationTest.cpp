#include "SelectionFixture.h"

#include "calc/MaturatoGridTable.h"
#include "maintenance/ExistenceChecks.h"
#include "selection/EditionClosingCommands.h"
#include "selection/EditionClosingDeclaration.h"

using namespace kl::test;

namespace {

const QString kSoloChiusura = QStringLiteral("Questa funzionalità è attiva solo per la DPS DI CHIUSURA.");
const QString kSoloL2 = QStringLiteral("Questa funzionalità al momento è attiva solo per la direttiva 82 e simili.");
const QString kDomandaCompila = QStringLiteral(
    "Confermando l'operazione verranno compilati i dati di DPS per tutte le attivita di tipo C.\r\nProcedere?");

// Editions of the closing declaration: 1095 with one approved item whose
// parameter has cents (15 trainees of its own, 18 with its merged course
// 1099), 1096 with none, 1097 with an item that has no short
// description, 1098 of the same dossier number under another operator.
class EditionClosingDeclarationTest : public SelectionFixture {
protected:
    EditionClosingDeclarationTest() {
        for (const int id : {1095, 1096, 1097}) addActivity(id, "C");
        addActivity(1098, "C").set("Operatore", 999).set("Componente", kl::Variant::null());
        dossier.addApprovedItem(1095, 2, 1, 45.55, 120, 5466.00).set("Allievi_Valore", 15);
        // 1099 merged into 1095: its 3 trainees count in 1095's total.
        addActivity(1099, "C").set("IdCorsoPrincipale", 1095);
        dossier.addApprovedItem(1099, 2, 1, 45.55, 10, 455.50).set("Allievi_Valore", 3);
        dossier.setTraineeTotals(2, 1);
        dossier.addApprovedItem(1097, 2, 9, 10.00, 10, 100.00);
        dossier.addApprovedItem(1098, 2, 1, 60.00, 10, 600.00);
    }
    void buildClosing() {
        build();
        directiveL2();
        period("C");
        ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR"));
    }
    // Rows of the activity in the five tables, of any period: "1/1/1/1/1".
    QString allRows(int id) {
        QStringList counts;
        for (const char* table :
             {"Spese_Sostenute", "Spese_Sostenute_SEDEGIUST", "Val_Att_e_Ore", "TblMaturati", "TabGrdMaturatoQR"})
            counts << QString::number(number(
                QStringLiteral("SELECT Count(*) FROM %1 WHERE IdAttivita = %2").arg(QLatin1String(table)).arg(id)));
        return counts.join(QLatin1Char('/'));
    }
};

TEST_F(EditionClosingDeclarationTest, AnEditionGetsItsFiveRowsFromTheApprovedBudget) {
    buildClosing();
    CompilaDPS99Edizione(1095);
    EXPECT_EQ(allRows(1095), "1/1/1/1/1");
    EXPECT_EQ(rows("SELECT AnnoSolare, Quadrimestre, Importo, Allievi_Maschi, Allievi_Femmine, Euro, "
                   "ContribPrivatoEuro FROM Spese_Sostenute WHERE IdAttivita = 1095"),
              QStringList{"2009|99|0|18|0|0|<null>"});
    EXPECT_EQ(rows("SELECT Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore FROM Val_Att_e_Ore WHERE IdAttivita = "
                   "1095"),
              QStringList{"99|2|1|15|120"});
    EXPECT_EQ(rows("SELECT Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM TblMaturati WHERE IdAttivita = 1095"),
              QStringList{"11|1|5466"});
    EXPECT_EQ(rows("SELECT Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, Descr_Breve, parametroEuro, Ore, Val_Att, "
                   "Tot_Spesa, Tot_SpesaPieno FROM TabGrdMaturatoQR WHERE IdAttivita = 1095"),
              QStringList{"99|2009|2|1|Docenti|45,55|120|18|5466|<null>"});

    // Compiled again: the rows that exist are skipped and stay.
    sql("UPDATE Spese_Sostenute SET Importo = 7 WHERE IdAttivita = 1095");
    CompilaDPS99Edizione(1095);
    EXPECT_EQ(allRows(1095), "1/1/1/1/1");
    EXPECT_EQ(number("SELECT Importo FROM Spese_Sostenute WHERE IdAttivita = 1095"), 7);
}

TEST_F(EditionClosingDeclarationTest, MissingSourcesAndRefusedRowsAreSkipped) {
    buildClosing();
    CompilaDPS99Edizione(1096);
    EXPECT_EQ(allRows(1096), "1/1/0/0/0") << "no approved item";
    EXPECT_EQ(number("SELECT Allievi_Maschi FROM Spese_Sostenute WHERE IdAttivita = 1096"), 0);
    CompilaDPS99Edizione(1097);
    EXPECT_EQ(allRows(1097), "1/1/1/0/0") << "no macro-item in CdC_Ms, no description: refused (3315)";
    CompilaDPS99Edizione(fixture::kCorso);
    EXPECT_EQ(allRows(fixture::kCorso), "1/1/1/1/1") << "one item of five";
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(EditionClosingDeclarationTest, TheCommandCompilesEveryEditionOfTheDossierNumber) {
    buildClosing();
    for (const char* table : {"TabGrdMaturatoQR", "TabGrdMaturatoQR_Provvi"})
        if (EsisteCampoTabella("*", table)) sql(QStringLiteral("DROP TABLE ") + QLatin1String(table));
    dialogs.expectMessage(kDomandaCompila)
        .withTitle("Compilazione automatica edizioni")
        .withButtons(kl::Buttons::YesNo)
        .withIcon(kl::Icon::None)
        .answer(kl::Answer::Yes);
    CompilazioneAutomaticaDPS99Edizioni();
    dialogs.verify();
    for (const int id : {fixture::kCorso, fixture::kCorsoAccorpato, 1095, 1098})
        EXPECT_EQ(allRows(id), "1/1/1/1/1") << id;
    EXPECT_EQ(allRows(fixture::kIntervento), "0/0/0/0/0") << "not an edition";
    EXPECT_EQ(number("SELECT Count(*) FROM TabGrdMaturatoQR_Provvi"), 0);

    // The deletion removes every period of the editions.
    declare(1095, 2009, 2);
    dialogs.expectMessageContaining("Procedere?").withButtons(kl::Buttons::YesNo).answer(kl::Answer::Yes);
    CancellazioneDPS99Edizioni();
    for (const int id : {fixture::kCorso, fixture::kCorsoAccorpato, 1095, 1096, 1097, 1098})
        EXPECT_EQ(allRows(id), "0/0/0/0/0") << id;
}

TEST_F(EditionClosingDeclarationTest, RefusalsAndNoChangeNothing) {
    buildClosing();
    period("1");
    dialogs.expectMessage(kSoloChiusura).withButtons(kl::Buttons::Ok).withIcon(kl::Icon::None);
    CompilazioneAutomaticaDPS99Edizioni();
    EXPECT_EQ(allRows(1095), "0/0/0/0/0");

    period("C");
    dialogs.expectMessage(kDomandaCompila).answer(kl::Answer::No);
    CompilazioneAutomaticaDPS99Edizioni();
    EXPECT_EQ(allRows(1095), "0/0/0/0/0");

    // The deletion does not look at the period.
    declare(1095, 2009, 1);
    period("1");
    dialogs.expectMessageContaining("Procedere?").answer(kl::Answer::No);
    CancellazioneDPS99Edizioni();
    EXPECT_EQ(allRows(1095), "1/0/0/0/0");
    dialogs.expectMessageContaining("Procedere?").answer(kl::Answer::Yes);
    CancellazioneDPS99Edizioni();
    EXPECT_EQ(allRows(1095), "0/0/0/0/0");

    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L1'");
    declare(1095, 2009, 1);
    period("C");
    dialogs.expectMessage(kSoloL2).withButtons(kl::Buttons::Ok).withIcon(kl::Icon::None);
    CompilazioneAutomaticaDPS99Edizioni();
    dialogs.expectMessage(kSoloL2);
    CancellazioneDPS99Edizioni();
    EXPECT_EQ(allRows(1095), "1/0/0/0/0");
    dialogs.verify();
}

}  // namespace
