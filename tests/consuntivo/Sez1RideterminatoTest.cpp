#include "../core/DossierFixture.h"
#include "ClientCompanyRows.h"
#include "StatementRows.h"

#include "consuntivo/Sez1Gating.h"
#include "consuntivo/Sez1MaturatoRideterminato.h"
#include "consuntivo/Sez1Rideterminato.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/EndProgram.h"
#include "support/fixtures/DatabaseListing.h"

namespace {

using namespace kl::test::fixture;

// The principal course's rideterminato: items counted by hours (code 13:
// euro parameter x hours), group 17 private. Approved: 2-1 at 2.4999 euro
// an hour for 1000 euro, 2-2 at 1 euro for 999.05, 4-1 at stage 40 only,
// 5-1 at 1 euro for 10.
class Sez1RideterminatoTest : public DossierFixture {
protected:
    void TearDown() override { g_StrutturaProgetto.clear(); }
    void SetUp() override {
        build();
        g_StrutturaProgetto = QStringLiteral("N");
        sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 13");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N'");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 17");
        for (const char* voce : {"2, 1, 2.4999, 1000", "2, 2, 1, 999.05", "4, 1, 1, 10", "5, 1, 1, 10"}) {
            const QStringList v = QString::fromLatin1(voce).split(QStringLiteral(", "));
            sql(QStringLiteral("UPDATE Corsi_Spese_Approvate SET Euro = %3, TotEuro = %4 WHERE IdAttivita = 1001 AND "
                               "Cod_Gruppo = %1 AND Cod_Spesa = %2")
                    .arg(v[0], v[1], v[2], v[3]));
        }
        sql("UPDATE Corsi_Spese_Approvate SET StatoAvanzamentoSpesa = 40 WHERE IdAttivita = 1001 AND Cod_Gruppo = 4");
        for (const char* riga : {"2, 1, 10, 400", "2, 2, 3, 999", "4, 1, 2, 10", "5, 1, 0, 10", "17, 1, 0, 5"})
            rideterminato(riga);
    }
    void rideterminato(const char* riga) {
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                           "Cod_Spesa, Val_Att, Ore) VALUES (1001, 0, 60, %1)")
                .arg(QLatin1String(riga)));
    }
    // The build closes the receipts connection it used: opened again here.
    void forfait(bool scelto) {
        ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
        sqlReceipts(QStringLiteral("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = '%1'")
                        .arg(scelto ? QStringLiteral("S") : QStringLiteral("N")));
    }
    QStringList maturato() {
        return righeTesto(
            QStringLiteral("SELECT IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, Ore, "
                           "Val_Att, Tot_Spesa, Tot_SpesaPieno FROM TabGrdMaturatoQR_Provvi ORDER BY "
                           "Cod_Gruppo, Cod_Spesa"));
    }
};

// Within 0.05 euro (not 0.05 itself) of the approved amount the maturato
// becomes it; private items and items not approved at stage 18 are left
// out; under the flat-rate CIF the shown maturato is net of it.
TEST_F(Sez1RideterminatoTest, TheMaturatoRideterminatoByItem) {
    forfait(false);
    MaturatoQR esito = CostruisciMaturatoQR(kCorso, {});
    EXPECT_EQ(esito.esito, EsitoMaturatoQR::Fatto);
    EXPECT_FALSE(esito.ridotto);
    EXPECT_EQ(maturato(), (QStringList{"1001|60|0|2|1|400|10|1000|1000", "1001|60|0|2|2|999|3|999|999",
                                       "1001|60|0|5|1|10|0|10|10"}));

    forfait(true);
    esito = CostruisciMaturatoQR(kCorso, {});
    EXPECT_TRUE(esito.ridotto);
    EXPECT_EQ(maturato(), (QStringList{"1001|60|0|2|1|400|10|833.333333333333|1000", "1001|60|0|2|2|999|3|832.5|999",
                                       "1001|60|0|5|1|10|0|8.33333333333333|10"}));
    EXPECT_DOUBLE_EQ(SommaTotSpesaNonSoloCofinanziamento(), 1000 / 1.2 + 999 / 1.2 + 10 / 1.2);
    dialogs.verify();
}

// A maturato 0.048 below its approved amount (a parameter with lire's
// decimals) is within the 0.05: it becomes the approved amount.
TEST_F(Sez1RideterminatoTest, AMaturatoWithinFiveCentsOfTheApprovedAmountTakesIt) {
    forfait(false);
    sql("UPDATE Corsi_Spese_Approvate SET Euro = 2.49988 WHERE IdAttivita = 1001 AND Cod_Gruppo = 2 AND Cod_Spesa = 1");
    EXPECT_EQ(CostruisciMaturatoQR(kCorso, {}).esito, EsitoMaturatoQR::Fatto);
    EXPECT_EQ(maturato().first(), "1001|60|0|2|1|400|10|1000|1000");
}

// A failure half-way is told and leaves the previous rows.
TEST_F(Sez1RideterminatoTest, AFailedBuildKeepsThePreviousRows) {
    forfait(false);
    CostruisciMaturatoQR(kCorso, {});
    const QStringList prima = maturato();
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = Null WHERE IdAttivita = 1001 AND Cod_Gruppo = 5");
    dialogs.expectMessageContaining("Maturato Rideterminato (CaricaMaturatoQR) - 94 - ")
        .withTitle("Contattare il V.M.T.");
    EXPECT_EQ(CostruisciMaturatoQR(kCorso, {}).esito, EsitoMaturatoQR::Errore);
    dialogs.verify();
    EXPECT_EQ(maturato(), prima);
}

// The companies' trainees against the grid's (10 + 2): a different sum
// and a company beyond its approved trainees are told; with companies
// managed and wrong, the maturato work table is emptied.
TEST_F(Sez1RideterminatoTest, TheCompaniesTraineesGateTheRideterminato) {
    using namespace consuntivo_test;
    const auto dichiarata = [&](const char* ip, int codice, int allievi, const char* anno, int periodo) {
        sql(QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni_Provvi (IdAttivita, AnnoSolare, Quadrimestre, "
                           "AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi) VALUES (1001, '%1', %2, '%3', %4, 0, "
                           "%5)")
                .arg(QLatin1String(anno))
                .arg(periodo)
                .arg(QLatin1String(ip))
                .arg(codice)
                .arg(allievi));
    };
    sql(companyInsert(kCorso, "10.0.0.1", 1, 18, "5"));
    sql(companyInsert(kCorso, "10.0.0.2", 2, 18, "9"));
    dichiarata("10.0.0.1", 1, 6, "2009", 1);
    dichiarata("10.0.0.2", 2, 5, "0", 60);
    dialogs
        .expectMessage(
            "Il numero di allievi riconosciuti complessivi (estrapolati dalla griglia) è pari a 12\r\n"
            "mentre la somma degli allievi riconosciuti sulle singole committenti è pari a 11\r\n"
            " Perfezionare la compilazione.")
        .withTitle("Verifica Dati");
    EXPECT_FALSE(ControllaAllieviCommittenti(kCorso));
    dialogs.verify();

    sql("UPDATE AziendeCorsiDichiarazioni_Provvi SET NumAllievi = 6 WHERE AzCodice = 2");
    dialogs
        .expectMessage(
            "Il numero di allievi dichiarati sulle singole aziende  \r\nnon può superare il valore previsto "
            "ad istruttoria per quella azienda.\r\nCorreggere la situazione.\r\nPer le seguenti aziende "
            "\r\n - A - 417 - 0 v.a. istrutt.: 5   - v.a. dichiar.: 6\r\n")
        .withTitle("Verifica Dati");
    EXPECT_FALSE(ControllaAllieviCommittenti(kCorso));
    dialogs.verify();

    CaselleRideterminato caselle;
    caselle.aziendeGestite = true;
    dialogs.expectMessageContaining("Il numero di allievi dichiarati sulle singole aziende");
    EXPECT_EQ(CostruisciMaturatoQR(kCorso, caselle).esito, EsitoMaturatoQR::AziendeIncoerenti);
    EXPECT_TRUE(maturato().isEmpty());
    dialogs.verify();

    sql("UPDATE AziendeCorsiDichiarazioni_Provvi SET NumAllievi = 5 WHERE AzCodice = 1");
    sql("UPDATE AziendeCorsiDichiarazioni_Provvi SET NumAllievi = 7 WHERE AzCodice = 2");
    EXPECT_TRUE(ControllaAllieviCommittenti(kCorso));
    EXPECT_TRUE(VerificaCompletezzaRideterminato(kCorso, caselle));
    caselle.parametroRiconVuoto = true;
    EXPECT_FALSE(VerificaCompletezzaRideterminato(kCorso, caselle)) << "the trainee parameter shown empty";
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = Null WHERE Cod_Gruppo = 5");
    EXPECT_FALSE(VerificaCompletezzaRideterminato(kCorso, {})) << "hours missing, no message";
    dialogs.verify();
}

// The approval copied into the whole work copy in one step; the excess
// over the approval listed; the hours test as written never finds a row.
TEST_F(Sez1RideterminatoTest, CopyFromTheApprovalAndTheExcessNotice) {
    sql("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1003, 0, 60, 2, 1, 1, 1)");
    QStringList eccedenze = EccedenzeRideterminato(kCorso).split(QStringLiteral("\r\n"));
    eccedenze.sort();
    EXPECT_EQ(eccedenze,
              (QStringList{"",
                           "Spesa 17-1 Allievi istruttoria: 0 Allievi riconosciuti: 0 Ore istruttoria: 0 Ore "
                           "riconosciute: 5",
                           "Spesa 2-1 Allievi istruttoria: 0 Allievi riconosciuti: 10 Ore istruttoria: 400 Ore "
                           "riconosciute: 400",
                           "Spesa 2-2 Allievi istruttoria: 0 Allievi riconosciuti: 3 Ore istruttoria: 200 Ore "
                           "riconosciute: 999",
                           "Spesa 5-1 Allievi istruttoria: 0 Allievi riconosciuti: 0 Ore istruttoria: 0 Ore "
                           "riconosciute: 10"}))
        << "a value beyond the approved one, not an equal one";
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = Null WHERE Cod_Gruppo = 5");
    EXPECT_TRUE(ValoriRideterminatoMancanti());
    EXPECT_FALSE(EsistonoOreRideterminatoMancanti(kCorso));

    const QString select = QStringLiteral(
        "SELECT IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore FROM Val_Att_e_Ore_Provvi "
        "ORDER BY IdAttivita, Cod_Gruppo, Cod_Spesa");
    const QStringList prima = righeTesto(select);
    sql("ALTER TABLE Val_Att_e_Ore_Provvi DROP COLUMN Val_Att");
    EXPECT_ANY_THROW(CopiaRideterminatoDaIstruttoria(kCorso));
    sql("ALTER TABLE Val_Att_e_Ore_Provvi ADD COLUMN Val_Att INTEGER");
    EXPECT_EQ(righeTesto(select).size(), prima.size()) << "a failure half-way keeps the rows";

    CopiaRideterminatoDaIstruttoria(kCorso);
    EXPECT_EQ(righeTesto(select), (QStringList{"1001|0|60|2|1|0|400", "1001|0|60|2|2|0|200", "1001|0|60|4|1|15|600",
                                               "1001|0|60|5|1|0|0", "1001|0|60|17|1|0|0"}));
    EXPECT_TRUE(EccedenzeRideterminato(kCorso).isEmpty());
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = 601, Val_Att = 15 WHERE Cod_Gruppo = 4");
    EXPECT_EQ(EccedenzeRideterminato(kCorso),
              "Spesa 4-1 Allievi istruttoria: 15 Allievi riconosciuti: 15 Ore istruttoria: 600 Ore riconosciute: "
              "601\r\n");
}

// A work table the project's editions fill: the sums of their period-60
// rows by item; two editions that disagree on an item's description make
// two groups, and the second is refused by the key after the message.
TEST_F(Sez1RideterminatoTest, TheProjectSumsItsEditions) {
    forfait(false);
    CostruisciMaturatoQR(kCorso, {});
    sql("INSERT INTO TabGrdMaturatoQR_Provvi (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, Descr_Breve) "
        "VALUES (1003, 60, 0, 9, 9, 'altra')");
    for (const char* riga :
         {"1001, 2, 1, 'Docenti', 2, 100, 120", "1002, 2, 1, 'Docenti', 2, 50, 60", "1002, 2, 2, 'Tutor', 1, 10, 12"}) {
        const QStringList v = QString::fromLatin1(riga).split(QStringLiteral(", "));
        sql(QStringLiteral("INSERT INTO TabGrdMaturatoQR (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, "
                           "Descr_Breve, parametroEuro, Tot_Spesa, Tot_SpesaPieno) VALUES (%1, 60, 0, %2, %3, %4, %5, "
                           "%6, %7)")
                .arg(v[0], v[1], v[2], v[3], v[4], v[5], v[6]));
    }
    sql("UPDATE Corsi SET IdCorsoPrincipale = 900, TipoAttivita = 'C' WHERE IdAttivita IN (1001, 1002)");
    EXPECT_TRUE(CostruisciMaturatoQRProgetto(900));
    EXPECT_EQ(righeTesto("SELECT IdAttivita, Cod_Gruppo, Cod_Spesa, Descr_Breve, parametroEuro, Ore, Val_Att, "
                         "Tot_Spesa, Tot_SpesaPieno FROM TabGrdMaturatoQR_Provvi ORDER BY Cod_Gruppo, Cod_Spesa"),
              (QStringList{"900|2|1|Docenti|2|0|0|150|180", "900|2|2|Tutor|1|0|0|10|12"}))
        << "the rows of other activities are gone";

    sql("UPDATE TabGrdMaturatoQR SET Descr_Breve = 'Docenza' WHERE IdAttivita = 1002 AND Cod_Spesa = 1");
    dialogs.expectMessageContaining("Maturato Rideterminato (CaricaMaturatoQR) - 3022 - ")
        .withTitle("Contattare il V.M.T.");
    EXPECT_FALSE(CostruisciMaturatoQRProgetto(900));
    dialogs.verify();
    EXPECT_EQ(righeTesto("SELECT Cod_Gruppo, Cod_Spesa FROM TabGrdMaturatoQR_Provvi").size(), 1)
        << "the first row is kept";
}

// The maturato is present once computed, or when there is nothing to
// compute; a database where none was computed yet has no work table: none
// is present, nothing is summed, and the table is made for the
// calculation. An error is told and answers false.
TEST_F(Sez1RideterminatoTest, TheMaturatoIsPresent) {
    forfait(false);
    CostruisciMaturatoQR(kCorso, {});
    EXPECT_TRUE(MaturatoRideterminatoPresente(kCorso));
    sql("DELETE FROM TabGrdMaturatoQR_Provvi");
    EXPECT_FALSE(MaturatoRideterminatoPresente(kCorso));
    EXPECT_TRUE(MaturatoRideterminatoPresente(4711)) << "no approved item";
    sql("DROP TABLE TabGrdMaturatoQR_Provvi");
    EXPECT_FALSE(MaturatoRideterminatoPresente(kCorso));
    EXPECT_EQ(kl::test::rowLines(*g_dbKL5500, "SELECT Count(*) FROM TabGrdMaturatoQR_Provvi"), QStringList{"0"});
    sql("DROP TABLE TabGrdMaturatoQR_Provvi");
    EXPECT_EQ(SommaTotSpesaNonSoloCofinanziamento(), 0);
    EXPECT_EQ(kl::test::rowLines(*g_dbKL5500, "SELECT Count(*) FROM TabGrdMaturatoQR_Provvi"), QStringList{"0"});
    sql("DROP TABLE Corsi_Spese_Approvate");
    dialogs.expectMessageContaining("");
    EXPECT_FALSE(MaturatoRideterminatoPresente(kCorso));
    dialogs.verify();
}

// A Null amount in the work table ends the program after its description.
TEST_F(Sez1RideterminatoTest, TheSumOfThePublicItemsEndsTheProgramOnAnError) {
    forfait(false);
    CostruisciMaturatoQR(kCorso, {});
    EXPECT_EQ(SommaTotSpesaNonSoloCofinanziamento(), 1000 + 999 + 10);
    sql("UPDATE Centri_di_Costo_Spese SET SoloCofinanziamento = 'S' WHERE Cod_Gruppo = 5");
    EXPECT_EQ(SommaTotSpesaNonSoloCofinanziamento(), 1000 + 999);
    sql("UPDATE TabGrdMaturatoQR_Provvi SET Tot_Spesa = Null WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
    dialogs.expectMessageContaining("");
    EXPECT_THROW(SommaTotSpesaNonSoloCofinanziamento(), kl::ProgramEnded);
}

}  // namespace
