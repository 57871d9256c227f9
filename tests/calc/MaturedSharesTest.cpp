#include "ClientCompanySharesFixture.h"

#include "calc/ClientCompanyShareState.h"
#include "calc/ClientCompanyShares.h"
#include "calc/MaturatoGridTable.h"
#include "calc/MaturedShares.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/TextProcedures.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Field.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"
#include "platform/ui/RunMode.h"

namespace {

const QString kPeriodo = QStringLiteral("QuotePubblichePrivatePeriodo");
const QString kFotoPost = QStringLiteral("TABELLA FotoVettQuoteCommittentiPOST caricata.");

class MaturedSharesTest : public ClientCompanySharesFixture {
protected:
    void SetUp() override {
        ClientCompanySharesFixture::SetUp();
        kl::setRawCommandLine(QString());
    }
    void TearDown() override { kl::setRawCommandLine(QString()); }

    // The worked example: A 10,000 approved public, X (4 approved trainees,
    // 3,000 + 3,000, 50 at stage 18, 60 at stage 60) and Y (6, 4,200 +
    // 1,800, 30 and 30); period trainees X 3 and Y 5 both in period 60 and
    // in the working period (1 of 2009).
    void esempio() {
        voceApprovata(kAttivita, 40, 1, 4, 0, 10000, "Null");
        azienda(kAttivita, 18, "X",
                {"NumAllievi=4", "ContribPubblico=3000", "ContribPrivato=3000", "PercMinPrivato=50"});
        azienda(kAttivita, 18, "Y",
                {"NumAllievi=6", "ContribPubblico=4200", "ContribPrivato=1800", "PercMinPrivato=30"});
        azienda(kAttivita, 60, "X", {"PercMinPrivato=60"});
        azienda(kAttivita, 60, "Y", {"PercMinPrivato=30"});
        for (const char* anno : {"0", "2009"}) {
            const int periodo = QLatin1String(anno) == QLatin1String("0") ? 60 : 1;
            dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, anno, periodo, "X", "3");
            dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, anno, periodo, "Y", "5");
        }
    }

    // The coefficient example: SpPubbRidTot 1,000, period-60 trainees 1 and
    // 3, 20 % at stages 18, 40 and 60, coefficients 1 and 0.5; approved: 2
    // trainees, 400 public and 100 private each, A 1,000.
    void esempioCoefficiente() {
        voceApprovata(kAttivita, 40, 1, 4, 0, 1000, "Null");
        for (const char* ip : {"P", "Q"}) {
            azienda(kAttivita, 18, ip,
                    {"NumAllievi=2", "ContribPubblico=400", "ContribPrivato=100", "PercMinPrivato=20",
                     QLatin1String(ip) == QLatin1String("P") ? "CoeffQuotaPri=1" : "CoeffQuotaPri=0.5"});
            azienda(kAttivita, 40, ip, {"PercMinPrivato=20"});
            azienda(kAttivita, 60, ip, {"PercMinPrivato=20"});
        }
        dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, "0", 60, "P", "1");
        dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, "0", 60, "Q", "3");
    }

    bool tabellaEsiste(const QString& nome) { return g_dbKL5500->tableDefs().contains(nome); }
};

TEST_F(MaturedSharesTest, TheWorkedExampleOfPeriod60AndOfTheDeclaration) {
    esempio();
    g_Provenienza = "RICONOSCIUTORIDETERMINATO";
    EsitoQuote esito = AggTabQuoteMaturate60(kAttivita, kPeriodo, "A", 8000);
    EXPECT_TRUE(esito.calcolato);
    // X: 4,000 approved part, 3,000 of the period, funding 2,400 after the
    // change of percentage (60 > 50), ratio 0.6.
    EXPECT_EQ(quote(kPeriodo), (QStringList{quota("X", 1800, 2700), quota("Y", 3500, 1500)}));
    EXPECT_EQ(esito.totalePrivato, 1500);
    EXPECT_EQ(g_TotQuotePrivateCommittenti, 1500);
    EXPECT_EQ(moduloQuote().VettQuoteCommittenti[0].FzPubbAppComm, 2400);

    // The declaration: no change of percentage, X's ratio 0.75.
    g_Provenienza = "RIDETERMINATO99";
    g_TotQuotePrivateCommittenti = -1;
    esito = AggTabQuoteMaturate99(kAttivita, kPeriodo, "A", 8000);
    EXPECT_EQ(quote(kPeriodo), (QStringList{quota("X", 2250, 3375), quota("Y", 3500, 1500)}));
    EXPECT_EQ(esito.totalePrivato, 2625);

    // No trainee in the declaration period: every share 0, total 0, no
    // division.
    sql("UPDATE AziendeCorsiDichiarazioni_Provvi SET NumAllievi = 0 WHERE Quadrimestre = 1");
    esito = AggTabQuoteMaturate99(kAttivita, kPeriodo, "A", 8000);
    EXPECT_EQ(quote(kPeriodo), (QStringList{quota("X", 0, 0), quota("Y", 0, 0)}));
    EXPECT_EQ(esito.totalePrivato, 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MaturedSharesTest, AFailureLeavesTheTableEmptyTheTotalAtMinusOneAndTheStateReset) {
    esempio();
    g_Provenienza = "RICONOSCIUTORIDETERMINATO";
    ASSERT_TRUE(AggTabQuoteMaturate60(kAttivita, kPeriodo, "A", 8000).calcolato);
    // No trainee in period 60: 0 / 0 in the period-60 calculation.
    sql("UPDATE AziendeCorsiDichiarazioni_Provvi SET NumAllievi = 0 WHERE Quadrimestre = 60");
    g_TotQuotePrivateCommittenti = -1;
    dialogs.expectMessage(erroreMaturate(6, "Overflow"))
        .withTitle("Calcolo Quote Pubblica e Private Maturate")
        .withIcon(kl::Icon::Critical);
    const EsitoQuote esito = AggTabQuoteMaturate60(kAttivita, kPeriodo, "A", 8000);
    EXPECT_FALSE(esito.calcolato);
    EXPECT_FALSE(esito.totalePrivato.has_value());
    EXPECT_EQ(g_TotQuotePrivateCommittenti, -1);
    EXPECT_TRUE(quote(kPeriodo).isEmpty());
    EXPECT_TRUE(moduloQuote().VettQuoteCommittenti.empty());
    EXPECT_EQ(moduloQuote().g_TotQuotePrivate, 0);
    EXPECT_EQ(moduloQuote().g_rsQuote, nullptr);
}

TEST_F(MaturedSharesTest, SixteenBitFiguresOutOfRangeGiveTheCalculationsMessage) {
    esempio();
    g_Provenienza = "RICONOSCIUTORIDETERMINATO";
    const std::vector<std::pair<const char*, const char*>> casi = {
        {"company trainees (AllAppComm)", "UPDATE AziendeCorsi SET NumAllievi = 40000 WHERE AzIpAddress = 'X'"},
        {"activity trainees (N18)", "UPDATE AziendeCorsi SET NumAllievi = 30000 WHERE StatoAvanzamento = 18"},
        {"period trainees (N60)",
         "UPDATE AziendeCorsiDichiarazioni_Provvi SET NumAllievi = 20000 WHERE Quadrimestre = 60"},
    };
    for (const auto& [nome, modifica] : casi) {
        SCOPED_TRACE(nome);
        sql("DELETE * FROM AziendeCorsi");
        sql("DELETE * FROM AziendeCorsiDichiarazioni_Provvi");
        sql("DELETE * FROM Corsi_Spese_Approvate WHERE IdAttivita = 5001");
        esempio();
        sql(QString::fromUtf8(modifica));
        g_TotQuotePrivateCommittenti = -1;
        dialogs.expectMessage(erroreMaturate(6, "Overflow"));
        EXPECT_FALSE(AggTabQuoteMaturate60(kAttivita, kPeriodo, "A", 8000).calcolato);
        dialogs.verify();
        EXPECT_EQ(g_TotQuotePrivateCommittenti, -1);
        EXPECT_TRUE(quote(kPeriodo).isEmpty());
    }
}

TEST_F(MaturedSharesTest, ATraineeTotalOfTheDeclarationThatCannotBeReadEndsTheProgram) {
    esempio();
    g_Provenienza = "RIDETERMINATO99";
    sql("DELETE * FROM AziendeCorsiDichiarazioni_Provvi WHERE Quadrimestre = 1");
    dialogs
        .expectMessage(QStringLiteral("Si è verificato un errore nella lettura del dato del numero di allievi.\r\n"
                                      "E' necessario interrompere l'esecuzione e riavviare l'applicativo.\r\n"
                                      "Se il problema persiste è possibile cancellare la DPS e reinserirla.\r\n"
                                      "In caso di dubbio contattare l'assistenza riportando questo messaggio."))
        .withTitle("Dati allievi su DPS mancanti.")
        .withIcon(kl::Icon::Critical);
    EXPECT_THROW(AggTabQuoteMaturate99(kAttivita, kPeriodo, "A", 8000), kl::ProgramEnded);
    EXPECT_EQ(moduloQuote().g_rsQuote, nullptr);
}

TEST_F(MaturedSharesTest, NoCompanyLeavesTheCallersMinusOneAndTheTableEmpty) {
    g_Provenienza = "RICONOSCIUTORIDETERMINATO";
    dialogs.expectMessage(
        QStringLiteral("ATTENZIONE: nessuna azienda committente trovata per l'attività formativa con Id=5001.\r\n"
                       "Impossibile procedere con il ricalcolo. Operazione interrotta"));
    EXPECT_FALSE(AggTabQuoteMaturate60Coeff(kAttivita, kPeriodo, "A", 8000).calcolato);
    EXPECT_EQ(g_TotQuotePrivateCommittenti, -1);
    EXPECT_TRUE(quote(kPeriodo).isEmpty());
}

TEST_F(MaturedSharesTest, ThePreSnapshotOnlyWhenTheCommandLineIsExactlyDebug) {
    esempio();
    g_Provenienza = "RICONOSCIUTORIDETERMINATO";
    kl::setRawCommandLine("debug");
    ASSERT_TRUE(AggTabQuoteMaturate60(kAttivita, kPeriodo, "A", 8000).calcolato);
    EXPECT_FALSE(tabellaEsiste("FotoVettQuoteCommittentiPRE"));

    kl::setRawCommandLine("DEBUG");
    ASSERT_TRUE(AggTabQuoteMaturate60(kAttivita, kPeriodo, "A", 8000).calcolato);
    EXPECT_EQ(rows("SELECT Posizione, IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, AllAppTot, "
                   "PercMinPrivato40, PercCof, NumAll_60 FROM FotoVettQuoteCommittentiPRE ORDER BY Posizione"),
              (QStringList{"1|5001|PROD|1|0|10|60|60|3", "2|5001|PROD|1|0|10|30|30|5"}));
    EXPECT_EQ(value("SELECT ContrPrivRidComm FROM FotoVettQuoteCommittentiPRE WHERE Posizione = 1").numberValue(),
              2700);
    // The columns keep the types of the columns they were made from.
    const auto tabelle = g_dbKL5500->tableDefs();
    const auto campi = tabelle["FotoVettQuoteCommittentiPRE"]->fields();
    EXPECT_EQ(campi.count(), 23);
    EXPECT_EQ(campi["AzIpAddress"]->type(), kl::dbType::Text);
    EXPECT_EQ(campi["PercCof"]->type(), kl::dbType::Long);
    EXPECT_EQ(campi["QtPubbAppComm"]->type(), kl::dbType::Double);
    EXPECT_TRUE(dialogs.shown().empty());
}

// A snapshot table that cannot be made (its source table is missing) is
// passed over: the calculation's shares are stored all the same.
TEST_F(MaturedSharesTest, ASnapshotWhoseTableCannotBeMadeIsPassedOver) {
    esempioCoefficiente();
    sql("DROP TABLE AziendeCorsiDichiarazioni");
    g_Provenienza = "RICONOSCIUTORIDETERMINATO";
    kl::setRawCommandLine("DEBUG");
    EXPECT_TRUE(AggTabQuoteMaturate60(kAttivita, kPeriodo, "A", 1000).calcolato);
    EXPECT_EQ(quote(kPeriodo), (QStringList{quota("P", 200, 50), quota("Q", 600, 150)}));
    EXPECT_FALSE(tabellaEsiste("FotoVettQuoteCommittentiPRE"));

    dialogs.expectMessage(kFotoPost);
    EXPECT_TRUE(AggTabQuoteMaturate60Coeff(kAttivita, kPeriodo, "A", 1000).calcolato);
    EXPECT_EQ(quote(kPeriodo), (QStringList{quota("P", 250, 62.5), quota("Q", 675, 168.75)}));
    EXPECT_FALSE(tabellaEsiste("FotoVettQuoteCommittentiPOST"));
}

TEST_F(MaturedSharesTest, TheCoefficientVariantAgainstThePlainOneOnTheSameActivity) {
    esempioCoefficiente();
    g_Provenienza = "RICONOSCIUTORIDETERMINATO";
    EsitoQuote esito = AggTabQuoteMaturate60(kAttivita, kPeriodo, "A", 1000);
    EXPECT_EQ(quote(kPeriodo), (QStringList{quota("P", 200, 50), quota("Q", 600, 150)}));
    EXPECT_EQ(esito.totalePrivato, 0);  // a real total of 0, not the sentinel

    dialogs.expectMessage(kFotoPost).withIcon(kl::Icon::None);
    esito = AggTabQuoteMaturate60Coeff(kAttivita, kPeriodo, "A", 1000);
    // P: 250 public, 62.50 theoretical private, equal to the minimum: split
    // at 20 %; Q: 750, 187.50 x 0.5 = 93.75 under the minimum 168.75.
    EXPECT_EQ(quote(kPeriodo), (QStringList{quota("P", 250, 62.5), quota("Q", 675, 168.75)}));
    // The total is of the private parts before the floor, not of the stored
    // shares (231.25).
    EXPECT_EQ(esito.totalePrivato, 156.25);
    EXPECT_EQ(rows("SELECT Posizione, AzIpAddress, RappDichCalc, TeoQtPrivComm, SpRidComm FROM "
                   "FotoVettQuoteCommittentiPOST ORDER BY Posizione"),
              (QStringList{"1|PROD|1|62,5|312,5", "2|PROD|0,5|187,5|843,75"}));
}

TEST_F(MaturedSharesTest, TheCoefficientToleranceOfTenCentsIsJudgedOnTheDoubleDifference) {
    voceApprovata(kAttivita, 40, 1, 4, 0, 1000, "Null");
    azienda(kAttivita, 18, "P", {"NumAllievi=1", "ContribPubblico=1", "ContribPrivato=1", "PercMinPrivato=50"});
    azienda(kAttivita, 40, "P", {"PercMinPrivato=50"});
    dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, "2009", 1, "P", "1");
    g_Provenienza = "RIDETERMINATO99";
    struct Caso {
        double spesa;
        const char* coefficiente;
        QStringList attese;
        double totale;
    };
    const Caso casi[] = {
        // 100.10 against 100.00: 0.0999... passes, the shares are equal.
        {100, "1.001", {quota("P", 100, 100)}, 100},
        // 50.10 against 50.00: 0.1000...01 does not; 50.10 is above the
        // minimum, so the company keeps both parts.
        {50, "1.002", {quota("P", 50, 50.1)}, 50.1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.coefficiente);
        sql(QStringLiteral("UPDATE AziendeCorsi SET CoeffQuotaPri = %1 WHERE StatoAvanzamento = 18")
                .arg(QLatin1String(c.coefficiente)));
        const EsitoQuote esito = AggTabQuoteMaturate99Coeff(kAttivita, kPeriodo, "A", c.spesa);
        EXPECT_EQ(quote(kPeriodo), c.attese);
        EXPECT_EQ(esito.totalePrivato, c.totale);
    }
    // An empty coefficient fails through the error path.
    sql("UPDATE AziendeCorsi SET CoeffQuotaPri = Null");
    g_TotQuotePrivateCommittenti = -1;
    dialogs.expectMessage(erroreMaturate(94, "Uso non valido di Null"));
    EXPECT_FALSE(AggTabQuoteMaturate99Coeff(kAttivita, kPeriodo, "A", 50).calcolato);
    EXPECT_EQ(g_TotQuotePrivateCommittenti, -1);
}

TEST_F(MaturedSharesTest, TheSnapshotCountIsAByte) {
    voceApprovata(kAttivita, 40, 1, 4, 0, 1000, "Null");
    for (int i = 0; i < 256; ++i)
        azienda(kAttivita, 18, QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')),
                {"NumAllievi=1", "ContribPubblico=1", "ContribPrivato=1", "PercMinPrivato=0", "CoeffQuotaPri=1"});
    dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, "0", 60, "C000", "1");
    dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, "2009", 1, "C000", "1");
    // The section-1 variant computes every share, then cannot pass 256 to
    // its snapshot.
    g_Provenienza = "RICONOSCIUTORIDETERMINATO";
    dialogs.expectMessage(erroreMaturate(6, "Overflow"));
    EXPECT_FALSE(AggTabQuoteMaturate60Coeff(kAttivita, kPeriodo, "A", 100).calcolato);
    EXPECT_EQ(g_TotQuotePrivateCommittenti, -1);
    EXPECT_TRUE(quote(kPeriodo).isEmpty());
    dialogs.verify();
    // The declaration variant takes no snapshot.
    g_Provenienza = "RIDETERMINATO99";
    g_TotQuotePrivateCommittenti = -1;
    EXPECT_TRUE(AggTabQuoteMaturate99Coeff(kAttivita, kPeriodo, "A", 100).calcolato);
    EXPECT_EQ(number("SELECT Count(*) FROM QuotePubblichePrivatePeriodo"), 256);
    EXPECT_EQ(quote(kPeriodo).first(), quota("C000", 100, 0));
}

// What the section-1 and declaration windows do around the entries: the
// public spending of their maturato grid in, the private total back into
// its co-financing-only rows.
void ricalcolaMaturatoCommittenti(qint32 idAttivita) {
    kl::Database& db = *g_dbKL5500;
    const double spesaPubblica =
        kl::CDbl(db.openRecordset("SELECT Sum(T.Tot_Spesa) AS Totale FROM TabGrdMaturatoQR_Provvi AS T INNER JOIN "
                                  "Centri_di_Costo_Spese AS S ON (T.Cod_Gruppo = S.Cod_Gruppo AND T.Cod_Spesa = "
                                  "S.Cod_Spesa) WHERE S.SoloCofinanziamento = 'N'",
                                  kl::RecordsetType::Snapshot)
                     ->field(u"Totale"));
    const bool coefficiente = DirettivaUtilizzaCoeffIstr() == QLatin1String("S");
    g_Provenienza = "RICONOSCIUTORIDETERMINATO";
    g_TotQuotePrivateCommittenti = -1;
    if (coefficiente)
        AggTabQuoteMaturate60Coeff(idAttivita, kPeriodo, "A", spesaPubblica);
    else
        AggTabQuoteMaturate60(idAttivita, kPeriodo, "A", spesaPubblica);
    if (g_TotQuotePrivateCommittenti == -1) return;
    db.execute(
        "UPDATE TabGrdMaturatoQR_Provvi AS T INNER JOIN Centri_di_Costo_Spese AS S ON (T.Cod_Gruppo = "
        "S.Cod_Gruppo AND T.Cod_Spesa = S.Cod_Spesa) SET T.Tot_Spesa = " +
            VirgolaInPunto(kl::CStr(kl::Variant(g_TotQuotePrivateCommittenti)).trimmed()) +
            " WHERE S.SoloCofinanziamento = 'S'",
        kl::FailOnError);
}

TEST_F(MaturedSharesTest, TheWindowsProtocolChoosesTheVariantAndWritesThePrivateTotalBack) {
    esempioCoefficiente();
    voceApprovata(kAttivita, 41, 1, 99, 0, 0, "Null");
    ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR_Provvi"));
    const auto riga = [&](int gruppo, int spesa, double totale) {
        sql(QStringLiteral("INSERT INTO TabGrdMaturatoQR_Provvi (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, "
                           "Cod_Spesa, Descr_Breve, Tot_Spesa) VALUES (5001, 60, 0, %1, %2, 'V', %3)")
                .arg(gruppo)
                .arg(spesa)
                .arg(totale));
    };
    riga(40, 1, 600);
    riga(40, 2, 400);  // public too: the amount passed is 1,000
    voce(40, 2, "99");
    riga(41, 1, 999);
    const auto privato = [&] {
        return value("SELECT Tot_Spesa FROM TabGrdMaturatoQR_Provvi WHERE Cod_Gruppo = 41").numberValue();
    };
    sql("UPDATE Direttiva SET UtilizzaCoeffIstr = 's' WHERE CodDiret = 60 AND AnnGest = '2009'");
    ricalcolaMaturatoCommittenti(kAttivita);
    EXPECT_EQ(privato(), 0);  // the plain calculation: total 0

    sql("UPDATE Direttiva SET UtilizzaCoeffIstr = 'S' WHERE CodDiret = 60 AND AnnGest = '2009'");
    dialogs.expectMessage(kFotoPost);
    ricalcolaMaturatoCommittenti(kAttivita);
    EXPECT_EQ(privato(), 156.25);

    // A failed calculation leaves the grid as it was.
    sql("UPDATE AziendeCorsi SET CoeffQuotaPri = Null");
    dialogs.expectMessage(erroreMaturate(94, "Uso non valido di Null"));
    ricalcolaMaturatoCommittenti(kAttivita);
    EXPECT_EQ(privato(), 156.25);
}

}  // namespace
