// The repairs of the links between courses, macro-courses and merged
// courses that the start-up runs, on the fixture dossier's own rows.

#include "maintenance/MacroCourseRepairs.h"

#include "StartupFixture.h"

namespace {

using kl::test::fixture::kCorso;
using kl::test::fixture::kCorsoAccorpato;

const QString kAnomalie39 =
    "ATTENZIONE: sono state individuate alcune anomalie relative alla compilazione del rendiconto delle pratiche "
    "sulla direttiva 39-2004\r\n";
const QString kCoda39 =
    "\r\nE' necessario contattare l'assistenza tecnica citando questo messaggio e fornire copia della base dati "
    "oppure effettuare la correzione automatica proposta successivamente.";

class MacroCourseRepairsTest : public StartupFixture {
protected:
    QString corso(int id) {
        return rows(QString("SELECT ProgrAttivita, ProgrAccorp, IdCorsoPrincipale, Rendicontato FROM Corsi WHERE "
                            "IdAttivita = %1")
                        .arg(id))
            .value(0);
    }
};

TEST_F(MacroCourseRepairsTest, NotReportedMarksFalseMergedCoursesAndTheDirective39Lists) {
    // Three macro-courses marked "not reported" and their courses: one
    // course of the first is reported, none of the second, the third's
    // final report is transmitted.
    for (int m : {6001, 6002, 6003}) addActivity(m, "M").set("Rendicontato", "N");
    addActivity(6011, "C").set("IdMacrocorso", 6001).set("Rendicontato", "S");
    addActivity(6012, "C").set("IdMacrocorso", 6001).set("Rendicontato", "N");
    addActivity(6021, "C").set("IdMacrocorso", 6002).set("Rendicontato", "N");
    addActivity(6022, "C").set("IdMacrocorso", 6002).set("Rendicontato", "");
    addActivity(6031, "C").set("IdMacrocorso", 6003).set("Rendicontato", "S");
    // A course merged into a principal course that does not exist, with an
    // approved item.
    addActivity(7001, "C").set("ProgrAttivita", 5).set("ProgrAccorp", 1).set("IdCorsoPrincipale", 7999);
    dossier.addApprovedItem(7001, 2, 1, 60.00, 10, 600.00);
    build();
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 6003");

    CorreggiRendicontatoMacrocorsi();
    EXPECT_EQ(corso(6001).section('|', 3), "") << "one course reported: the mark goes";
    EXPECT_EQ(corso(6002).section('|', 3), "N");
    EXPECT_EQ(corso(6003).section('|', 3), "N") << "its final report is transmitted";

    const QString principaleAccorpato = corso(kCorsoAccorpato);
    CorreggiFalsiAccorpati();
    EXPECT_EQ(corso(7001), "5-1|0|7001|");
    EXPECT_EQ(rows("SELECT IdCorsoPrincipale FROM Corsi_Spese_Approvate WHERE IdAttivita = 7001"), QStringList{"7001"});
    EXPECT_EQ(corso(kCorsoAccorpato), principaleAccorpato) << "its principal course exists";
    EXPECT_EQ(corso(kCorso).section('|', 1, 2), QString("0|%1").arg(kCorso));
    EXPECT_TRUE(dialogs.shown().empty());

    // Directive 39-2004, final report not transmitted: a suppressed
    // macro-course (list 1) and a course with consuntivo rows whose
    // macro-course has none (list 2); only the first list is told.
    EXPECT_FALSE(VerificaMacrocorsiDirettiva39());
    sql("UPDATE Corsi SET CodDiret = 39, AnnGest = '2004' WHERE IdAttivita IN (6001, 6002, 6011, 6021)");
    sql("UPDATE Corsi SET CausaleSoppressione = 13 WHERE IdAttivita = 6002");
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (6011, 2, 1, 10)");
    dialogs
        .expectMessage(kAnomalie39 +
                       "Le pratiche sotto elencate contengono Macrocorsi che sono stati dichiarati erroneamente "
                       "'non-rendicontati'.\r\n2009/1234" +
                       kCoda39)
        .withTitle("KL5500 - Direttiva 39-2004 Controlli sulla corretta compilazione (Parte1).")
        .withIcon(kl::Icon::Information);
    EXPECT_TRUE(VerificaMacrocorsiDirettiva39());
    dialogs.verify();
    sql("UPDATE Corsi SET CausaleSoppressione = Null WHERE IdAttivita = 6002");
    dialogs
        .expectMessage(kAnomalie39 +
                       "Le seguenti pratiche contengono almeno un Macrocorso per i quale non sono stati creati in "
                       "automatico i dati di Consuntivo.\r\n2009/1234" +
                       kCoda39)
        .withTitle("KL5500 - Direttiva 39-2004 Controlli sulla corretta compilazione (Parte2).");
    EXPECT_TRUE(VerificaMacrocorsiDirettiva39());
    dialogs.verify();
    // A transmitted dossier is not listed.
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE CodDiret = 39");
    EXPECT_FALSE(VerificaMacrocorsiDirettiva39());
}

}  // namespace
