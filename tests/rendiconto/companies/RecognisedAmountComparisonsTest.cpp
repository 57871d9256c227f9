#include "../../declaration/ConsuntivoCommittentiFixture.h"

#include "core/Globals.h"
#include "rendiconto/companies/RecognisedAmountComparisons.h"
#include "rendiconto/companies/RecognitionAutoFill.h"

namespace {

// Activity 5001's macro-items: 50 (public: item 40.1), 51 (public: 40.2),
// 52 (co-financing only: item 41.1, financed by co-financing only); none
// is in the section-1 map, so every section-1 macro-item is public.
class RecognisedAmountComparisonsTest : public ConsuntivoCommittentiFixture {
protected:
    void SetUp() override {
        ConsuntivoCommittentiFixture::SetUp();
        preparaAttivita(false);
        voce(52, 0, "Null", "MACRO C");
        sql("INSERT INTO CdC_Ms_Attivita (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES "
            "(60, '2009', 52, 0, 41, 1)");
        tabellaDiLavoro(QStringLiteral("AziendeCorsi60_Provvi"));
    }
    void sez1(int macro, const QString& euro) {
        sql(QStringLiteral("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES "
                           "(%1, %2, 0, %3)")
                .arg(kAttivita)
                .arg(macro)
                .arg(euro));
    }
    void attivita(int macro, const QString& euro, int id = kAttivita) {
        sql(QStringLiteral(
                "INSERT INTO RiconosciutiAttivita_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) "
                "VALUES (%1, %2, 0, %3)")
                .arg(id)
                .arg(macro)
                .arg(euro));
    }
    void spesaAzienda(const QString& ip, int macro, const QString& euro) {
        sql(QStringLiteral("INSERT INTO RiconosciutiAzienda_Provvi (IdAttivita, AzIpAddress, AzCodice, "
                           "AzCompSubCodice, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) VALUES (%1, '%2', 1, 0, %3, 0, "
                           "%4)")
                .arg(kAttivita)
                .arg(ip)
                .arg(macro)
                .arg(euro));
    }
    // A stage-60 company of the work copy (operator "G" and `ordine`).
    void azienda60(const QString& ip, int ordine, const QStringList& colonne) {
        azienda(kAttivita, 60, ip, colonne, QStringLiteral("AziendeCorsi60_Provvi"));
        sql(QStringLiteral("UPDATE AziendeCorsi60_Provvi SET AzGruppoOperatore = 'G', AzCodOperatore = %1 WHERE "
                           "AzIpAddress = '%2'")
                .arg(ordine)
                .arg(ip));
    }
    void riparti() {
        for (const char* t : {"Riconosciuti", "RiconosciutiAttivita_Provvi", "RiconosciutiAzienda_Provvi",
                              "AziendeCorsi60_Provvi", "AziendeCorsiDichiarazioni"})
            sql(QStringLiteral("DELETE * FROM ") + QLatin1String(t));
    }
};

TEST_F(RecognisedAmountComparisonsTest, MacroItemsArePublicOrCoFinancingOnlyByTheirItems) {
    EXPECT_TRUE(MacrovoceAttivitaPubblica(50, 0));
    EXPECT_FALSE(MacrovoceAttivitaSoloCofinanziamento(50, 0));
    EXPECT_FALSE(MacrovoceAttivitaPubblica(52, 0));
    EXPECT_TRUE(MacrovoceAttivitaSoloCofinanziamento(52, 0));
    // Not in the map: both.
    EXPECT_TRUE(MacrovoceAttivitaPubblica(53, 0));
    EXPECT_TRUE(MacrovoceAttivitaSoloCofinanziamento(53, 0));
    EXPECT_TRUE(MacrovoceSez1Pubblica(52, 0));
    // Another year's map does not count.
    g_AnnGest = QStringLiteral("2010");
    EXPECT_TRUE(MacrovoceAttivitaPubblica(52, 0));
    g_AnnGest = QStringLiteral("2009");
}

TEST_F(RecognisedAmountComparisonsTest, TheTotalsAgainstSection1) {
    const QString pubblico = QStringLiteral(
        "Il totale delle spese pubbliche inserite\r\n nella sezione 'Dati di riconosciuto certificato'\r\nè pari ad "
        "euro "
        "%1\r\n mentre il totale delle spese pubbliche \r\n inserite per lo stesso corso nella sezione 'Gestione "
        "Committenti' \r\nè pari ad euro %2");
    const QString privato = QStringLiteral(
        "Il totale delle spese private\r\ninserite nella sezione 'Dati di riconosciuto certificato'\r\nè pari ad euro "
        "%1\r\n mentre il totale delle spese private \r\n inserite per le aziende nella sezione 'Gestione Committenti' "
        "\r\nè pari ad euro %2");
    const struct {
        const char* attPub;   // macro-item 50 of the activity (public)
        const char* attPriv;  // macro-item 52 of the activity (counted nowhere)
        const char* aziPriv;  // macro-item 52 of company A (co-financing only)
        QString atteso;
    } casi[] = {
        {"1000", "7", "5", QString()},
        // The public totals are compared exactly, the private ones to the cent.
        {"999.995", "0", "5", pubblico.arg("1.000,00", "1.000,00")},
        {"1000", "0", "5.004", QString()},
        {"1000", "0", "5.006", privato.arg("5,00", "5,01")},
        // Both differ: only the public text.
        {"1200", "0", "9", pubblico.arg("1.000,00", "1.200,00")},
        // An empty amount counts 0.
        {"1000", "0", "Null", privato.arg("5,00", ",00")},
    };
    for (const auto& c : casi) {
        riparti();
        sez1(50, QStringLiteral("1000"));
        sez1(51, QStringLiteral("Null"));
        // Section 1's macro-item 52 is public too (no section-1 map): private
        // amounts come from a macro-item the section-1 map lists as private.
        sql("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES (60, "
            "'2009', 52, 0, 41, 1)");
        sez1(52, QStringLiteral("5"));
        attivita(50, QLatin1String(c.attPub));
        attivita(52, QLatin1String(c.attPriv));
        attivita(50, QStringLiteral("333"), kAttivita + 1);  // another activity's row
        spesaAzienda(QStringLiteral("A"), 52, QLatin1String(c.aziPriv));
        spesaAzienda(QStringLiteral("A"), 50, QStringLiteral("400"));
        EXPECT_EQ(VerificaTotaliPubbliciPrivatiSez1(), c.atteso) << c.attPub << " " << c.aziPriv;
        sql("DELETE * FROM CdC_Ms");
    }
}

// Public totals summed from rows of cents agree whatever the split of the
// rows; a cent of difference is still one.
TEST_F(RecognisedAmountComparisonsTest, PublicTotalsSummedFromDifferentRowsAgreeToTheCent) {
    const QString pubblico = QStringLiteral(
        "Il totale delle spese pubbliche inserite\r\n nella sezione 'Dati di riconosciuto certificato'\r\nè pari ad "
        "euro %1\r\n mentre il totale delle spese pubbliche \r\n inserite per lo stesso corso nella sezione "
        "'Gestione Committenti' \r\nè pari ad euro %2");
    const struct {
        QStringList sez1;      // section-1 rows of macro-items 50, 51
        QStringList attivita;  // the activity's rows of macro-items 50, 51
        QString atteso;
    } casi[] = {
        {{"100.10", "200.20"}, {"300.30"}, QString()},
        {{"300.30"}, {"100.10", "200.20"}, QString()},
        {{"0.10", "0.20"}, {"0.30"}, QString()},
        {{"100.10", "200.20"}, {"300.31"}, pubblico.arg("300,30", "300,31")},
        {{"300.31"}, {"100.10", "200.20"}, pubblico.arg("300,31", "300,30")},
    };
    for (const auto& c : casi) {
        riparti();
        for (int i = 0; i < c.sez1.size(); ++i) sez1(50 + i, c.sez1[i]);
        for (int i = 0; i < c.attivita.size(); ++i) attivita(50 + i, c.attivita[i]);
        EXPECT_EQ(VerificaTotaliPubbliciPrivatiSez1(), c.atteso)
            << qPrintable(c.sez1.join(QLatin1Char('+'))) << " " << qPrintable(c.attivita.join(QLatin1Char('+')));
    }
}

TEST_F(RecognisedAmountComparisonsTest, TheGrandTotalOfDirective4Of2013) {
    sql("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES (60, '2009', "
        "52, 0, 41, 1)");
    sez1(50, QStringLiteral("1000"));
    sez1(52, QStringLiteral("5"));
    // An amount moved from public to private with the same grand total.
    attivita(50, QStringLiteral("995"));
    spesaAzienda(QStringLiteral("A"), 52, QStringLiteral("10"));
    EXPECT_EQ(VerificaTotaleComplessivoSez1(), "");
    sql("UPDATE RiconosciutiAzienda_Provvi SET TotaleSpesa = 10.5");
    EXPECT_EQ(VerificaTotaleComplessivoSez1(),
              "La somma delle spese pubbliche e private ( 1000 + 5 ) \r\n nella sezione 'Dati di riconosciuto "
              "certificato' \r\nè pari ad euro 1.005,00\r\n mentre la somma delle spese pubbliche e private ( 995 + "
              "10,5 )\r\n inserite per lo stesso corso nella sezione 'Gestione Committenti' \r\nè pari ad euro "
              "1.005,50");
}

TEST_F(RecognisedAmountComparisonsTest, TheCoFinancingWithinTheActivityTotal) {
    attivita(50, QStringLiteral("1000"));
    attivita(50, QStringLiteral("5"), kAttivita + 1);
    azienda60(QStringLiteral("A"), 1, {"CofRedditoAllievi=600", "AltroCof=Null"});
    const struct {
        const char* totale;  // the activity's recognised total
        const char* cofRedditoAllievi;
        const char* altroCof;
        bool atteso;
    } casi[] = {
        {"1000", "600", "399.99", true},
        {"1000", "600", "400", true},
        {"1000", "600", "400.004", true},
        {"1000", "600", "400.01", false},
        // Sums of cents that are not exact in binary: equal to the cent passes.
        {"231.67", "108.22", "123.45", true},
        {"231.67", "108.22", "123.46", false},
        {"0.3", "0.1", "0.2", true},
        {"0.3", "0.1", "0.21", false},
    };
    for (const auto& c : casi) {
        sql(QStringLiteral("UPDATE RiconosciutiAttivita_Provvi SET TotaleSpesa = %1 WHERE IdAttivita = %2")
                .arg(QLatin1String(c.totale))
                .arg(kAttivita));
        sql(QStringLiteral("UPDATE AziendeCorsi60_Provvi SET CofRedditoAllievi = %1, AltroCof = %2")
                .arg(QLatin1String(c.cofRedditoAllievi), QLatin1String(c.altroCof)));
        EXPECT_EQ(VerificaSommaCofinanziamenti(), c.atteso)
            << c.totale << " " << c.cofRedditoAllievi << " + " << c.altroCof;
    }
}

TEST_F(RecognisedAmountComparisonsTest, TheRecognisedPublicShareAgainstTheRideterminato) {
    azienda60(QStringLiteral("A"), 1, {"ContribPubblico=1000.1"});
    azienda60(QStringLiteral("B"), 2, {"ContribPubblico=500.11"});
    azienda60(QStringLiteral("C"), 3, {"ContribPubblico=Null"});
    for (const char* ip : {"A", "B", "C", "D"})
        dichiarazione(QStringLiteral("AziendeCorsiDichiarazioni"), kAttivita, QStringLiteral("2009"), 60,
                      QLatin1String(ip), QStringLiteral("1"), QStringLiteral("500"));
    sql("UPDATE AziendeCorsiDichiarazioni SET ContribPubblico = 1000 WHERE AzIpAddress = 'A'");
    // A: 0.1 over, within (to the cent); B: 0.11 over, named; C: not computed, named; D:
    // no stage-60 row, compared with 0 and named by its key if over.
    EXPECT_EQ(VerificaPubblicoRiconosciutoRideterminato(), "G-3-0: quota pubblica non calcolata\r\nG-2-0\r\n");
    sql("UPDATE AziendeCorsi60_Provvi SET ContribPubblico = 0 WHERE AzIpAddress = 'C'");
    EXPECT_EQ(VerificaPubblicoRiconosciutoRideterminato(), "G-2-0\r\n");
    // Directive 4 of 2013: the totals instead (1000.1 + 500.11 + 0 + 0
    // against 1000 + 500 x 3).
    g_CodDiret = 4;
    g_AnnGest = QStringLiteral("2013");
    EXPECT_EQ(VerificaPubblicoRiconosciutoRideterminato(), "");
    sql("UPDATE AziendeCorsi60_Provvi SET ContribPubblico = 1000 WHERE AzIpAddress = 'C'");
    EXPECT_EQ(VerificaPubblicoRiconosciutoRideterminato(),
              "Esiste una differenza di euro 0,21 tra la sommatoria degli importi pubblici rideterminati e la "
              "sommatoria degli mporti pubblci riconosciuti.");
}

TEST_F(RecognisedAmountComparisonsTest, TheFirstCompanyOverItsIncomeCoFinancingLimit) {
    sql("UPDATE Centri_di_Costo SET SoloCofinanziamento = 'N' WHERE Cod_Gruppo = 50");
    sql("UPDATE Centri_di_Costo SET SoloCofinanziamento = 'S' WHERE Cod_Gruppo = 52");
    attivita(50, QStringLiteral("1000"));
    // A: 1 trainee of 4, a quarter of 1000 = 250; its spending on the
    // public group 100: the limit is 100. B: 750 and 0: the limit is 0.
    azienda60(QStringLiteral("A"), 1, {"NumAllievi=1", "CofRedditoAllievi=100.005"});
    azienda60(QStringLiteral("B"), 2, {"NumAllievi=3", "CofRedditoAllievi=0.01"});
    spesaAzienda(QStringLiteral("A"), 50, QStringLiteral("100"));
    spesaAzienda(QStringLiteral("A"), 52, QStringLiteral("900"));
    const QString oltre =
        QStringLiteral("%1 l'importo massimo ammissibile per il 'cofinanziamento da reddito allievi' è %2");
    const struct {
        const char* spesaPubblicaA;  // A's limit while under its trainee share
        const char* cofA;
        const char* cofB;
        QString atteso;
    } casi[] = {
        {"100", "100.005", "0.01", QString()},
        {"100", "100.005", "0.02", oltre.arg("G-2-0", "0")},
        {"100", "100.02", "0.02", oltre.arg("G-1-0", "100")},
        // A cent over the limit is within it, two cents over are not,
        // whatever the binary form of the cents.
        {"2.01", "2.02", "0.01", QString()},
        {"2.01", "2.03", "0.01", oltre.arg("G-1-0", "2,01")},
    };
    for (const auto& c : casi) {
        sql(QStringLiteral("UPDATE RiconosciutiAzienda_Provvi SET TotaleSpesa = %1 WHERE Cod_Gruppo_M = 50")
                .arg(QLatin1String(c.spesaPubblicaA)));
        sql(QStringLiteral("UPDATE AziendeCorsi60_Provvi SET CofRedditoAllievi = %1 WHERE AzIpAddress = 'A'")
                .arg(QLatin1String(c.cofA)));
        sql(QStringLiteral("UPDATE AziendeCorsi60_Provvi SET CofRedditoAllievi = %1 WHERE AzIpAddress = 'B'")
                .arg(QLatin1String(c.cofB)));
        EXPECT_EQ(VerificaMassimoCofRedditoAllievi(), c.atteso) << c.spesaPubblicaA << " " << c.cofA << " " << c.cofB;
    }
}

// The filling aid from the period-60 declarations puts a difference of up to
// a euro against section 1, either way, on the last company: a euro exactly
// is within, a euro and a cent is not.
TEST_F(RecognisedAmountComparisonsTest, TheFillingFromPeriod60AbsorbsUpToAEuroExactly) {
    const struct {
        const char* sez1;     // section 1's co-financing-only macro-item 52
        const char* privato;  // the company's declared private contribution
        bool oltreUnEuro;
        const char* cofinanziamento;  // the company's amounts after the filling
    } casi[] = {
        {"2.14", "1.14", false, "2,14"}, {"2.15", "1.14", true, "1,14"}, {"1.14", "2.14", false, "1,14"},
        {"1.13", "2.14", true, "2,14"},  {"0.3", "0.1", false, "0,3"},   {"1.64", "1.14", false, "1,64"},
    };
    for (const auto& c : casi) {
        riparti();
        sql("DELETE * FROM CdC_Ms");
        sql("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES (60, "
            "'2009', 52, 0, 41, 1)");
        sez1(52, QLatin1String(c.sez1));
        azienda60(QStringLiteral("A"), 1, {});
        dichiarazione(QStringLiteral("AziendeCorsiDichiarazioni"), kAttivita, QStringLiteral("2009"), 60,
                      QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("Null"), QLatin1String(c.privato));
        spesaAzienda(QStringLiteral("A"), 52, QStringLiteral("0"));
        const CompilazioneDa60 esito = CompilaAziendeDaDichiarazioni60(kAttivita, false);
        EXPECT_EQ(esito.oltreUnEuro, c.oltreUnEuro) << c.sez1 << " - " << c.privato;
        const QString atteso = QLatin1String(c.cofinanziamento);
        EXPECT_EQ(righe(QStringLiteral("SELECT CofRedditoAllievi FROM AziendeCorsi60_Provvi")), QStringList{atteso});
        EXPECT_EQ(righe(QStringLiteral("SELECT TotaleSpesa FROM RiconosciutiAzienda_Provvi")), QStringList{atteso});
    }
    sql("DELETE * FROM CdC_Ms");
}

}  // namespace

namespace {

// The fixture dossier's course 1001 has the flat-rate CIF share: its
// rideterminato public shares count a fifth more.
TEST_F(RecognisedAmountComparisonsTest, WithTheFlatRateCifShareTheRideterminatoIsRaisedByAFifth) {
    g_IdAttivita = 1001;
    azienda(1001, 60, QStringLiteral("A"), {"ContribPubblico=1200.05"}, QStringLiteral("AziendeCorsi60_Provvi"));
    dichiarazione(QStringLiteral("AziendeCorsiDichiarazioni"), 1001, QStringLiteral("2009"), 60, QStringLiteral("A"),
                  QStringLiteral("1"), QStringLiteral("1000"));
    EXPECT_EQ(VerificaPubblicoRiconosciutoRideterminato(), "");
    sql("UPDATE AziendeCorsi60_Provvi SET ContribPubblico = 1200.2");
    EXPECT_NE(VerificaPubblicoRiconosciutoRideterminato(), "");
}

}  // namespace
