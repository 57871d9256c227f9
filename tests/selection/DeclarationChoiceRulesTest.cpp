#include "SelectionFixture.h"

#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "selection/ActivityList.h"
#include "selection/DeclarationChoiceRules.h"

using namespace kl::test;

namespace {

const QString kTitolo = QStringLiteral("Selezione Attività Formativa");

const QString M2 = QStringLiteral(
    "La direttiva Mercato del Lavoro - Formazione per adulti disoccupati - 2009 non prevede la gestione di questa "
    "sezione per questa tipologia di attività.");
const QString M3 = QStringLiteral(
    "L'attività selezionata è un Progetto sul quale esistono Edizioni non ancora gestite.\r\nPer poterla selezionare "
    "è necessario completare la compilazione di tutte le sue Edizioni.");
const QString M4 = QStringLiteral(
    "E' stato selezionato un corso accorpato per il quale il corso principale non è stato ancora gestito in "
    "Dichiarazione Costi/Chiusura. \r\nGestire prima il corso principale.");
const QString M5 = QStringLiteral(
    "E' stato selezionato un intervento handicap per il quale il corso di riferimento (quello in cui si realizza "
    "l'integrazione) non è stato ancora gestito in Dichiarazione Costi / Chiusura per il periodo selezionato. "
    "\r\nGestire prima il corso in cui si realizza l'intervento, poi l'intervento stesso.");
const QString M6 = QStringLiteral(
    "E' stato selezionato un intervento handicap per il quale il corso di riferimento (quello in cui si realizza "
    "l'integrazione) non è stato ancora gestito in Dichiarazione Costi / Chiusura per il periodo selezionato . "
    "\r\nGestire prima il corso in cui si realizza l'intervento, poi l'intervento stesso.\r\nAttenzione: il corso "
    "non appartiene a questa pratica bensì alla 2008/0055.");
const QString M7 = QStringLiteral(
    "ATTENZIONE: in riferimento alla nota regionale del 30/03/2006 relativa alle spese di certificazione rendiconti, "
    "il totale approvato/maturato del corso risulta decurtato a seguito della riduzione dei valori dei parametri di "
    "spesa approvati.");
const QString M8 = QStringLiteral(
    "La decurtazione dei parametri è avvenuta con una versione precedente dell'applicativo. E' necessario procedere "
    "ad un nuovo scarico della pratica dal menù principale.");

class ChoiceRulesTest;

// One fixture activity chosen in the list and what the confirmation does.
struct Case {
    const char* name;
    int idAttivita;
    void (*before)(ChoiceRulesTest&);  // rows of the dossier, before the build
    void (*after)(ChoiceRulesTest&);   // changes after the build
    QStringList messages;              // in order
    bool accepted;
    QString projectRows = QString();  // declarationRows of project 1011 afterwards, when given
};

class ChoiceRulesTest : public SelectionFixture, public ::testing::WithParamInterface<Case> {
public:
    using SelectionFixture::addActivity;
    using SelectionFixture::declare;
    using SelectionFixture::declareValue;
    using SelectionFixture::directiveL2;
    using SelectionFixture::period;
    using SelectionFixture::sql;
    using SelectionFixture::structure;

    // A project 1011 with an edition 1012 merged into it (ProgrAccorp 1).
    void project() {
        addActivity(1011, "P").set("ProgrAttivita", 4).set("DenCorso", "Progetto");
        addActivity(1012, "C").set("ProgrAttivita", 4).set("ProgrAccorp", 1).set("IdCorsoPrincipale", 1011);
        dossier.addApprovedItem(1011, 2, 1, 60.00, 100, 6000.00);
        dossier.addApprovedItem(1011, 2, 2, 30.00, 100, 3000.00);
        dossier.addApprovedItem(1011, 17, 1, 0, 0, 1000.00);  // Concorre_Calcolo "N": no value row
    }

    QString lineOf(int idAttivita) {
        for (const auto& voce : ElencoAttivitaDichiarazione())
            if (voce.IdAttivita == idAttivita) return voce.testo;
        ADD_FAILURE() << "activity " << idAttivita << " not listed";
        return QString();
    }
};

void none(ChoiceRulesTest&) {}

const Case kCases[] = {
    {"TypeNotReported", 1070, [](ChoiceRulesTest& t) { t.addActivity(1070, "X"); }, none, {M2}, false},
    {"L2ProjectWithAnEditionLackingValues",
     1011,
     [](ChoiceRulesTest& t) { t.project(); },
     [](ChoiceRulesTest& t) {
         t.directiveL2();
         t.sql("UPDATE Direttiva SET TipoAttRendiconto = 'CIP'");
     },
     {M3},
     false},
    {"L2ProjectWhoseLiveEditionsHaveValues",
     1011,
     [](ChoiceRulesTest& t) {
         t.project();
         t.addActivity(1013, "C").set("ProgrAccorp", 2).set("IdCorsoPrincipale", 1011);
     },
     [](ChoiceRulesTest& t) {
         t.directiveL2();
         t.sql("UPDATE Direttiva SET TipoAttRendiconto = 'CIP'");
         t.declareValue(1012, 2, 1, 10, 20);
         t.sql("UPDATE Corsi SET DataSoppressione = #03/15/2009# WHERE IdAttivita = 1013");
     },
     {},
     true},
    {"L2MergedCourseSkipsThePrincipalCheck",
     fixture::kCorsoAccorpato,
     none,
     [](ChoiceRulesTest& t) { t.directiveL2(); },
     {},
     true},
    {"MergedCourseWithUndeclaredPrincipal", fixture::kCorsoAccorpato, none, none, {M4}, false},
    {"MergedCourseWithDeclaredPrincipal",
     fixture::kCorsoAccorpato,
     none,
     [](ChoiceRulesTest& t) { t.declare(fixture::kCorso); },
     {},
     true},
    {"ProjectPrincipalGetsItsEmptyDeclaration",
     1012,
     [](ChoiceRulesTest& t) { t.project(); },
     [](ChoiceRulesTest& t) { t.structure("S"); },
     {},
     true,
     "1/1/2"},
    {"ProjectPrincipalUnderStructureN", 1012, [](ChoiceRulesTest& t) { t.project(); }, none, {M4}, false, "0/0/0"},
    {"InterventionWithUndeclaredCourse", fixture::kIntervento, none, none, {M5}, false},
    {"InterventionOnACourseOfAnotherDossier",
     fixture::kIntervento,
     [](ChoiceRulesTest& t) { t.addActivity(1080, "C").set("NumPratica", "2008/0055"); },
     [](ChoiceRulesTest& t) {
         t.sql("UPDATE Corsi SET IdCorsoPadre = 1080, NumPraticaPadre = '2008/0055' WHERE IdAttivita = 1003");
     },
     {M6},
     false},
    {"InterventionWithDeclaredCourse",
     fixture::kIntervento,
     none,
     [](ChoiceRulesTest& t) { t.declare(fixture::kCorso); },
     {},
     true},
    {"InterventionPeriodicNeedsTheSameYear",
     fixture::kIntervento,
     none,
     [](ChoiceRulesTest& t) { t.declare(fixture::kCorso, 2008, 1); },
     {M5},
     false},
    {"InterventionClosingAcceptsAnotherYearsClosing",
     fixture::kIntervento,
     none,
     [](ChoiceRulesTest& t) {
         t.period("C");
         t.declare(fixture::kCorso, 2008, 99);
     },
     {},
     true},
    {"ReducedParametersUnderTheCurrentRules",
     fixture::kCorso,
     none,
     [](ChoiceRulesTest& t) {
         t.sql("UPDATE Corsi SET DecurtazioneParametro = 'S', RegoleDecurtParam = '5.8.5.' WHERE IdAttivita = 1001");
     },
     {M7},
     true},
    {"ReducedParametersByAnEarlierVersion",
     fixture::kCorso,
     none,
     [](ChoiceRulesTest& t) { t.sql("UPDATE Corsi SET DecurtazioneParametro = 'S' WHERE IdAttivita = 1001"); },
     {M7, M8},
     true},
    {"InterventionWithoutReferenceCourse",
     fixture::kIntervento,
     none,
     [](ChoiceRulesTest& t) { t.sql("UPDATE Corsi SET IdCorsoPadre = Null WHERE IdAttivita = 1003"); },
     {"L'attività \"2 - 2009 - 0 - I - Sostegno allievi disabili - Operatore della ristorazione\" non indica il corso "
      "in cui si realizza l'integrazione: non è possibile gestirla. Scaricare di nuovo la pratica."},
     false},
    {"MergedCourseWithoutPrincipal",
     fixture::kCorsoAccorpato,
     none,
     [](ChoiceRulesTest& t) { t.sql("UPDATE Corsi SET IdCorsoPrincipale = Null WHERE IdAttivita = 1002"); },
     {"L'attività \"1 - 2009 - 1 - C - Operatore della ristorazione - seconda sede\" non indica il suo corso "
      "principale: non è possibile gestirla. Scaricare di nuovo la pratica."},
     false},
};

TEST_P(ChoiceRulesTest, MessagesAndOutcome) {
    const Case& c = GetParam();
    c.before(*this);
    build();
    c.after(*this);
    for (const QString& m : c.messages) {
        auto& step = dialogs.expectMessage(m);
        if (m == M3)
            step.withTitle("Attività non ancora gestibile.").withIcon(kl::Icon::Information);
        else if (m == M7 || m == M8)
            step.withButtons(kl::Buttons::Ok).withIcon(kl::Icon::None);
        else if (m.startsWith("L'attività \""))
            step.withTitle(kTitolo).withIcon(kl::Icon::Exclamation);
        else
            step.withTitle(kTitolo).withIcon(kl::Icon::Information);
    }
    EXPECT_EQ(VerificaSceltaDichiarazione(c.idAttivita, lineOf(c.idAttivita)), c.accepted);
    dialogs.verify();
    if (!c.projectRows.isEmpty()) {
        EXPECT_EQ(declarationRows(1011, 2009, g_QuadrimestreNum), c.projectRows);
    }
}

INSTANTIATE_TEST_SUITE_P(Activities, ChoiceRulesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ChoiceGlobalsTest : public SelectionFixture {};

TEST_F(ChoiceGlobalsTest, TheGlobalsTheDeclarationWindowReads) {
    build();
    declare(fixture::kCorso);
    EXPECT_TRUE(VerificaSceltaDichiarazione(fixture::kCorsoAccorpato,
                                            "1 - 2009 - 1 - C - Operatore della ristorazione - seconda sede"));
    EXPECT_EQ(g_IdAttivita, fixture::kCorsoAccorpato);
    EXPECT_EQ(g_TipoAttivita, "C");
    EXPECT_EQ(g_CorsoSelezParte2, 1);
    EXPECT_EQ(g_IdCorsoPrincipaleCorrente, fixture::kCorso);
    EXPECT_EQ(g_IdCorsoPadre, -1);

    EXPECT_TRUE(VerificaSceltaDichiarazione(fixture::kIntervento, "2 - 2009 - 0 - I - Sostegno"));
    EXPECT_EQ(g_TipoAttivita, "I");
    EXPECT_EQ(g_CorsoSelezParte2, 0);
    EXPECT_EQ(g_IdCorsoPrincipaleCorrente, -1);
    EXPECT_EQ(g_IdCorsoPadre, fixture::kCorso);
}

TEST_F(ChoiceGlobalsTest, AnEmptyDeclarationLeftByAFailureIsNeverHalfWritten) {
    addActivity(1011, "P").set("ProgrAttivita", 4);
    addActivity(1012, "C").set("ProgrAttivita", 4).set("ProgrAccorp", 1).set("IdCorsoPrincipale", 1011);
    dossier.addApprovedItem(1011, 2, 1, 60.00, 100, 6000.00);
    build();
    structure("S");
    kl::db::StatementFailure failure(QStringLiteral("INSERT INTO Val_Att_e_Ore"), 0, 3035,
                                     kl::db::StatementFailure::Level::Program);
    EXPECT_EQ(errorNumberOf([] { VerificaSceltaDichiarazione(1012, "4 - 2009 - 1 - C - Attività 1012"); }), 3035);
    EXPECT_TRUE(failure.fired());
    EXPECT_EQ(declarationRows(1011), "0/0/0");
}

}  // namespace
