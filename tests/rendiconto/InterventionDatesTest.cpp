// The handicap-intervention dates of the final-report load.

#include "../services/BothDatabasesPicture.h"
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
              "AggiornaDateInt - 13 - Il campo IdAttivita di RenCorsi.tx1 del servizio RENDICONTO riporta \"x1\", che "
              "non è un numero intero");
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

// The activity (a whole number of the Long range) and its kind (a text
// without a NUL) in a form their readers refuse fail the file with the line
// naming the field, the file and the service, on an intervention's line or
// a course's, and neither database changes, the sound intervention before
// included. An activity written with leading zeros is taken as its number.
TEST_F(InterventionDatesTest, AFieldItsReaderRefusesFailsTheFileAndChangesNothing) {
    sql("UPDATE Corsi SET DataInizio = #04/01/2009#, DataFine = #10/30/2009# WHERE IdAttivita = 1002");
    const QString before = immagineDueDatabase();
    const std::pair<int, QStringList> campi[] = {{1, InteriMalformati()}, {2, {"I" + QString(QChar(0))}}};
    const QString nomi[] = {"IdAttivita", "TipoAttivita"};
    for (const auto& [campo, malformati] : campi)
        for (const QString& testo : malformati)
            for (const QString& tipo : {QStringLiteral("I"), QStringLiteral("C")}) {
                const QString& nome = nomi[campo - 1];
                SCOPED_TRACE((nome + " " + tipo + " " + testo.left(40)).toStdString());
                QStringList riga{"1003", tipo};
                riga[campo - 1] = testo;
                download("RenCorsi.tx1", {{"1004", "I"}, riga});
                EXPECT_FALSE(AggiornaDateInt(contesto));
                EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("AggiornaDateInt - 13 - Il campo " + nome +
                                                                  " di RenCorsi.tx1 del servizio RENDICONTO riporta"))
                    << contesto.ErroreCaricamento.left(200).toStdString();
                EXPECT_EQ(immagineDueDatabase(), before);
            }
    dialogs.verify();
    download("RenCorsi.tx1", {{"0001004", "I"}});
    ASSERT_TRUE(AggiornaDateInt(contesto)) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(date().value(3), "1004|01/04/2009|30/10/2009|N");
}

}  // namespace
