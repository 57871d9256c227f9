#include "calc/CharacteristicDeductions.h"
#include "calc/DeductionApplication.h"

#include "ParameterReductionFixture.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"

namespace {

// Course 8001 of dossier "R/60" (directive 60-2009, province "TO", no client
// companies) with a recognised public quota of 1000 euro (group 11) and 400
// of private contribution (group 17, not public). Characteristics: 1-1 and
// 1-2 certified "N" with province deductions 90 and 80, 1-3 certified "S"
// with 50; a deduction of another province for 1-1 (10).
class DeductionsTest : public ParameterReductionFixture {
protected:
    void SetUp() override {
        ParameterReductionFixture::SetUp();
        g_CodDiret = 60;
        g_AnnGest = "2009";
        g_NumPratica = "R/60";
        g_ProvPratica = "TO";
        g_GrupOpe = "A";
        g_Operatore = 1;
        g_IdAttivita = 8001;
        g_DecurtazioneAllievi = false;
        sql("UPDATE Direttiva SET GestioneCommittenti = 'N' WHERE CodDiret = 60");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N'");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 17");
        corso(8001, 60, "2009");
        sql("UPDATE Corsi SET GrupOpe = 'A', Operatore = 1, Prov_Pratica = 'TO', ImportoDecurtazioni = 280 WHERE "
            "IdAttivita = 8001");
        riconosciuto(11, 1000);
        riconosciuto(17, 400);
        caratteristica(1, "N", 90);
        caratteristica(2, "N", 80);
        caratteristica(3, "S", 50);
        decurtazione(1, "MI", 10);
    }
    void riconosciuto(int gruppoM, double euro) {
        sql(QStringLiteral("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                           "Totale_Spesa, Totale_Spesa_Euro) VALUES (8001, %1, 1, 8001, 0, %2)")
                .arg(gruppoM)
                .arg(euro));
    }
    void caratteristica(int codice, const QString& certificata, int perc) {
        sql(QStringLiteral("INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, "
                           "AnnGest, IdAttivita, RispostaValidata, RispostaCertificata) VALUES (1, %1, 60, 'R/60', "
                           "'2009', 8001, 'S', '%2')")
                .arg(codice)
                .arg(certificata));
        decurtazione(codice, "TO", perc);
    }
    void decurtazione(int codice, const QString& provincia, int perc) {
        sql(QStringLiteral("INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodDiret, AnnGest, "
                           "CodCaratteristica, SigProv, PercDecurtazione) VALUES (1, 60, '2009', %1, '%2', %3)")
                .arg(codice)
                .arg(provincia)
                .arg(perc));
    }
};

TEST_F(DeductionsTest, TheCoefficientTheQuotaAndTheDeductionOfTheCertifiedCharacteristics) {
    EXPECT_DOUBLE_EQ(CoefficienteDecurtazioneCaratteristiche(8001), 0.72);
    EXPECT_EQ(RicavaQuotaPubblica(), "1.000,00");
    EXPECT_TRUE(CompilazioneRispCert());
    EXPECT_EQ(RicavaDecurtazioniCaratteristiche(), "280,00");
    EXPECT_EQ(DecurtazioneCaratteristiche(), std::optional<bool>(true));
    EXPECT_DOUBLE_EQ(ApplicaDecurtazioniImporto(1000, 8001, 8001), 720);

    // Certified "N" but not validated: in the coefficient only.
    sql("UPDATE Caratteristiche SET RispostaValidata = 'N', RispostaCertificata = 'N' WHERE CodCaratteristica = 3");
    EXPECT_DOUBLE_EQ(CoefficienteDecurtazioneCaratteristiche(8001), 0.36);
    EXPECT_EQ(RicavaDecurtazioniCaratteristiche(), "280,00");

    // A deduction of 0: left out of the coefficient, takes the whole quota.
    sql("UPDATE CaratteristicheDecurtazioni SET PercDecurtazione = 0 WHERE CodCaratteristica = 2");
    EXPECT_DOUBLE_EQ(CoefficienteDecurtazioneCaratteristiche(8001), 0.45);
    EXPECT_EQ(RicavaDecurtazioniCaratteristiche(), "1.000,00");
    dialogs.verify();
}

// A deduction row without a province is a general one, valid for every
// province: the deduction amount counts it, the coefficient does not.
TEST_F(DeductionsTest, AGeneralRowCountsInTheDeductionAmountOnly) {
    const auto generale = [this](int codice, int perc) {
        sql(QStringLiteral("INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodDiret, AnnGest, "
                           "CodCaratteristica, SigProv, PercDecurtazione) VALUES (1, 60, '2009', %1, Null, %2)")
                .arg(codice)
                .arg(perc));
    };
    // 1-4 certified "N" with a general row alone.
    sql("INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, AnnGest, IdAttivita, "
        "RispostaValidata, RispostaCertificata) VALUES (1, 4, 60, 'R/60', '2009', 8001, 'S', 'N')");
    generale(4, 50);
    EXPECT_DOUBLE_EQ(CoefficienteDecurtazioneCaratteristiche(8001), 0.72);
    EXPECT_EQ(RicavaDecurtazioniCaratteristiche(), "640,00") << "1000 - 1000 x 0.9 x 0.8 x 0.5";
    // 1-1 has its province row and now a general one: counted twice.
    generale(1, 50);
    EXPECT_DOUBLE_EQ(CoefficienteDecurtazioneCaratteristiche(8001), 0.72);
    EXPECT_EQ(RicavaDecurtazioniCaratteristiche(), "820,00") << "1000 - 1000 x 0.9 x 0.5 x 0.8 x 0.5";
    dialogs.verify();
}

TEST_F(DeductionsTest, UndeterminableDeductionsAreResultsNotErrors) {
    sql("UPDATE Caratteristiche SET RispostaCertificata = '' WHERE CodCaratteristica = 3");
    EXPECT_FALSE(CompilazioneRispCert());
    EXPECT_EQ(RicavaDecurtazioniCaratteristiche(), "NON DETERMINABILE");
    EXPECT_EQ(RicalcolaDecurtazioniCorsoSenzaAllievi(8001), -1);

    // Client companies managed, their recognition not done.
    sql("UPDATE Caratteristiche SET RispostaCertificata = 'S' WHERE CodCaratteristica = 3");
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S' WHERE CodDiret = 60");
    sql("UPDATE Corsi SET CodPercorso = 1, CommittentiGestitiRicon = 'N' WHERE IdAttivita = 8001");
    EXPECT_EQ(RicavaQuotaPubblica(), "NON DETERMINABILE");
    EXPECT_EQ(RicavaDecurtazioniCaratteristiche(), "NON DETERMINABILE");

    // No current activity.
    sql("UPDATE Direttiva SET GestioneCommittenti = 'N' WHERE CodDiret = 60");
    g_IdAttivita = 0;
    EXPECT_EQ(RicavaQuotaPubblica(), "");
    EXPECT_FALSE(CompilazioneRispCert());
    EXPECT_EQ(RicavaDecurtazioniCaratteristiche(), "NON DETERMINABILE");
    dialogs.verify();
}

TEST_F(DeductionsTest, TheDossierVerificationComparesStoredAndRecalculatedDeductions) {
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 8001");
    EXPECT_TRUE(RicalcolaDecurtazioniPratica());
    sql("UPDATE Corsi SET ImportoDecurtazioni = 279.995 WHERE IdAttivita = 8001");
    EXPECT_TRUE(RicalcolaDecurtazioniPratica());
    sql("UPDATE Corsi SET ImportoDecurtazioni = 280.02 WHERE IdAttivita = 8001");
    EXPECT_FALSE(RicalcolaDecurtazioniPratica());
    sql("UPDATE Corsi SET ImportoDecurtazioni = Null WHERE IdAttivita = 8001");
    EXPECT_FALSE(RicalcolaDecurtazioniPratica());
    EXPECT_EQ(g_IdAttivita, 8001);
    // No reported course.
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 8001");
    EXPECT_TRUE(RicalcolaDecurtazioniPratica());
}

// A recalculation that fails (its error box shown) confirms no stored
// deduction, 0 included.
TEST_F(DeductionsTest, TheDossierVerificationFailsAfterAFailedRecalculationWhateverIsStored) {
    // The course's macro-course has no hours: the hour totals of its group
    // cannot be read.
    corso(8100, 60, "2009", "M", 8001);
    sql("UPDATE Corsi SET IdCorsoPrincipale = 8001 WHERE IdAttivita IN (8001, 8100)");
    sql("UPDATE Corsi SET TotOreIter = Null, AllieviPrevisti = 3 WHERE IdAttivita = 8100");
    sql("UPDATE Corsi SET Rendicontato = 'S', RiconOre = 12, RiconAllM = 2, RiconAllF = 1 WHERE IdAttivita = 8001");
    g_DecurtazioneAllievi = true;
    for (const char* memorizzato : {"0", "280"}) {
        SCOPED_TRACE(memorizzato);
        sql(QStringLiteral("UPDATE Corsi SET ImportoDecurtazioni = ") + memorizzato + " WHERE IdAttivita = 8001");
        for (const bool pratica : {false, true}) {
            dialogs.expectMessageContaining("Errore in OkStampaDefinitiva - Ricalcolo decurtazioni :94 - ")
                .withIcon(kl::Icon::Critical)
                .withTitle("ERRORE");
            if (pratica)
                EXPECT_FALSE(RicalcolaDecurtazioniPratica());
            else
                EXPECT_EQ(RicalcolaDecurtazioniCorso(8001), -1);
            dialogs.verify();
        }
    }
    g_DecurtazioneAllievi = false;
}

TEST_F(DeductionsTest, MacroCourseHourTotalsAndTheSafetyStop) {
    corso(8100, 60, "2009", "M", 8000);
    corso(8002, 60, "2009", "C", 8000);
    corso(8003, 60, "2009", "C", 8000);
    sql("UPDATE Corsi SET TotOreIter = 10, AllieviPrevisti = 3 WHERE IdAttivita = 8100");
    sql("UPDATE Corsi SET Rendicontato = 'S', RiconOre = 12, RiconAllM = 2, RiconAllF = 1 WHERE IdAttivita = 8002");
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 8003");  // adds nothing
    EXPECT_EQ(CalcolaMonteOre(8000), "I valori sono stati salvati nelle variabili Monte_Ore_18 e Monte_Ore_60");
    EXPECT_EQ(Monte_Ore_18, 30);
    EXPECT_EQ(Monte_Ore_60, 36);

    sql("UPDATE Corsi SET RiconOre = Null WHERE IdAttivita = 8002");
    EXPECT_EQ(CalcolaMonteOre(8000), "NON DETERMINABILE");
    EXPECT_EQ(Monte_Ore_60, 0);
    EXPECT_EQ(Monte_Ore_18, 30);

    // The trainee deduction is always 0; on a dossier without macro-courses
    // the directive's trainee deduction stops the program.
    EXPECT_EQ(DecurtazioneAllieviMacrocorso(8000), 0);
    g_DecurtazioneAllievi = true;
    sql("DELETE * FROM Corsi WHERE IdAttivita = 8100");
    dialogs.expectMessageContaining("La direttiva selezionata prevede la decurtazione allievi ma non i Macrocorsi")
        .withTitle("Chiusura automatica di sicurezza.")
        .withIcon(kl::Icon::Information);
    EXPECT_THROW(ApplicaDecurtazioniImporto(1000, 8001, 8000), kl::ProgramEnded);
    g_DecurtazioneAllievi = false;
}

}  // namespace
