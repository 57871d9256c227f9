#include "startup/DossiersToRedownload585.h"
#include "startup/ReductionRules585.h"

#include "StartupFixture.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "platform/db/Transaction.h"

#include <functional>

namespace {

// Dossiers of the directives under the parameter reduction, one per case;
// each activity is subject to the reduction ("S"), not transmitted, its
// rules label the empty text, with a relationship type, unless the case
// says otherwise.
class ReductionRules585Test : public StartupFixture {
protected:
    struct Corso {
        int id;
        QString pratica;
        int codDiret;
        QString annGest;
        QString tipoRapporto = QStringLiteral("01");
        QString decurtazione = QStringLiteral("S");
        kl::Variant regole = QString();
        bool trasmesso = false;
    };

    void SetUp() override {
        const std::vector<Corso> corsi{
            {101, "1-2006/A", 1, "2006"},                              // no 15.1: marked
            {102, "1-2006/B", 1, "2006"},                              // 15.1 approved
            {103, "1-2006/C", 1, "2006", ""},                          // no relationship type
            {104, "1-2006/D", 1, "2006", "01", "S", kl::Variant()},    // label Null
            {105, "1-2006/E", 1, "2006", "01", "S", QString(), true},  // transmitted
            {106, "1-2006/F", 1, "2006"},                              // two more activities:
            {107, "1-2006/F", 1, "2006", ""},                          //   subject, no relationship type
            {108, "1-2006/F", 1, "2006", "01", "N"},                   //   not subject
            {109, "1-2006/G", 1, "2006"},                              // 15.1 on its other activity
            {110, "1-2006/G", 1, "2006", "01", "N"},
            {201, "2-2005/A", 2, "2005", ""},    // none of 11.2, 12.1, 12.2: marked
            {202, "2-2005/B", 2, "2005"},        // 12.2 only
            {301, "33-2006/A", 33, "2006"},      // no 15.1 (11.2 approved): marked
            {302, "33-2006/B", 33, "2006", ""},  // 15.1, none of the three: marked
            {303, "33-2006/C", 33, "2006", ""},  // 15.1 and 12.1
            {401, "5-2004/A", 5, "2004"},        // never marked automatically
            {501, "1-2007/A", 1, "2007"},        // another year
        };
        for (const Corso& c : corsi) {
            addActivity(c.id, "C")
                .set("NumPratica", c.pratica)
                .set("CodDiret", c.codDiret)
                .set("AnnGest", c.annGest)
                .set("TipoRapporto", c.tipoRapporto)
                .set("DecurtazioneParametro", c.decurtazione)
                .set("RegoleDecurtParam", c.regole)
                .set("RendicontoTrasmesso", c.trasmesso);
        }
        voce(102, 15, 1);
        voce(110, 15, 1);
        voce(202, 12, 2);
        voce(301, 11, 2);
        voce(302, 15, 1);
        voce(303, 15, 1);
        voce(303, 12, 1);
        build();
    }

    void voce(int id, int gruppo, int spesa) { dossier.addApprovedItem(id, gruppo, spesa, 1, 1, 1); }

    // The activities labelled "5.8.5.".
    QStringList marcati() {
        return rows("SELECT IdAttivita FROM Corsi WHERE RegoleDecurtParam = '5.8.5.' ORDER BY IdAttivita");
    }
    QStringList etichette() {
        return rows(
            "SELECT IdAttivita, DecurtazioneParametro, RegoleDecurtParam FROM Corsi WHERE IdAttivita > 100 "
            "ORDER BY IdAttivita");
    }
    static void tutte() {
        ImpostaRegole585_1_2006();
        ImpostaRegole585_33_2006();
        ImpostaRegole585_2_2005();
        ImpostaRegole585_33_2006_Voci11e12();
    }
};

TEST_F(ReductionRules585Test, EachProcedureMarksItsOwnDossiers) {
    struct Caso {
        const char* nome;
        std::function<void()> procedura;
        QStringList marcati;
    };
    const std::vector<Caso> casi{
        // 106 and 107 together: every activity of the dossier subject to
        // the reduction, the one without relationship type included.
        {"1-2006", &ImpostaRegole585_1_2006, {"101", "106", "107"}},
        {"33-2006 by item 15.1", &ImpostaRegole585_33_2006, {"301"}},
        {"2-2005", &ImpostaRegole585_2_2005, {"201"}},
        {"33-2006 by items 11.2, 12.1, 12.2", &ImpostaRegole585_33_2006_Voci11e12, {"302"}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        kl::Transaction prova(*g_dbKL5500);
        caso.procedura();
        EXPECT_EQ(marcati(), caso.marcati);
        prova.rollback();
    }
    EXPECT_TRUE(marcati().isEmpty());
}

TEST_F(ReductionRules585Test, TheListHoldsTheDossiersLeftAfterTheMarkingAndTheMarkingIsIdempotent) {
    EXPECT_EQ(ElencoPraticheDaAggiornare585(),
              "\r\n1 - 2006 - 1-2006/A\r\n1 - 2006 - 1-2006/B\r\n1 - 2006 - 1-2006/C\r\n1 - 2006 - 1-2006/D"
              "\r\n1 - 2006 - 1-2006/F\r\n1 - 2006 - 1-2006/G\r\n1 - 2007 - 1-2007/A\r\n2 - 2005 - 2-2005/A"
              "\r\n2 - 2005 - 2-2005/B\r\n5 - 2004 - 5-2004/A\r\n33 - 2006 - 33-2006/A\r\n33 - 2006 - 33-2006/B"
              "\r\n33 - 2006 - 33-2006/C");
    tutte();
    EXPECT_EQ(marcati(), (QStringList{"101", "106", "107", "201", "301", "302"}));
    const QStringList dopo = etichette();
    EXPECT_TRUE(dopo.contains("108|N|")) << "an activity not subject to the reduction keeps its label";
    EXPECT_EQ(ElencoPraticheDaAggiornare585(),
              "\r\n1 - 2006 - 1-2006/B\r\n1 - 2006 - 1-2006/C\r\n1 - 2006 - 1-2006/D\r\n1 - 2006 - 1-2006/G"
              "\r\n1 - 2007 - 1-2007/A\r\n2 - 2005 - 2-2005/B\r\n5 - 2004 - 5-2004/A\r\n33 - 2006 - 33-2006/C");
    tutte();
    EXPECT_EQ(etichette(), dopo);

    // Once every dossier is marked or transmitted the list is empty.
    sql("UPDATE Corsi SET RegoleDecurtParam = '5.8.5.' WHERE DecurtazioneParametro = 'S' AND IdAttivita <> 102");
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 102");
    EXPECT_EQ(ElencoPraticheDaAggiornare585(), "");
}

TEST_F(ReductionRules585Test, TheApprovedItemQuestionCoversEveryActivityOfTheDossier) {
    EXPECT_TRUE(MancaVoceApprovataPratica("1-2006/A", 15, 1));
    EXPECT_FALSE(MancaVoceApprovataPratica("1-2006/B", 15, 1));
    EXPECT_FALSE(MancaVoceApprovataPratica("1-2006/G", 15, 1));
    EXPECT_TRUE(MancaVoceApprovataPratica("1-2006/G", 15, 2));
    EXPECT_TRUE(MancaVoceApprovataPratica("l'altra", 15, 1));
}

// One statement per dossier: a failure keeps the dossiers marked before it.
TEST_F(ReductionRules585Test, AFailedMarkingKeepsTheDossiersMarkedBeforeIt) {
    kl::db::StatementFailure guasto("UPDATE Corsi SET RegoleDecurtParam", 1, 3035,
                                    kl::db::StatementFailure::Level::Program);
    EXPECT_EQ(errorNumberOf([] { ImpostaRegole585_1_2006(); }), 3035);
    EXPECT_TRUE(guasto.fired());
    EXPECT_EQ(marcati(), (QStringList{"101"}));
}

}  // namespace
