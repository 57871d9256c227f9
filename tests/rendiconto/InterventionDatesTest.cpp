// The handicap-intervention dates of the final-report load.

#include "RendFixture.h"
#include "rendiconto/InterventionDates.h"

namespace {

class InterventionDatesTest : public RendFixture {
protected:
    void SetUp() override {
        addActivity(1004, "I").set("IdCorsoPadre", 1002);
        build();
    }
    QStringList date() {
        return rows(
            "SELECT IdAttivita, Format(DataInizio,'dd/mm/yyyy'), Format(DataFine,'dd/mm/yyyy'), "
            "IIf(FineCorso,'S','N') FROM Corsi ORDER BY IdAttivita");
    }
};

// Interventions take their parent's dates and flag, a Null end date
// included; courses are never changed; a missing intervention is told unless
// it is suppressed.
TEST_F(InterventionDatesTest, InterventionsTakeTheirParentsDates) {
    sql("UPDATE Corsi SET DataInizio = #03/01/2009#, DataFine = #09/30/2009#, FineCorso = True WHERE IdAttivita = "
        "1001");
    sql("UPDATE Corsi SET DataInizio = #04/01/2009#, DataFine = Null WHERE IdAttivita = 1002");
    download("RenCorsi.tx1", {{"1001", "C"},
                              {"1003", " I "},
                              {"1004", "I"},
                              {"9999", "I", "", ""},
                              {"9998", "I", "", "1"},
                              {"1002", "i"}});
    dialogs
        .expectMessage(
            "L'intervento 9999 (o il corso in cui viene realizzato) non è presente nella base dati "
            "locale, quindi non verrà acquisito/aggiornato. Contattare il servizio di assistenza VMT "
            "riportando questo messaggio")
        .withTitle("Aggiorna Interventi")
        .withIcon(kl::Icon::Critical);
    ASSERT_TRUE(AggiornaDateInt(contesto)) << contesto.ErroreCaricamento.toStdString();
    dialogs.verify();
    EXPECT_EQ(date(), (QStringList{"1001|01/03/2009|30/09/2009|S", "1002|01/04/2009|<null>|N",
                                   "1003|01/03/2009|30/09/2009|S", "1004|01/04/2009|<null>|N"}));
    EXPECT_EQ(barra.didascalie, QStringList{"Caricamento RenCorsi.tx1 - Aggiornamento Date Interventi e Ore"});
}

TEST_F(InterventionDatesTest, FailuresChangeNothing) {
    const QString before = picture();
    download("RenCorsi.tx1", {{"1004", "I"}, {"x1", "I"}});
    EXPECT_FALSE(AggiornaDateInt(contesto));
    EXPECT_EQ(contesto.ErroreCaricamento,
              "AggiornaDateInt - Non è presente il campo 'IdCorsoPadre' sul'intervento handicap 'x1'");
    EXPECT_EQ(picture(), before);

    // A parent without a start date cannot give it.
    sql("UPDATE Corsi SET DataInizio = Null WHERE IdAttivita = 1002");
    const QString senzaInizio = picture();
    download("RenCorsi.tx1", {{"1004", "I"}});
    EXPECT_FALSE(AggiornaDateInt(contesto));
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("AggiornaDateInt - 94 - "))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(picture(), senzaInizio);
}

}  // namespace
