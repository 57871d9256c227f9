#include "DeclarationFixture.h"

#include "declaration/DeclarationPeriods.h"

namespace {

class DeclarationPeriodsTest : public DeclarationFixture {};

// Periods compare as texts: the closing "C" comes after every digit, so for
// a periodic declaration a closing of the same year is a later period, and
// the closing itself is looked up as "C", never as 99.
TEST_F(DeclarationPeriodsTest, LaterAndSameTransmittedPeriods) {
    struct Case {
        QString current;
        QList<QPair<QString, QString>> sent;
        bool later;
        bool same;
    };
    const Case cases[] = {
        {"1", {}, false, false},
        {"1", {{"2009", "1"}}, false, true},
        {"1", {{"2009", "2"}}, true, false},
        {"3", {{"2010", "1"}}, true, false},
        {"2", {{"2008", "3"}}, false, false},
        {"3", {{"2009", "C"}}, true, false},
        {"C", {{"2009", "C"}}, false, true},
        {"C", {{"2010", "1"}}, false, false},
        {"C", {{"2009", "99"}}, false, false},
    };
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.current + " " + (c.sent.isEmpty() ? QString() : c.sent[0].first + "/" + c.sent[0].second))
                         .toStdString());
        sql("DELETE FROM Trasmessi");
        for (const auto& [anno, quadrimestre] : c.sent) transmitted(anno, quadrimestre);
        period(c.current);
        EXPECT_EQ(EsistePeriodoSuccessivoTrasmessoLoad(), c.later);
        EXPECT_EQ(PeriodoTrasmesso(), c.same);
    }
}

TEST_F(DeclarationPeriodsTest, OtherDossiersNeverCount) {
    build();
    sql("INSERT INTO Trasmessi (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica, "
        "NumTrasm) VALUES ('A', 417, '2009', '2', 60, '2009', '2009/9999', 1)");
    sql("INSERT INTO Trasmessi (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica, "
        "NumTrasm) VALUES ('A', 418, '2009', '1', 60, '2009', '2009/1234', 1)");
    sql("INSERT INTO Trasmessi (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica, "
        "NumTrasm) VALUES ('A', 417, '2009', '1', 61, '2009', '2009/1234', 1)");
    EXPECT_FALSE(EsistePeriodoSuccessivoTrasmessoLoad());
    EXPECT_FALSE(PeriodoTrasmesso());
    EXPECT_FALSE(EsistePeriodoSuccessivoTrasmessoCalcolo());
}

TEST_F(DeclarationPeriodsTest, TheRecalculationIsRefusedOrQuestioned) {
    build();
    // A later transmission refuses outright.
    transmitted("2009", "2");
    dialogs
        .expectMessage(
            "Per i parametri selezionati risulta essere già stata effettuata la trasmissione per un "
            "periodo successivo.\r\nImpossibile procedere.")
        .withTitle("Calcolo non effettuabile.")
        .withIcon(kl::Icon::Critical);
    EXPECT_TRUE(EsistePeriodoSuccessivoTrasmessoCalcolo());
    dialogs.verify();

    // The first look that finds a row asks; Cancel stops, OK goes on.
    sql("DELETE FROM Trasmessi");
    transmitted("2009", "1");
    printed("2009", "2");
    dialogs
        .expectMessage(
            "Per i parametri selezionati risulta essere già stata effettuata una trasmissione.\r\n"
            "Procedere comunque?")
        .withTitle("Calcolo Importo Spese Sostenute.")
        .withButtons(kl::Buttons::OkCancel)
        .answer(kl::Answer::Cancel);
    EXPECT_TRUE(EsistePeriodoSuccessivoTrasmessoCalcolo());
    dialogs.expectMessageContaining("effettuata una trasmissione").answer(kl::Answer::Ok);
    EXPECT_FALSE(EsistePeriodoSuccessivoTrasmessoCalcolo());

    sql("DELETE FROM Trasmessi");
    dialogs
        .expectMessage(
            "Risulta essere già stata prodotta la stampa della dichiarazione per un periodo "
            "successivo.\r\nQuesto potrebbe rappresentare un'anomalia. Si desidera procedere comunque?")
        .withTitle("Informazioni")
        .answer(kl::Answer::Ok);
    EXPECT_FALSE(EsistePeriodoSuccessivoTrasmessoCalcolo());

    sql("DELETE FROM Stampati");
    printed("2009", "1");
    dialogs
        .expectMessage(
            "Per i parametri selezionati risulta essere già stata prodotta una stampa.\r\nProcedere "
            "comunque?")
        .withTitle("Informazioni")
        .answer(kl::Answer::Cancel);
    EXPECT_TRUE(EsistePeriodoSuccessivoTrasmessoCalcolo());

    // The closing is never questioned.
    transmitted("2010", "1");
    period("C");
    EXPECT_FALSE(EsistePeriodoSuccessivoTrasmessoCalcolo());
    dialogs.verify();
}

// Periods that could not be read are told, and the amount is not computed.
TEST_F(DeclarationPeriodsTest, AFailedLookIsToldAndStopsTheRecalculation) {
    build();
    for (const char* tabella : {"Stampati", "Trasmessi"}) {
        SCOPED_TRACE(tabella);
        sql(QStringLiteral("DROP TABLE ") + tabella);
        dialogs.expectMessage("Errore durante la verifica dei periodi stampati e trasmessi")
            .withTitle("EsistePeriodoSuccessivoTrasmessoCalcolo");
        EXPECT_TRUE(EsistePeriodoSuccessivoTrasmessoCalcolo());
        dialogs.verify();
    }
}

}  // namespace
