#include "Sez1Fixture.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "selection/Sez1SelectorList.h"
#include "support/StructureStopMessage.h"

namespace {

using namespace kl::test::fixture;
using namespace sez1_selcorso;

class Sez1SelectorListTest : public Sez1Fixture {
protected:
    QStringList elenco() {
        QStringList righe;
        for (const RigaElenco& r : CaricaElencoCorsiSez1()) righe << QString::number(r.IdAttivita) + ": " + r.testo;
        return righe;
    }
};

TEST_F(Sez1SelectorListTest, TheListByMode) {
    addActivity(1004, "C").set("NumDetermina", "altra");
    buildSez1();
    const QStringList tutte = {"1001: 1 - 2009 - 0 - C - " + kDenCorso,
                               "1002: 1 - 2009 - 1 - C - " + kDenCorsoAccorpato,
                               "1003: 2 - 2009 - 0 - I - " + kDenIntervento};
    // Another act is another working context.
    EXPECT_EQ(elenco(), tutte);
    g_ModoSezione = "RICONOSCIUTO";
    EXPECT_TRUE(elenco().isEmpty());
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1003");
    EXPECT_EQ(elenco(), QStringList({tutte[2]}));
}

TEST_F(Sez1SelectorListTest, StateLineOfTheChosenActivity) {
    buildSez1();
    struct Caso {
        const char* modo;
        const char* rendicontato;
        const char* certificato;
        QString testo;
        int rosso, verde, blu;
    };
    const Caso casi[] = {
        {"CONSUNTIVO", "S", "", "ATTIVITA' FORMATIVA RENDICONTATA", 0, 128, 0},
        {"CONSUNTIVO", "N", "", "ATTIVITA' FORMATIVA SOPPRESSA O NON RENDICONTABILE", 255, 128, 0},
        {"CONSUNTIVO", "", "S", "CONSUNTIVO NON ANCORA COMPILATO PER L'ATTIVITA' FORMATIVA", 255, 0, 0},
        {"RICONOSCIUTO", "S", "S", "ATTIVITA' FORMATIVA CERTIFICATA", 0, 128, 0},
        {"RICONOSCIUTO", "S", "", "ATTIVITA' FORMATIVA NON ANCORA CERTIFICATA", 255, 0, 0},
    };
    for (const Caso& c : casi) {
        g_ModoSezione = c.modo;
        sql(QStringLiteral("UPDATE Corsi SET Rendicontato = '%1', Certificato = '%2' WHERE IdAttivita = 1001")
                .arg(c.rendicontato, c.certificato));
        const StatoCorsoSez1 s = MostraStatoCorsoSez1(kCorso);
        EXPECT_EQ(s.rendicontato, c.testo);
        EXPECT_EQ(QList<int>({s.rosso, s.verde, s.blu}), QList<int>({c.rosso, c.verde, c.blu}))
            << c.testo.toStdString();
    }
    EXPECT_EQ(g_IdAttivita, kCorso);
    EXPECT_EQ(g_IdCorsoPadre, -1);
    EXPECT_FALSE(MostraStatoCorsoSez1(kCorso).corsoPadre);
    // The intervention shows its reference course; a course without a seat
    // shows component -1 and an empty address.
    EXPECT_TRUE(MostraStatoCorsoSez1(kIntervento).corsoPadre);
    EXPECT_EQ(g_IdCorsoPadre, kCorso);
    sql("UPDATE Corsi SET Componente = Null WHERE IdAttivita = 1002");
    const StatoCorsoSez1 senza = MostraStatoCorsoSez1(kCorsoAccorpato);
    EXPECT_EQ(senza.componente, "-1");
    EXPECT_EQ(senza.indirizzo, "");
}

TEST_F(Sez1SelectorListTest, EverythingHandledCountsTheWholeDossier) {
    addActivity(4002, "M");
    buildSez1();
    EXPECT_FALSE(Tutti_Gestiti());
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita <> 4002");
    EXPECT_FALSE(Tutti_Gestiti());  // the macro-course counts too
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 4002");
    EXPECT_TRUE(Tutti_Gestiti());
    g_ModoSezione = "RICONOSCIUTO";
    EXPECT_FALSE(Tutti_Gestiti());
    sql("UPDATE Corsi SET Certificato = 'S'");
    EXPECT_TRUE(Tutti_Gestiti());
    // The listed activities at riconosciuto against those not macro-courses.
    EXPECT_EQ(ContaAttivitaNonMacrocorsi(), 3);
    sql("DELETE * FROM Corsi");
    EXPECT_FALSE(Tutti_Gestiti());
}

// Projects 2001 (course 2002 handled), 2011 (course 2012 not handled) and
// 2021 (no course), each with section-1 data.
class Sez1ClosingResetTest : public Sez1SelectorListTest {
protected:
    void SetUp() override {
        for (int p : {2001, 2011, 2021}) addProject(p);
        addProjectCourse(2002, 2001);
        addProjectCourse(2012, 2011);
        buildSez1();
        projectStructure();
        for (int p : {2001, 2011, 2021}) {
            sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S', RendOre = 10, RiconOre = 9, "
                               "FineCorso = False WHERE IdAttivita = %1")
                    .arg(p));
            for (const char* t : {"Consuntivi", "Riconosciuti"})
                sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                                   "Totale_Spesa, Totale_Spesa_Euro) VALUES (%2, 11, 1, %2, 1, 1)")
                        .arg(QLatin1String(t))
                        .arg(p));
            sql(QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES "
                               "(%1, 11, 1, 1)")
                    .arg(p));
        }
        sql("UPDATE Corsi SET FineCorso = True WHERE IdAttivita = 2021");
        sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S' WHERE IdAttivita = 2002");
    }
    QString progetto(int p) {
        return rows(QStringLiteral("SELECT Rendicontato, RendOre, Certificato, RiconOre, IIf(DataFine Is Null, "
                                   "'senza fine', 'fine') FROM Corsi WHERE IdAttivita = %1")
                        .arg(p))
                   .value(0) +
               QStringLiteral(" / %1 %2 %3")
                   .arg(number(QStringLiteral("SELECT Count(*) FROM Consuntivi WHERE IdAttivita = %1").arg(p)))
                   .arg(number(QStringLiteral("SELECT Count(*) FROM TblMaturati WHERE IdAttivita = %1").arg(p)))
                   .arg(number(QStringLiteral("SELECT Count(*) FROM Riconosciuti WHERE IdAttivita = %1").arg(p)));
    }
};

TEST_F(Sez1ClosingResetTest, ConsuntivoResetsProjectsWithoutAHandledCourse) {
    AzzeraProgettiNonGestiti();
    EXPECT_EQ(progetto(2001), "S|10|S|9|fine / 1 1 1");
    EXPECT_EQ(progetto(2011), "|<null>|S|9|senza fine / 0 0 0");
    // A finished project keeps its end date.
    EXPECT_EQ(progetto(2021), "|<null>|S|9|fine / 0 0 0");
}

TEST_F(Sez1ClosingResetTest, RiconosciutoTouchesOnlyTheRecognisedData) {
    g_ModoSezione = "RICONOSCIUTO";
    AzzeraProgettiNonGestiti();
    EXPECT_EQ(progetto(2001), "S|10|S|9|fine / 1 1 1");
    EXPECT_EQ(progetto(2011), "S|10||<null>|fine / 1 1 0");
    EXPECT_EQ(progetto(2021), "S|10||<null>|fine / 1 1 0");
}

TEST_F(Sez1ClosingResetTest, EachProjectInOneTransactionAndOtherStructures) {
    const QString before = picture();
    {
        // The second project's last delete fails: the first project's reset
        // stays, the second is as it was.
        kl::db::StatementFailure failure(QStringLiteral("DELETE * FROM Riconosciuti"), 1, 3035,
                                         kl::db::StatementFailure::Level::Program);
        EXPECT_THROW(AzzeraProgettiNonGestiti(), kl::AppError);
    }
    EXPECT_EQ(progetto(2011), "|<null>|S|9|senza fine / 0 0 0");
    EXPECT_EQ(progetto(2021), "S|10|S|9|fine / 1 1 1");
    g_StrutturaProgetto = "N";
    const QString afterFailure = picture();
    AzzeraProgettiNonGestiti();
    EXPECT_EQ(picture(), afterFailure);
    g_StrutturaProgetto = "";
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(AzzeraProgettiNonGestiti(), kl::ProgramEnded);
    EXPECT_NE(before, afterFailure);
}

}  // namespace
