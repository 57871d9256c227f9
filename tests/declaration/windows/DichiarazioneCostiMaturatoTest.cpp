#include "MaturatoWindowFixture.h"

#include "declaration/windows/DichiarazioneCostiAziDett.h"
#include "platform/db/StatementFailure.h"

#include <QPushButton>

using namespace kl::test;

namespace {

const QString kNonDisponibile =
    QStringLiteral("Attivita' formativa non disponibile per il calcolo del 'maturato pubblico'.");

class DichiarazioneCostiMaturatoTest : public MaturatoWindowFixture {};

TEST_F(DichiarazioneCostiMaturatoTest, AMoveToTheMaturatoTabWithAFailingCheckSavesNothing) {
    printed("2009", "1");
    opened(fixture::kCorso);
    fill();
    box("txtMaschi_C")->clear();
    dialogs.expectMessage("Indicare il valore degli Allievi frequentanti. Puo' essere 0.").withTitle("Verifica Dati");
    tabs()->setCurrentIndex(2);
    dialogs.verify();
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(finalRows(), "0/0/0/0/0/1");
}

TEST_F(DichiarazioneCostiMaturatoTest, AMoveToTheMaturatoTabSavesTheDeclarationAndShowsItsMaturato) {
    printed("2009", "1");
    g_RiapriConsuntivo = true;
    opened(fixture::kCorso);
    fill();
    tabs()->setCurrentIndex(2);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.messages().join("\n").toStdString();
    EXPECT_EQ(tabs()->currentIndex(), 2);
    // The declaration's own rows saved and its print record gone; companies
    // and maturato wait for the confirmation.
    EXPECT_EQ(finalRows(), "1/1/3/0/0/0");
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_EQ(c<QLabel>("Label34")->text(), "Spese Sostenute nel quadrim.");
    EXPECT_EQ(c<QLabel>("Label31")->text(), "\"Maturato pubblico\" del quadrimestre");
    EXPECT_FALSE(c("GrdMaturatoA")->isHidden());
    EXPECT_EQ(box("txtSpeseQuadE")->text(), "100,00");
    EXPECT_EQ(box("txtSpeseQuad")->text(), "193.627");
    EXPECT_TRUE(c("frContrPubbPriv")->isHidden());
    EXPECT_EQ(grid("GrdMaturatoQ"),
              (QStringList{"2|1|Docenti|E. 60,00000|300|10|E. 600,00", "2|2|Tutor|E. 30,00000|150|5|E. 150,00",
                           "4|1|Ind. allievi|E. 1,50000|0|10|E. 15,00"}));
    EXPECT_EQ(box("txtTotMaturatoQ")->text(), "1.481.247");
    EXPECT_EQ(box("txtTotMaturatoQE")->text(), "765,00");
    // The year grid: the approved hours, the parameter with two decimals.
    EXPECT_EQ(grid("GrdMaturatoA"),
              (QStringList{"2|1|Docenti|E. 60,00|400|10|E. 600,00", "2|2|Tutor|E. 30,00|200|5|E. 150,00",
                           "4|1|Ind. allievi|E. 1,50|600|10|E. 15,00"}));
    EXPECT_EQ(box("txtTotMaturatoA")->text(), "1.481.247");
    EXPECT_EQ(box("txtTotMaturatoAE")->text(), "765,00");
    EXPECT_EQ(c<QTableWidget>("GrdMaturatoQ")->horizontalHeaderItem(6)->text(), "Maturato Rideterminato");
    EXPECT_EQ(c<QTableWidget>("GrdMaturatoA")->horizontalHeaderItem(6)->text(), "Maturato Pubblico");

    // Leaving without confirming keeps what the move saved.
    c<QPushButton>("CmdAnnul")->click();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(finalRows(), "1/1/3/0/0/0");
}

TEST_F(DichiarazioneCostiMaturatoTest, TheRefusalsOfThePublicMaturato) {
    auto& w = opened(fixture::kCorso);
    struct Case {
        const char* name;
        std::function<void()> prepare;
        QString message;
    };
    const Case cases[] = {
        {"no declaration", [] {},
         kNonDisponibile + " E' necessario effettuare la dichiarazione costi.\r\nSe l'attività e' un corso principale "
                           "con accorpati, occorre effettuare la dichiarazione anche per questi ultimi."},
        {"a merged course undeclared",
         [this] {
             declare(fixture::kCorso);
             sql("DELETE * FROM Spese_Sostenute WHERE IdAttivita = 1002");
         },
         kNonDisponibile + "\r\nSi tratta di un corso principale con accorpati non completamente gestiti."},
        {"a company without trainees",
         [this] {
             sql("INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
                 "AzCompSubCodice) VALUES (1001, '2009', 1, 'A', 1, 0)");
         },
         kNonDisponibile + " \r\nE' necessario specificare il numero di allievi su ogni committente."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c<QTabWidget>("SSTab1")->blockSignals(true);
        tabs()->setCurrentIndex(2);
        c<QTabWidget>("SSTab1")->blockSignals(false);
        k.prepare();
        dialogs.expectMessage(k.message).withTitle("MATURATO PUBBLICO").withIcon(kl::Icon::Critical);
        w.CaricaMaturatoPubblico();
        dialogs.verify();
        EXPECT_EQ(tabs()->currentIndex(), 0);
        EXPECT_EQ(box("txtSpeseQuadE")->text(), "");
    }
}

TEST_F(DichiarazioneCostiMaturatoTest, TheClientCompaniesContributionsOfThePeriod) {
    auto& w = opened(fixture::kCorso);
    fill();
    declare(fixture::kCorso);
    c<QTabWidget>("SSTab1")->blockSignals(true);
    tabs()->setCurrentIndex(2);
    c<QTabWidget>("SSTab1")->blockSignals(false);
    w.CaricaMaturatoPubblico();
    EXPECT_TRUE(c("frContrPubbPriv")->isHidden());

    // The directive manages client companies: the period's maturato
    // recomputes their shares, their sums fill the frame. Here the share
    // module finds no approved company: it says so, and the shares the work
    // copy held are kept and summed.
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    for (const char* riga : {"'A', 4, 1, 1", "'B', 2, 7, 7.5"})
        sql(QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni_Provvi (IdAttivita, AnnoSolare, Quadrimestre, "
                           "AzCodice, AzCompSubCodice, AzIpAddress, NumAllievi, ContribPubblico, ContribPrivato) "
                           "VALUES (1001, '2009', 1, 1, 0, %1)")
                .arg(QLatin1String(riga)));
    sql("INSERT INTO QuotePubblichePrivatePeriodo (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, "
        "QuotaPubblicaMaturata, QuotaCofinanziamentoMaturata) VALUES (1001, 'A', 1, 0, 300.25, 99.5)");
    dialogs.expectMessageContaining("nessuna azienda committente trovata per l'attività formativa con Id=1001");
    w.CaricaMaturatoPubblico();
    dialogs.verify();
    EXPECT_FALSE(c("frContrPubbPriv")->isHidden());
    EXPECT_EQ(box("txtContrPbAttivita")->text(), "8");
    EXPECT_EQ(box("txtContrPrAttivita")->text(), "8.5");
}

// "dettaglio per Committente" shows the companies' detail modally.
TEST_F(DichiarazioneCostiMaturatoTest, TheCompanyDetailOpensFromTheMaturatoTab) {
    opened(fixture::kCorso);
    bool mostrato = false;
    whenModal([&] {
        mostrato = DichiarazioneCostiAziDett::isLoaded() && DichiarazioneCostiAziDett::instance().isVisible();
        DichiarazioneCostiAziDett::instance().control<QPushButton>("CmdEsci")->click();
    });
    c<QPushButton>("cmdDettAzi")->click();
    EXPECT_TRUE(mostrato);
    EXPECT_FALSE(DichiarazioneCostiAziDett::isLoaded());
}

TEST_F(DichiarazioneCostiMaturatoTest, AFailingGridIsReportedAndKeepsWhatItShowed) {
    opened(fixture::kCorso);
    fill();
    tabs()->setCurrentIndex(2);
    ASSERT_EQ(box("txtTotMaturatoQE")->text(), "765,00");
    tabs()->setCurrentIndex(0);
    sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 8 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
    {
        // The rows of the period grid are refused: the grid and totals show
        // the last build.
        kl::db::StatementFailure guasto("INSERT INTO \"main\".\"TabGrdMaturatoQR_Provvi\"");
        dialogs.expectMessage("Maturato pubblico (CaricaMaturatoQ) - 3035 - Risorse di sistema esaurite.")
            .withTitle("Contattare il V.M.T.")
            .withIcon(kl::Icon::Critical);
        tabs()->setCurrentIndex(2);
        dialogs.verify();
        EXPECT_TRUE(guasto.fired());
    }
    EXPECT_EQ(box("txtTotMaturatoQE")->text(), "765,00");
    EXPECT_EQ(grid("GrdMaturatoQ").first(), "2|1|Docenti|E. 60,00000|300|10|E. 600,00");
    EXPECT_EQ(number("SELECT Count(*) FROM TabGrdMaturatoQR_Provvi"), 0);
    // The year grid is built all the same, from the values just saved.
    EXPECT_EQ(box("txtTotMaturatoAE")->text(), "645,00");
}

TEST_F(DichiarazioneCostiMaturatoTest, TheClosingShowsTheRedeterminedMaturatoOnly) {
    period("C");
    declare(fixture::kCorsoAccorpato, 2009, 99);
    opened(fixture::kCorso);
    fill();
    tabs()->setCurrentIndex(2);
    EXPECT_EQ(tabs()->currentIndex(), 2);
    EXPECT_EQ(c<QLabel>("Label34")->text(), "Spese Sostenute");
    EXPECT_FALSE(c("lblPeriodo2_dir1")->isHidden());
    EXPECT_EQ(c<QLabel>("Label31")->text(), "\"Maturato pubblico\" rideterminato");
    for (const char* nascosto :
         {"Label30", "LtxtTotMaturatoA", "LtxtTotMaturatoAE", "txtTotMaturatoA", "txtTotMaturatoAE", "GrdMaturatoA"})
        EXPECT_TRUE(c(nascosto)->isHidden()) << nascosto;
    EXPECT_EQ(c<QLabel>("Label38")->text(),
              "Nota: il maturato rideterminato in caso di corso principale, comprende anche quelli degli eventuali "
              "corsi accorpati.");
    EXPECT_EQ(box("txtTotMaturatoQE")->text(), "765,00");
    EXPECT_EQ(number("SELECT Count(*) FROM TabGrdMaturatoQR_Provvi WHERE Periodo = 99"), 3);
}

}  // namespace

namespace {

class DichiarazioneCostiPrivatoTest : public MaturatoWindowFixture {};

TEST_F(DichiarazioneCostiPrivatoTest, ThePrivateContributionFollowsTheMaturatoTab) {
    // The course's private item 17.1 goes by code 15: its share of the
    // approved 2000 euro is the period's maturato over the approved public
    // total (47500 euro).
    sql("UPDATE Corsi SET ConteggioContrPrivato = 15 WHERE IdAttivita = 1001");
    opened(kl::test::fixture::kCorso);
    EXPECT_FALSE(c("txtImpPrivRideterm")->isHidden());
    EXPECT_FALSE(c("lblImpPrivRideter")->isHidden());
    EXPECT_FALSE(c("ImgEuro3")->isHidden());
    EXPECT_EQ(box("txtImpPrivRideterm")->text(), "0,00");
    fill();
    sql("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2009, 1, 17, 1, 0, 0)");
    tabs()->setCurrentIndex(2);
    EXPECT_EQ(box("txtTotMaturatoQE")->text(), "765,00");
    tabs()->setCurrentIndex(0);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.messages().join("\n").toStdString();
    EXPECT_EQ(box("txtImpPrivRideterm")->text(), "32,21");  // 765 / 47500 x 2000
}

TEST_F(DichiarazioneCostiPrivatoTest, WithoutAPrivateGroupTheFieldStaysHidden) {
    sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N'");
    opened(kl::test::fixture::kCorso);
    EXPECT_TRUE(c("txtImpPrivRideterm")->isHidden());
    EXPECT_TRUE(c("lblImpPrivRideter")->isHidden());
}

}  // namespace
