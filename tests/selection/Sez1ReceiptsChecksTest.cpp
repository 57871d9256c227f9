#include "Sez1Fixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "core/ReceiptsConnection.h"
#include "selection/Sez1ReceiptsChecks.h"

namespace {

using namespace kl::test::fixture;

// The receipts database of the fixture: a flat-rate CIF share on course
// 1001, every activity of POR type 1 and not certified 633.
class Sez1ReceiptsChecksTest : public Sez1Fixture {
protected:
    // The check on a fresh shared connection each time, as the program runs it.
    bool assenzaQuote() { return VerificaAssenzaQuoteCIFForfait(kNumPratica); }
    void ricevute(const QString& s) {
        ApriConnessioneVX7310Condivisa();
        sqlReceipts(s);
    }
    static void ApriConnessioneVX7310Condivisa();
};

void Sez1ReceiptsChecksTest::ApriConnessioneVX7310Condivisa() {
    if (!g_cnVX7310) ApriConnessioneVX7310(QStringLiteral("Multiutenza"));
}

TEST_F(Sez1ReceiptsChecksTest, FlatRateCifSharesThatWait) {
    buildSez1();
    // POR type 1: nothing waits.
    EXPECT_TRUE(assenzaQuote());
    EXPECT_EQ(g_cnVX7310, nullptr);
    ricevute("UPDATE Corsi SET TipoPOR = 4");
    EXPECT_FALSE(assenzaQuote());
    // Another dossier's share does not count.
    EXPECT_TRUE(VerificaAssenzaQuoteCIFForfait("2009/9999"));
    struct Caso {
        const char* nome;
        const char* cambia;
        const char* ripristina;
    };
    const Caso casi[] = {
        {"printed in a consuntivo", "UPDATE GiustifCorsi SET ConsuntivoStampato = 'S'",
         "UPDATE GiustifCorsi SET ConsuntivoStampato = Null"},
        {"certified 633", "UPDATE Corsi SET Certificato633 = 'S'", "UPDATE Corsi SET Certificato633 = Null"},
        {"another CIF year", "UPDATE GiustifCorsi SET AnnualitaCIF = '2009' WHERE ProgrGiustificativo = '000000'",
         "UPDATE GiustifCorsi SET AnnualitaCIF = '0000' WHERE ProgrGiustificativo = '000000'"},
        {"another POR type", "UPDATE Corsi SET TipoPOR = 3", "UPDATE Corsi SET TipoPOR = 4"},
    };
    for (const Caso& c : casi) {
        ricevute(QString::fromLatin1(c.cambia));
        EXPECT_TRUE(assenzaQuote()) << c.nome;
        ricevute(QString::fromLatin1(c.ripristina));
        // Null flags count as not set.
        EXPECT_FALSE(assenzaQuote()) << c.nome;
    }
}

TEST_F(Sez1ReceiptsChecksTest, Certification633OfTheCertifiedActivities) {
    buildSez1();
    // No certified activity: false, and the receipts database is not opened
    // (an unreachable file would be an error).
    const QString percorso = g_PathMdbVX7310;
    g_PathMdbVX7310 = percorso + ".assente";
    EXPECT_FALSE(VerificaAssenzaCertificato633());
    g_PathMdbVX7310 = percorso;
    // A certified activity of a type not reported does not count.
    sql("UPDATE Corsi SET TipoAttivita = 'P', Certificato = 'S' WHERE IdAttivita = 1002");
    EXPECT_FALSE(VerificaAssenzaCertificato633());
    sql("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita IN (1001, 1003)");
    EXPECT_TRUE(VerificaAssenzaCertificato633());
    EXPECT_EQ(g_cnVX7310, nullptr);
    ricevute("UPDATE Corsi SET Certificato633 = Null WHERE IdAttivita = 1001");
    EXPECT_TRUE(VerificaAssenzaCertificato633());
    ricevute("UPDATE Corsi SET Certificato633 = 'S' WHERE IdAttivita = 1003");
    EXPECT_FALSE(VerificaAssenzaCertificato633());
    // The first certified 633 ends the reading: a later activity missing
    // from the receipts database is not read.
    ricevute("UPDATE Corsi SET Certificato633 = 'S' WHERE IdAttivita = 1001");
    ricevute("DELETE * FROM Corsi WHERE IdAttivita = 1003");
    EXPECT_FALSE(VerificaAssenzaCertificato633());
    // Missing while none before it is certified 633: an error.
    ricevute("UPDATE Corsi SET Certificato633 = 'N' WHERE IdAttivita = 1001");
    EXPECT_THROW(VerificaAssenzaCertificato633(), kl::AppError);
    EXPECT_EQ(g_cnVX7310, nullptr);
}

}  // namespace
