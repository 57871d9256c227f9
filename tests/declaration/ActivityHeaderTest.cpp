#include "DeclarationFixture.h"

#include "declaration/ActivityHeader.h"
#include "platform/base/EndProgram.h"
#include "support/ProgramEndReset.h"
#include "support/StructureStopMessage.h"

using namespace kl::test;
using dichiarazione::LeggiIntestazioneAttivita;

namespace {

class ActivityHeaderTest : public DeclarationFixture {};

// The six kinds, and a kind the window does not know kept as it was.
TEST_F(ActivityHeaderTest, TheKindOfEachActivity) {
    addActivity(1010, "P").set("ProgrAttivita", 5);
    addActivity(1011, "C").set("ProgrAttivita", 5).set("ProgrAccorp", 1).set("IdCorsoPrincipale", 1010);
    addActivity(1012, "C").set("ProgrAttivita", 6);
    addActivity(1013, "X").set("ProgrAttivita", 7);
    build();
    struct Case {
        int id;
        bool l2;
        QString struttura;
        QString anno;
        int diret;
        QString kind;
    };
    const Case cases[] = {
        {1010, true, "N", "2009", 60, "PROGETTOtipo82"},
        {1011, true, "N", "2009", 60, "MODULOtipo82"},
        {fixture::kIntervento, false, "N", "2009", 60, "INTERVENTO HANDICAP"},
        {fixture::kCorso, false, "N", "2009", 60, "CORSO PRINCIPALE"},
        {fixture::kCorsoAccorpato, false, "S", "2009", 60, "CORSO DI PROGETTO"},
        {fixture::kCorsoAccorpato, false, "N", "2009", 60, "CORSO ACCORPATO"},
        // Directive 33 of 2007 counts a merged course as principal.
        {fixture::kCorsoAccorpato, false, "N", "2007", 33, "CORSO PRINCIPALE"},
        {1013, false, "N", "2009", 60, "PROGETTO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        sql(c.l2 ? "UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'"
                 : "UPDATE Direttiva SET StrutturaDirettiva = 'L1', TipoCreaOperazione = ''");
        g_StrutturaProgetto = c.struttura;
        g_AnnGest = c.anno;
        g_CodDiret = static_cast<quint8>(c.diret);
        EXPECT_EQ(LeggiIntestazioneAttivita(c.id, "PROGETTO").tipologia, c.kind);
    }
}

TEST_F(ActivityHeaderTest, AStructureItDoesNotKnowEndsTheProgram) {
    addActivity(1013, "C").set("ProgrAttivita", 7);
    build();
    g_StrutturaProgetto = "X";
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(LeggiIntestazioneAttivita(fixture::kCorsoAccorpato, ""), kl::ProgramEnded);
    dialogs.verify();

    kl::test::forgetProgramEnd();
    directiveL2();
    dialogs
        .expectMessage(
            "L'attività selezionata (1013 ) presenta una struttura non prevista. Contattare "
            "l'assistenza riportando questo messaggio.")
        .withTitle("Struttura dati non gestita.")
        .withIcon(kl::Icon::Information);
    EXPECT_THROW(LeggiIntestazioneAttivita(1013, ""), kl::ProgramEnded);
}

TEST_F(ActivityHeaderTest, AnInterventionShowsItsParentCourse) {
    build();
    sql("UPDATE Corsi SET StatoIter = '2', TotIter = '3', DurataAnnOre = 800, OreStageIter = '120' "
        "WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET StatoIter = '9', TotIter = '9', DurataAnnOre = 60 WHERE IdAttivita = 1003");
    const auto i = LeggiIntestazioneAttivita(fixture::kIntervento, "");
    EXPECT_EQ(i.lblAttivita, "Num. Interv.");
    EXPECT_EQ(i.ProgrAttivita, "2");
    EXPECT_EQ(i.StatoIter, "2");
    EXPECT_EQ(i.TotIter, "3");
    EXPECT_EQ(i.DurataAnnOre, "800");
    EXPECT_EQ(i.OreStageIter, "---");
    EXPECT_EQ(i.IdAttivita, "1001");

    const auto c = LeggiIntestazioneAttivita(fixture::kCorso, "");
    EXPECT_EQ(c.lblAttivita, "Num. Corso");
    EXPECT_EQ(c.OreStageIter, "120");
    EXPECT_EQ(c.IdAttivita, "1001");
    EXPECT_EQ(c.AllieviPrevisti, "15");
    EXPECT_EQ(c.CodAsse, "D");
}

}  // namespace
