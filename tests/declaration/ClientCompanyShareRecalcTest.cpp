#include "../calc/ClientCompanySharesFixture.h"

#include "calc/ClientCompanyShareState.h"
#include "calc/ClientCompanyShares.h"
#include "calc/MaturatoGridTable.h"
#include "core/Globals.h"
#include "declaration/ClientCompanyShareRecalc.h"
#include "platform/ui/RunMode.h"

#include <cmath>

namespace {

const QString kPeriodo = QStringLiteral("QuotePubblichePrivatePeriodo");

// The share module's worked example on the declaration of period 1 of
// 2009: companies X and Y; the maturato of two public items (40.1, 40.2)
// and of two co-financing-only ones (41.1, 41.2).
class ClientCompanyShareRecalcTest : public ClientCompanySharesFixture {
protected:
    void SetUp() override {
        ClientCompanySharesFixture::SetUp();
        kl::setRawCommandLine(QString());
        g_IdAttivita = kAttivita;
        g_AnnoSolare = QStringLiteral("2009");
        g_QuadrimestreNum = 1;
        voceApprovata(kAttivita, 40, 1, 4, 0, 10000, "Null");
        voceApprovata(kAttivita, 40, 2, 4, 0, 0, "Null");
        voceApprovata(kAttivita, 41, 1, 99, 0, 500, "Null");
        voceApprovata(kAttivita, 41, 2, 99, 0, 500, "Null");
        azienda(kAttivita, 18, "X",
                {"NumAllievi=4", "ContribPubblico=3000", "ContribPrivato=3000", "PercMinPrivato=50"});
        azienda(kAttivita, 18, "Y",
                {"NumAllievi=6", "ContribPubblico=4200", "ContribPrivato=1800", "PercMinPrivato=30"});
        dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, "2009", 1, "X", "3", "11", "12");
        dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, "2009", 1, "Y", "5", "13", "14");
        ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR_Provvi"));
        maturato(40, 1, "5000.25");
        maturato(40, 2, "3000");
        maturato(41, 1, "7");
        maturato(41, 2, "8");
    }
    void TearDown() override { kl::setRawCommandLine(QString()); }

    void maturato(int gruppo, int spesa, const char* totale) {
        sql(QStringLiteral("INSERT INTO TabGrdMaturatoQR_Provvi (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, "
                           "Cod_Spesa, Descr_Breve, Tot_Spesa) VALUES (%1, 1, 2009, %2, %3, 'V', %4)")
                .arg(kAttivita)
                .arg(gruppo)
                .arg(spesa)
                .arg(QLatin1String(totale)));
    }
    QStringList maturati() {
        return rows(
            "SELECT Cod_Gruppo & '.' & Cod_Spesa, Tot_Spesa FROM TabGrdMaturatoQR_Provvi ORDER BY Cod_Gruppo, "
            "Cod_Spesa");
    }
    QStringList aziende() {
        return rows(
            "SELECT AzIpAddress, ContribPubblico, ContribPrivato, CostoTotale FROM "
            "AziendeCorsiDichiarazioni_Provvi ORDER BY AzIpAddress");
    }
    // What the module gives when called directly on the public total.
    QStringList attese(double totale, bool coefficiente) {
        g_Provenienza = "RIDETERMINATO99";
        coefficiente ? AggTabQuoteMaturate99Coeff(kAttivita, kPeriodo, "A", totale)
                     : AggTabQuoteMaturate99(kAttivita, kPeriodo, "A", totale);
        return quote(kPeriodo);
    }
};

// T sums the public ("N") items only; both co-financing-only items receive
// the whole private total, decimals written with a point; the companies'
// rows take their shares.
TEST_F(ClientCompanyShareRecalcTest, TheSharesOfThePublicTotalReachTheMaturatoAndTheCompanies) {
    const QStringList direttamente = attese(8000.25, false);
    ASSERT_EQ(direttamente.size(), 2);
    const double privato = g_TotQuotePrivateCommittenti;
    ASSERT_NE(std::floor(privato), privato) << "the example must give decimals";
    sql("DELETE * FROM QuotePubblichePrivatePeriodo");
    g_Provenienza.clear();

    EXPECT_TRUE(RicalcolaQuoteCommittentiPeriodo());
    EXPECT_EQ(g_Provenienza, "RIDETERMINATO99");
    EXPECT_EQ(quote(kPeriodo), direttamente);
    EXPECT_EQ(g_TotQuotePrivateCommittenti, privato);
    // Read back as numbers: a comma in the statement would not have given
    // the private total with its decimals.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM TabGrdMaturatoQR_Provvi WHERE Cod_Gruppo = 41 AND "
                                    "Abs(Tot_Spesa - (%1)) < 0.000001")
                         .arg(cifra(privato))),
              2);
    EXPECT_EQ(maturati().mid(0, 2), (QStringList{"40.1|5000,25", "40.2|3000"}));
    EXPECT_EQ(number("SELECT Count(*) FROM AziendeCorsiDichiarazioni_Provvi AS A INNER JOIN "
                     "QuotePubblichePrivatePeriodo AS Q ON (A.AzIpAddress = Q.AzIpAddress) AND (A.AzCodice = "
                     "Q.AzCodice) AND (A.AzCompSubCodice = Q.AzCompSubCodice) WHERE A.ContribPubblico = "
                     "Q.QuotaPubblicaMaturata AND A.ContribPrivato = Q.QuotaCofinanziamentoMaturata AND "
                     "Abs(A.CostoTotale - Q.QuotaPubblicaMaturata - Q.QuotaCofinanziamentoMaturata) < 0.000001"),
              2);
}

TEST_F(ClientCompanyShareRecalcTest, TheCoefficientVariantIsChosenByTheDirective) {
    sql("UPDATE Direttiva SET UtilizzaCoeffIstr = 'S'");
    sql("UPDATE AziendeCorsi SET CoeffQuotaPri = IIf(AzIpAddress = 'X', 1, 0.5)");
    const QStringList direttamente = attese(8000.25, true);
    sql("DELETE * FROM QuotePubblichePrivatePeriodo");
    RicalcolaQuoteCommittentiPeriodo();
    EXPECT_EQ(quote(kPeriodo), direttamente);
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM TabGrdMaturatoQR_Provvi WHERE Cod_Gruppo = 41 AND "
                                    "Abs(Tot_Spesa - (%1)) < 0.000001")
                         .arg(cifra(g_TotQuotePrivateCommittenti))),
              2);
}

// A voucher course, or a calculation that fails, leaves the maturato and
// the companies' rows as they were.
TEST_F(ClientCompanyShareRecalcTest, AVoucherCourseOrAFailedCalculationWritesNothing) {
    const QStringList maturatoPrima = maturati();
    const QStringList aziendePrima = aziende();
    sql(QStringLiteral("UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = %1").arg(kAttivita));
    EXPECT_TRUE(RicalcolaQuoteCommittentiPeriodo()) << "nothing to share: not a failure";
    EXPECT_TRUE(g_Provenienza.isEmpty());
    EXPECT_EQ(maturati(), maturatoPrima);
    EXPECT_EQ(aziende(), aziendePrima);

    sql(QStringLiteral("UPDATE Corsi SET CodPercorso = 1 WHERE IdAttivita = %1").arg(kAttivita));
    sql("UPDATE AziendeCorsi SET NumAllievi = 40000 WHERE AzIpAddress = 'X'");
    dialogs.expectMessage(erroreMaturate(6, "Overflow"));
    EXPECT_FALSE(RicalcolaQuoteCommittentiPeriodo());
    dialogs.verify();
    EXPECT_EQ(g_TotQuotePrivateCommittenti, -1);
    EXPECT_EQ(maturati(), maturatoPrima);
    EXPECT_EQ(aziende(), aziendePrima);
}

}  // namespace
