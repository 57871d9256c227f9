// The activities' certification state by the caller tag, its ordering and
// its refusals; the suspended automatic compilation; the in-itinere
// inspection report of the dossier.

#include "../../startup/StartupFixture.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/db/DbErrors.h"
#include "rendiconto/recognition/InspectionReport.h"
#include "rendiconto/recognition/RecognisedSituation.h"

namespace {

class SituationAndReportTest : public StartupFixture {
protected:
    void SetUp() override { build(); }
    ~SituationAndReportTest() override {
        g_Provenienza.clear();
        g_IdOperazioneCorrente = 0;
    }
    // The listed activities with their operation: "operation|activity".
    QStringList elenco() {
        return rows(QStringLiteral("SELECT IdOperazione, IdAttivita FROM (") + SorgenteSituazioneCorsiRicon() +
                    QStringLiteral(")"));
    }
};

TEST_F(SituationAndReportTest, TheDossierIsListedByOperationThenActivity) {
    sql("UPDATE Corsi SET IdOperazione = 7 WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET IdOperazione = 5 WHERE IdAttivita IN (1002, 1003)");
    g_Provenienza = QStringLiteral("Pratica");
    EXPECT_EQ(elenco(), (QStringList{"5|1002", "5|1003", "7|1001"}));

    g_TipoAttRendiconto = QStringLiteral("( 'C' )");
    EXPECT_EQ(elenco(), (QStringList{"5|1002", "7|1001"})) << "only the final report's types";
}

TEST_F(SituationAndReportTest, AnOperationListsItsActivitiesOfTheDossier) {
    sql("UPDATE Corsi SET IdOperazione = 5 WHERE IdAttivita IN (1001, 1003)");
    g_Provenienza = QStringLiteral("Operazione");
    g_IdOperazioneCorrente = 5;
    EXPECT_EQ(creaStrElencoAttOperazione(), "( 1001, 1003 )");
    EXPECT_EQ(elenco(), (QStringList{"5|1001", "5|1003"}));
}

TEST_F(SituationAndReportTest, NothingToListOrAnUnknownCallerIsAQueryError) {
    g_Provenienza = QStringLiteral("Operazione");
    g_IdOperazioneCorrente = 99;
    EXPECT_EQ(creaStrElencoAttOperazione(), " )");
    EXPECT_EQ(errorNumberOf([] { SorgenteSituazioneCorsiRicon(); }), kl::dberr::QuerySyntax);
    g_Provenienza = QStringLiteral("Rendicon");
    EXPECT_EQ(errorNumberOf([] { SorgenteSituazioneCorsiRicon(); }), kl::dberr::QuerySyntax);
    g_Provenienza = QStringLiteral("Pratica");
    sql("UPDATE Corsi SET NumPratica = '2009/9999'");
    EXPECT_EQ(errorNumberOf([] { SorgenteSituazioneCorsiRicon(); }), kl::dberr::QuerySyntax);
}

TEST_F(SituationAndReportTest, TheDossierNumberIsQuotedNotSpliced) {
    sql("UPDATE Corsi SET NumPratica = '2009/12''34'");
    g_Provenienza = QStringLiteral("Pratica");
    g_NumPratica = QStringLiteral("2009/12'34");
    EXPECT_EQ(elenco().size(), 3);
}

TEST_F(SituationAndReportTest, TheAutomaticCompilationOnlyRefuses) {
    dialogs
        .expectMessage(
            "Non è stata selezionata una specifica Operazione.\r\nSi ricorda che il numero di "
            "operazione, se previsto, viene acquisito in fase di scarico delle check list.")
        .withTitle("Operazione non selezionata.")
        .withIcon(kl::Icon::Information);
    RiconosciutoAutomaticoOperazione(0);
    dialogs.expectMessage("Per l'operazione selezionata non è ....... Controllo1 ");
    RiconosciutoAutomaticoOperazione(5);
    dialogs.verify();
}

TEST_F(SituationAndReportTest, TheInspectionReportOfTheDossier) {
    EXPECT_FALSE(LeggiVerbaleItinere().has_value());
    const QString colonne = QStringLiteral(
        "INSERT INTO Verbali (Grup_Ope, Operatore, AnnGest, IdConvenzione, NumPratica, NumVerbale, DataVerbale, "
        "Punteggio, Note, Osservazioni, EsitoIspezione) VALUES ");
    sql(colonne + "('A', 417, '2009', 1, '2009/9999', 1, #03/05/2011#, 1, 'altra', 'altra', 'N')");
    EXPECT_FALSE(LeggiVerbaleItinere().has_value()) << "another dossier's report";
    sql(colonne + "('A', 417, '2009', 1, '2009/1234', 12, #03/05/2011#, 7.5, Null, 'Aule adeguate', 'P')");
    const std::optional<VerbaleItinere> v = LeggiVerbaleItinere();
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->numVerbale, "12");
    EXPECT_EQ(QStringList({v->giorno, v->mese, v->anno}), (QStringList{"05", "03", "2011"}));
    EXPECT_EQ(v->punteggio, "7,5");
    EXPECT_EQ(v->note, "");
    EXPECT_EQ(v->osservazioni, "Aule adeguate");
    EXPECT_EQ(v->esito, "P");
}

}  // namespace
