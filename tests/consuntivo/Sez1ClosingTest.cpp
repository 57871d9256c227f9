#include "../core/DossierFixture.h"

#include "consuntivo/Sez1Closing.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "support/fixtures/DatabaseListing.h"

namespace {

using kl::Variant;

TEST(Sez1ClosingStateTest, SelectorLineByReportingAndCertificationState) {
    const struct {
        Variant valore;
        bool certificazione;
        const char* testo;
        int rosso, verde;
    } cases[] = {
        {Variant(QString()), false, "CONSUNTIVO NON ANCORA COMPILATO PER L'ATTIVITA' FORMATIVA", 255, 0},
        {Variant(QStringLiteral("N")), false, "ATTIVITA' FORMATIVA SOPPRESSA O NON RENDICONTABILE", 255, 128},
        {Variant(QStringLiteral("S")), false, "ATTIVITA' FORMATIVA RENDICONTATA", 0, 128},
        {Variant(QStringLiteral("s")), false, "SITUAZIONE DI RENDICONTO NON RILEVABILE", 255, 128},
        {Variant(QStringLiteral("X")), false, "SITUAZIONE DI RENDICONTO NON RILEVABILE", 255, 128},
        {Variant::null(), false, "SITUAZIONE DI RENDICONTO NON RILEVABILE", 255, 128},
        {Variant(QString()), true, "ATTIVITA' FORMATIVA NON ANCORA CERTIFICATA", 255, 0},
        {Variant(QStringLiteral("S")), true, "ATTIVITA' FORMATIVA CERTIFICATA", 0, 128},
        {Variant(QStringLiteral("N")), true, "SITUAZIONE DI CERTIFICAZIONE NON RILEVABILE", 255, 128},
        {Variant::null(), true, "SITUAZIONE DI CERTIFICAZIONE NON RILEVABILE", 255, 128},
    };
    for (const auto& c : cases) {
        const StatoChiusuraSez1 s =
            c.certificazione ? StatoCertificazioneChiusura(c.valore) : StatoRendicontoChiusura(c.valore);
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(s.testo, QString::fromUtf8(c.testo));
        EXPECT_EQ(s.rosso, c.rosso);
        EXPECT_EQ(s.verde, c.verde);
        EXPECT_EQ(s.blu, 0);
    }
}

class Sez1ClosingTest : public DossierFixture {
protected:
    void fill() {
        for (int id : {1001, 1002}) {
            sql(QStringLiteral(
                    "INSERT INTO Consuntivi_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (%1, 1, 1)")
                    .arg(id));
            sql(QStringLiteral(
                    "INSERT INTO Riconosciuti_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (%1, 1, 1)")
                    .arg(id));
            sql(QStringLiteral("INSERT INTO TblMaturatiParziali (IdAttivita, Cod_Gruppo, Cod_Spesa, Tot_Spesa) VALUES "
                               "(%1, 1, 1, 5)")
                    .arg(id));
            sql(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                               "Cod_Spesa) VALUES (%1, 0, 60, 1, 1)")
                    .arg(id));
        }
    }
    QString counts() {
        QStringList out;
        for (const char* t :
             {"Consuntivi_Provvi", "Riconosciuti_Provvi", "TblMaturatiParziali", "Val_Att_e_Ore_Provvi"})
            out << kl::test::rowLines(*g_dbKL5500, QStringLiteral("SELECT Count(*) FROM %1").arg(QLatin1String(t)))
                       .join('/');
        return out.join(',');
    }
};

TEST_F(Sez1ClosingTest, EachModeEmptiesItsOwnWorkCopyAndThePartialMaturato) {
    build();
    fill();
    SvuotaTabelleLavoroSez1(false);
    EXPECT_EQ(counts(), "0,2,0,2") << "consuntivo: the recognised and rideterminato copies keep their rows";
    for (const char* t : {"Riconosciuti_Provvi", "Val_Att_e_Ore_Provvi"})
        sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    fill();
    SvuotaTabelleLavoroSez1(true);
    EXPECT_EQ(counts(), "2,0,0,2") << "riconosciuto: the consuntivo and rideterminato copies keep their rows";
}

TEST_F(Sez1ClosingTest, AFailingDeletionEmptiesNothing) {
    build();
    fill();
    sql("DROP TABLE TblMaturatiParziali");
    EXPECT_ANY_THROW(SvuotaTabelleLavoroSez1(false));
    EXPECT_EQ(kl::test::rowLines(*g_dbKL5500, "SELECT Count(*) FROM Consuntivi_Provvi"), QStringList{"2"});
}

}  // namespace
