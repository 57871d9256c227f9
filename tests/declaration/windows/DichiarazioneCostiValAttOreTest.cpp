#include "MaturatoWindowFixture.h"

#include "declaration/windows/Inserisci.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/widgets/Forms.h"

#include <QTest>

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace kl::test;

namespace {

// The entry dialog stood in for: it records the row it was given and
// writes `ore` into it, answering `risposta`.
struct ImputaConsFinta {
    QString risposta = QStringLiteral("CONFERMA");
    QString ore = QStringLiteral("40");
    QStringList aperture;
};

class DichiarazioneCostiValAttOreTest : public MaturatoWindowFixture {
protected:
    void SetUp() override {
        MaturatoWindowFixture::SetUp();
        DichiarazioneCosti::impostaImputaCons([this](std::function<kl::Variant(int)> cella) {
            finta.aperture << QStringLiteral("%1|%2|%3|%4")
                                  .arg(kl::CStr(cella(0)), kl::CStr(cella(11)), kl::CStr(cella(13)), g_Provenienza);
            if (finta.risposta == QLatin1String("CONFERMA"))
                sql(QStringLiteral("UPDATE Val_Att_e_Ore_Provvi SET Ore = %1 WHERE Cod_Gruppo = %2 AND Cod_Spesa = %3")
                        .arg(finta.ore, kl::CStr(cella(11)), kl::CStr(cella(13))));
            g_conferma = finta.risposta;
        });
    }
    void TearDown() override { DichiarazioneCosti::impostaImputaCons({}); }

    // The existing declaration of the period, with items 2.1, 2.2, 4.1 and
    // 16.1 (which counts in the total hours).
    void existing() {
        sql("INSERT INTO Centri_di_Costo (Cod_Gruppo, Descrizione, Descr_Breve, Concorre_Calcolo) VALUES "
            "(16, 'Gruppo 16', 'G16', 'S')");
        sql("INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, Descr_Breve, "
            "Concorre_Totale_Ore) VALUES (16, 1, 'Voce 16', 'V16', 'S')");
        declare(fixture::kCorso);
        for (auto [g, s, o] : {std::tuple{2, 1, 300}, std::tuple{2, 2, 150}, std::tuple{4, 1, 0}, std::tuple{16, 1, 5}})
            declareValue(fixture::kCorso, g, s, 1, o);
    }
    static QTableView* grid() { return c<QTableView>("dbGridSpese_C"); }
    // The grid's row of group.item becomes the current one.
    static void select(int gruppo, int spesa) {
        QAbstractItemModel* m = grid()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 11).data().toInt() == gruppo && m->index(r, 13).data().toInt() == spesa)
                grid()->setCurrentIndex(m->index(r, 14));
    }
    QStringList hours() {
        return rows(
            "SELECT Cod_Gruppo & '.' & Cod_Spesa & '=' & Ore FROM Val_Att_e_Ore_Provvi ORDER BY Cod_Gruppo, "
            "Cod_Spesa");
    }

    ImputaConsFinta finta;
};

TEST_F(DichiarazioneCostiValAttOreTest, TheEntryDialogEditsTheCurrentRowAndTheDerivedHoursFollow) {
    existing();
    DichiarazioneCosti& w = opened(fixture::kCorso);
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");

    // No current row: refused, no dialog.
    grid()->setCurrentIndex({});
    dialogs.expectMessage("Selezionare una riga dalla tabella.").withTitle("Inserisci/Modifica");
    c<QPushButton>("cmdIns_C")->click();
    dialogs.verify();
    EXPECT_TRUE(finta.aperture.isEmpty());

    // Cancelled: nothing changes, the edit state neither.
    finta.risposta = "ANNULLA";
    select(2, 2);
    c<QPushButton>("cmdIns_C")->click();
    EXPECT_EQ(finta.aperture, QStringList{"1001|2|2|DICHIARAZIONECOSTI"});
    EXPECT_EQ(hours(), (QStringList{"2.1=300", "2.2=150", "4.1=0", "16.1=5"}));
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");

    // Confirmed by a double click on the row: 16.1 takes the total hours,
    // the grid shows them and stays on the edited row.
    finta.risposta = "CONFERMA";
    select(2, 2);
    emit grid()->doubleClicked(grid()->currentIndex());
    EXPECT_EQ(hours(), (QStringList{"2.1=300", "2.2=40", "4.1=0", "16.1=345"}));
    EXPECT_EQ(kl::CLng(w.CellaValAttOre(13)), 2);
    EXPECT_EQ(kl::CLng(w.CellaValAttOre(11)), 2);
    select(16, 1);
    EXPECT_EQ(kl::CDbl(w.CellaValAttOre(16)), 345);  // the hours
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Annulla");
    // Edited itself, 16.1 keeps what was typed.
    c<QPushButton>("cmdIns_C")->click();
    EXPECT_EQ(hours(), (QStringList{"2.1=300", "2.2=40", "4.1=0", "16.1=40"}));
}

// As the grid comes up, and again after each refresh, its first row is the
// current one: the entry dialog opens on it without a click on the grid.
TEST_F(DichiarazioneCostiValAttOreTest, TheFirstRowIsCurrentUntilAnotherIsChosen) {
    existing();
    opened(fixture::kCorso);
    finta.risposta = "ANNULLA";
    c<QPushButton>("cmdIns_C")->click();
    const QString primo =
        QStringLiteral("1001|%1|%2|DICHIARAZIONECOSTI")
            .arg(grid()->model()->index(0, 11).data().toString(), grid()->model()->index(0, 13).data().toString());
    EXPECT_EQ(finta.aperture, QStringList{primo});
    // A change of the trainees refreshes the grid.
    c<QLineEdit>("txtMaschi_C")->setText("12");
    c<QPushButton>("cmdIns_C")->click();
    EXPECT_EQ(finta.aperture, (QStringList{primo, primo}));
}

// Where the private amount is shown, each entry (even a cancelled one)
// writes the final values and the declaration row with the new amount.
TEST_F(DichiarazioneCostiValAttOreTest, TheEntryRecomputesThePrivateAmount) {
    sql("UPDATE Corsi SET ConteggioContrPrivato = 99 WHERE IdAttivita = 1001");
    opened(fixture::kCorso);
    fill();
    sql("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2009, 1, 17, 1, 0, 0)");
    ASSERT_FALSE(c("txtImpPrivRideterm")->isHidden());
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore"), 0);
    finta.risposta = "ANNULLA";
    select(2, 1);
    c<QPushButton>("cmdIns_C")->click();
    EXPECT_EQ(box("txtImpPrivRideterm")->text(), "2.000,00");
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore WHERE IdAttivita = 1001 AND Quadrimestre = 1"), 4);
    EXPECT_EQ(rows("SELECT Allievi_Maschi, Euro FROM Spese_Sostenute WHERE IdAttivita = 1001"), QStringList{"10|100"});

    // Incomplete values: nothing more is written.
    sql("DELETE * FROM Val_Att_e_Ore");
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = Null WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
    c<QPushButton>("cmdIns_C")->click();
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore"), 0);
}

// A failure while the expenses row is written keeps none of the entry's
// saves: values and hours are never stored without it.
TEST_F(DichiarazioneCostiValAttOreTest, AFailedExpensesRowKeepsNoneOfTheEntrysSaves) {
    sql("UPDATE Corsi SET ConteggioContrPrivato = 99 WHERE IdAttivita = 1001");
    opened(fixture::kCorso);
    fill();
    sql("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2009, 1, 17, 1, 0, 0)");
    sql("DROP TABLE Spese_Sostenute");  // the expenses row cannot be written
    dialogs.expectMessageContaining("Spese_Sostenute");
    finta.risposta = "ANNULLA";
    select(2, 1);
    c<QPushButton>("cmdIns_C")->click();
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore"), 0);
}

TEST_F(DichiarazioneCostiValAttOreTest, TheCopyMarksTheDeclarationOnlyWhenAValueChanged) {
    existing();
    sql("UPDATE Val_Att_e_Ore SET Val_Att = 15 WHERE Cod_Gruppo <> 16");
    opened(fixture::kCorso);
    c<QPushButton>("cmdCopia")->click();
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = Null WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
    c<QPushButton>("cmdCopia")->click();
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Annulla");
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore_Provvi WHERE Val_Att = 15"), 3);
}

TEST_F(DichiarazioneCostiValAttOreTest, TheDeletionIsAskedThenClosesTheWindowToReopenIt) {
    existing();
    opened(fixture::kCorso);
    ASSERT_TRUE(c("cmdCancella")->isEnabled());
    // The merged course's declaration of the period comes first.
    dialogs.expectMessageContaining("Per poter cancellare i dati dichiarati, occorre prima cancellare quelli di tutti")
        .withTitle("Cancellazione Non Disponibile");
    c<QPushButton>("cmdCancella")->click();
    EXPECT_EQ(declarationRows(fixture::kCorso), "1/0/4");

    sql("DELETE * FROM Spese_Sostenute WHERE IdAttivita = 1002");
    dialogs.expectMessage("Confermi cancellazione ?").withTitle("Cancella Dichiarazione Costi").answer(kl::Answer::No);
    c<QPushButton>("cmdCancella")->click();
    EXPECT_TRUE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(declarationRows(fixture::kCorso), "1/0/4");

    dialogs.expectMessage("Confermi cancellazione ?").answer(kl::Answer::Yes);
    c<QPushButton>("cmdCancella")->click();
    dialogs.verify();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_TRUE(g_RiapriConsuntivo);
    EXPECT_EQ(declarationRows(fixture::kCorso), "0/0/0");
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore_Provvi"), 0);
}

TEST_F(DichiarazioneCostiValAttOreTest, TheApportionmentAsksTheTotalHoursFirst) {
    opened(fixture::kCorso);
    box("txtMaschi_C")->clear();
    dialogs.expectMessage("Per procedere nella Ripartizione e' necessario inserire il numero di Allievi")
        .withTitle("Ripartizione");
    c<QPushButton>("cmdRipartizione")->click();
    dialogs.verify();

    box("txtMaschi_C")->setText("12");
    auto inserisci = [](std::function<void(QLineEdit*)> utente) {
        whenModal([utente] { utente(Inserisci::instance().control<QLineEdit>("TxtTotOre")); });
        c<QPushButton>("cmdRipartizione")->click();
    };
    auto premi = [](const char* nome) { Inserisci::instance().control<QPushButton>(QLatin1String(nome))->click(); };
    // Refusals keep it open; "Annulla" changes nothing.
    const QStringList prima = hours();
    inserisci([&](QLineEdit* ore) {
        EXPECT_TRUE(ore->text().isEmpty());
        EXPECT_FALSE(ore->isReadOnly());
        dialogs.expectMessage("Inserire le Ore Totali svolte nel quadrimestre").withTitle("INSERIMENTO ORE TOTALI");
        premi("OKButton");
        dialogs.expectMessage("Carattere non numerico");
        QTest::keyClicks(ore, "x,");
        dialogs.expectMessage("Inserire un valore numerico").withTitle("INSERIMENTO ORE TOTALI");
        premi("OKButton");
        EXPECT_TRUE(ore->text().isEmpty());
        QTest::keyClicks(ore, "50");
        premi("CancelButton");
    });
    dialogs.verify();
    EXPECT_TRUE(g_OreTotaliInserite.isEmpty());
    EXPECT_EQ(hours(), prima);
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Annulla");  // a new declaration

    inserisci([&](QLineEdit* ore) {
        QTest::keyClicks(ore, "60");
        premi("OKButton");
    });
    EXPECT_EQ(g_OreTotaliInserite, "60");
    // 400 and 200 of 600 approved hours counted; 4.1 (600) takes them all.
    EXPECT_EQ(hours(), (QStringList{"2.1=40", "2.2=20", "4.1=60", "5.1=0"}));
    EXPECT_EQ(rows("SELECT Val_Att FROM Val_Att_e_Ore_Provvi WHERE Cod_Gruppo = 4"), QStringList{"12"});
}

// A handicap intervention takes the hours saved on its parent course in
// the period, locked, with their decimal comma.
TEST_F(DichiarazioneCostiValAttOreTest, AnInterventionTakesItsParentsHours) {
    declare(fixture::kCorso);
    declareValue(fixture::kCorso, 2, 1, 1, 12.5);
    declareValue(fixture::kCorso, 4, 1, 1, 500);          // not counted in the total hours
    declareValue(fixture::kCorso, 2, 2, 1, 99, 2009, 2);  // another period
    activity(fixture::kIntervento, "INTERVENTO HANDICAP");
    QString mostrate;
    bool bloccate = false;
    whenModal([&] {
        auto* ore = Inserisci::instance().control<QLineEdit>("TxtTotOre");
        mostrate = ore->text();
        bloccate = ore->isReadOnly();
        Inserisci::instance().control<QPushButton>("OKButton")->click();
    });
    Inserisci::instance().showModal();
    EXPECT_EQ(mostrate, "12,5");
    EXPECT_TRUE(bloccate);
    EXPECT_EQ(g_OreTotaliInserite, "12,5");
}

}  // namespace
