// The presence hours computed for the dossier's enrolments after a
// transmitted consuntivo was loaded back.

#include "RendFixture.h"
#include "core/Globals.h"
#include "rendiconto/PresenceHoursCalculation.h"
#include "support/ErrorNumber.h"

namespace {

using namespace persone;

const QString kAvviso = QStringLiteral(
    "E' stato effettuato il calcolo automatico delle ore di presenza per gli allievi iscritti ai moduli.");

// Activity 1001 ended with 100 reported hours; 1003 an apprenticeship module
// of 1001, ended with 5 hours of its own; 1002 not ended.
class PresenceHoursCalculationTest : public RendFixture {
protected:
    void SetUp() override {
        for (const Person& p : {kRossi, kRosa, kBianchi, kVerde, kVerdi}) dossier.addTrainee(p, 1001);
        build();
        for (const auto& [id, p] : {std::pair{1002, kRossi}, {1003, kBianchi}, {1003, kRosa}})
            sql(QStringLiteral("INSERT INTO AllieviIscrizioni (IdAttivita, CodFiscale) VALUES (%1, '%2')")
                    .arg(id)
                    .arg(p.codFiscale));
        sql("UPDATE Corsi SET FineCorso = True, RendOre = 100, ModuloApprendistato = 'N' WHERE IdAttivita = 1001");
        sql("UPDATE Corsi SET FineCorso = False, RendOre = 30, ModuloApprendistato = 'N' WHERE IdAttivita = 1002");
        sql("UPDATE Corsi SET FineCorso = True, RendOre = 5, ModuloApprendistato = 'S', IdCorsoPrincipale = 1001 "
            "WHERE IdAttivita = 1003");
        sql("UPDATE AllieviIscrizioni SET Ritirato = False, OrePresenza = 7");
        ore(1001, kRossi, "10", "20", "5", "Null");       // (100 - 10) - (20 - 5) = 75
        ore(1001, kRosa, "Null", "Null", "Null", "100");  // 100, as stored: unchanged
        ore(1001, kBianchi, "0", "200", "0", "7");        // -100: at least 0
        ore(1001, kVerdi, "0", "0", "50", "7");           // 150: at most 100
        sql("UPDATE AllieviIscrizioni SET Ritirato = True WHERE CodFiscale = '" + kVerde.codFiscale + "'");
        ore(1002, kRossi, "0", "0", "0", "7");    // not ended: untouched
        ore(1003, kBianchi, "1", "2", "0", "7");  // the principal's hours: 97
        ore(1003, kRosa, "0", "0", "0", "Null");  // 100
    }
    void ore(int id, const Person& p, const QString& r, const QString& a, const QString& c, const QString& presenza) {
        sql(QStringLiteral("UPDATE AllieviIscrizioni SET OreRiduzione = %1, OreAssenzaAnnue = %2, OreCredForm = %3, "
                           "OrePresenza = %4 WHERE IdAttivita = %5 AND CodFiscale = '%6'")
                .arg(r, a, c, presenza)
                .arg(id)
                .arg(p.codFiscale));
    }
    QStringList presenze() {
        return rows(
            "SELECT IdAttivita, CodFiscale, OrePresenza FROM AllieviIscrizioni ORDER BY IdAttivita, CodFiscale");
    }
};

TEST_F(PresenceHoursCalculationTest, TheEndedActivitiesEnrolmentsGetTheirHoursAndTheChangedOnesAreListed) {
    const QStringList prima = presenze();
    dialogs.expectMessage(kAvviso);
    const QString elenco = CalcolaOrePresenzaPratica(false);
    dialogs.verify();
    QStringList attese = prima;
    const auto cambia = [&](int id, const Person& p, const char* valore) {
        const QString chiave = QStringLiteral("%1|%2|").arg(id).arg(p.codFiscale);
        for (QString& r : attese)
            if (r.startsWith(chiave)) r = chiave + valore;
    };
    cambia(1001, kRossi, "75");
    cambia(1001, kBianchi, "0");
    cambia(1001, kVerdi, "100");
    cambia(1003, kBianchi, "97");
    cambia(1003, kRosa, "100");
    EXPECT_EQ(presenze(), attese);
    EXPECT_EQ(elenco, "1001 - " + kBianchi.codFiscale + "\r\n1001 - " + kRossi.codFiscale + "\r\n1001 - " +
                          kVerdi.codFiscale + "\r\n1003 - " + kBianchi.codFiscale + "\r\n1003 - " + kRosa.codFiscale +
                          "\r\n");

    // Again: nothing changes, no box (an unexpected one fails), nothing listed.
    EXPECT_EQ(CalcolaOrePresenzaPratica(false), QString());
    EXPECT_EQ(presenze(), attese);
}

TEST_F(PresenceHoursCalculationTest, WithoutTheListOnlyTheBoxAndAnotherDossierIsLeftAlone) {
    sql("UPDATE Corsi SET NumPratica = '2009/9999' WHERE IdAttivita = 1003");
    dialogs.expectMessage(kAvviso);
    EXPECT_EQ(CalcolaOrePresenzaPratica(true), QString());
    dialogs.verify();
    EXPECT_EQ(rows("SELECT OrePresenza FROM AllieviIscrizioni WHERE IdAttivita = 1003 ORDER BY CodFiscale"),
              (QStringList{"7", "<null>"}));
    EXPECT_EQ(rows("SELECT OrePresenza FROM AllieviIscrizioni WHERE IdAttivita = 1001 ORDER BY CodFiscale"),
              (QStringList{"0", "100", "75", "100", "7"}));
}

// Reported hours or a difference past 16 bits: error 6 reaches the caller.
TEST_F(PresenceHoursCalculationTest, AValuePastSixteenBitsRaisesOverflow) {
    sql("UPDATE Corsi SET RendOre = 40000 WHERE IdAttivita = 1001");
    EXPECT_EQ(kl::test::errorNumberOf([] { CalcolaOrePresenzaPratica(true); }), 6);
    sql("UPDATE Corsi SET RendOre = 100 WHERE IdAttivita = 1001");
    // Each difference counts, of an enrolment not withdrawn of any ended
    // activity (1003 takes its principal's hours).
    const struct {
        int id;
        Person persona;
        const char *riduzione, *assenza, *crediti;
        int errore;
        bool avviso;  // the computation ran and changed hours
    } casi[] = {
        {1001, kRossi, "-32768", "0", "0", 6, false},      // 100 - R
        {1001, kRossi, "0", "32767", "-1", 6, false},      // A - C
        {1003, kRosa, "-32000", "-1000", "0", 6, false},   // (100 - R) - (A - C)
        {1001, kVerde, "-32768", "32767", "-1", 0, true},  // withdrawn
        {1002, kRossi, "-32768", "0", "0", 0, false},      // not ended
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.riduzione);
        ore(caso.id, caso.persona, caso.riduzione, caso.assenza, caso.crediti, "Null");
        if (caso.avviso) dialogs.expectMessage(kAvviso);
        EXPECT_EQ(kl::test::errorNumberOf([] { CalcolaOrePresenzaPratica(true); }), caso.errore);
        dialogs.verify();
        ore(caso.id, caso.persona, "0", "0", "0", "Null");
    }
}

}  // namespace
