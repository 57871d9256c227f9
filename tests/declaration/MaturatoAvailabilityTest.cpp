#include "DeclarationFixture.h"

#include "declaration/MaturatoAvailability.h"
#include "platform/base/EndProgram.h"

using namespace kl::test;

namespace {

const QString kNonDisponibile =
    QStringLiteral("Attivita' formativa non disponibile per il calcolo del 'maturato pubblico'.");
const QString kSenzaDichiarazione =
    kNonDisponibile + QStringLiteral(
                          " E' necessario effettuare la dichiarazione costi.\r\nSe l'attività e' un corso "
                          "principale con accorpati, occorre effettuare la dichiarazione anche per "
                          "questi ultimi.");
const QString kAccorpatiNonGestiti =
    kNonDisponibile + QStringLiteral("\r\nSi tratta di un corso principale con accorpati non completamente gestiti.");
const QString kCorsoAccorpato = kNonDisponibile + QStringLiteral("\r\nSi tratta di un corso accorpato.");
const QString kAllieviCommittenti =
    kNonDisponibile + QStringLiteral(" \r\nE' necessario specificare il numero di allievi su ogni committente.");

class MaturatoAvailabilityTest : public DeclarationFixture {
protected:
    void company(int idAttivita, const char* azienda, const char* numAllievi, int quadrimestre = 1) {
        sql(QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, "
                           "AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi) VALUES (%1, '2009', %2, '%3', 1, 0, "
                           "%4)")
                .arg(idAttivita)
                .arg(quadrimestre)
                .arg(QLatin1String(azienda), QLatin1String(numAllievi)));
    }
};

TEST_F(MaturatoAvailabilityTest, RefusalsInTheirOrder) {
    struct Case {
        const char* name;
        int idAttivita;
        const char* tipoAttivita;
        qint16 corsoSelezParte2;
        const char* struttura;
        QList<int> declared;
        const char* companyTrainees;  // a client company of the period, its NumAllievi; null: none
        QString message;
    };
    const Case cases[] = {
        {"NoDeclaration", fixture::kCorso, "C", 0, "N", {}, nullptr, kSenzaDichiarazione},
        // Neither the merged courses nor the structure are consulted for an intervention.
        {"InterventionAnyMergeAnyStructure", fixture::kIntervento, "I", 3, "Z", {fixture::kIntervento}, nullptr, ""},
        {"MainCourseMergedUndeclared", fixture::kCorso, "C", 0, "N", {fixture::kCorso}, nullptr, kAccorpatiNonGestiti},
        {"MainCourseMergedDeclared",
         fixture::kCorso,
         "C",
         0,
         "N",
         {fixture::kCorso, fixture::kCorsoAccorpato},
         nullptr,
         ""},
        {"CourseWithoutMergedCourses", fixture::kIntervento, "C", 0, "N", {fixture::kIntervento}, nullptr, ""},
        {"MergedUnderProjectStructure", fixture::kCorsoAccorpato, "C", 1, "S", {fixture::kCorsoAccorpato}, nullptr, ""},
        {"MergedUnderPlainN",
         fixture::kCorsoAccorpato,
         "C",
         1,
         "N",
         {fixture::kCorsoAccorpato},
         nullptr,
         kCorsoAccorpato},
        {"CompanyTraineesCounted", fixture::kCorso, "C", 0, "N", {fixture::kCorso}, "4", kAccorpatiNonGestiti},
        {"CompanyWithoutTraineesWinsOverMissingDeclaration",
         fixture::kCorso,
         "C",
         0,
         "N",
         {},
         "NULL",
         kAllieviCommittenti},
        {"CompanyWithoutTraineesRefusesAnAvailableOne",
         fixture::kIntervento,
         "I",
         0,
         "N",
         {fixture::kIntervento},
         "NULL",
         kAllieviCommittenti},
    };
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM Spese_Sostenute");
        sql("DELETE FROM AziendeCorsiDichiarazioni");
        structure(QLatin1String(c.struttura));
        for (const int id : c.declared) declare(id);
        if (c.companyTrainees) company(c.idAttivita, "A", c.companyTrainees);
        g_IdAttivita = c.idAttivita;
        g_TipoAttivita = QLatin1String(c.tipoAttivita);
        g_CorsoSelezParte2 = c.corsoSelezParte2;
        EXPECT_EQ(MotivoMaturatoNonDisponibile(), c.message);
    }
}

// The merged course is a module of a project.
TEST_F(MaturatoAvailabilityTest, AMergedCourseOfAnL2ProjectIsAvailable) {
    build();
    directiveL2();
    declare(fixture::kCorsoAccorpato);
    g_IdAttivita = fixture::kCorsoAccorpato;
    g_TipoAttivita = QStringLiteral("C");
    g_CorsoSelezParte2 = 1;
    EXPECT_EQ(MotivoMaturatoNonDisponibile(), QString());
}

TEST_F(MaturatoAvailabilityTest, OnlyTheActivitysCompaniesOfThePeriodCount) {
    build();
    declare(fixture::kIntervento);
    company(fixture::kIntervento, "A", "NULL", 2);  // another period
    company(fixture::kCorso, "B", "NULL");          // another activity
    company(fixture::kIntervento, "C", "5");
    g_IdAttivita = fixture::kIntervento;
    g_TipoAttivita = QStringLiteral("I");
    EXPECT_EQ(MotivoMaturatoNonDisponibile(), QString());
}

TEST_F(MaturatoAvailabilityTest, AMergedCourseUnderAnUnknownStructureEndsTheProgram) {
    build();
    structure(QStringLiteral("Z"));
    declare(fixture::kCorsoAccorpato);
    g_IdAttivita = fixture::kCorsoAccorpato;
    g_TipoAttivita = QStringLiteral("C");
    g_CorsoSelezParte2 = 1;
    dialogs
        .expectMessage(
            "Tipo di struttura della direttiva non gestito. Contattare il V.M.T. riportando questo "
            "messaggio.")
        .withTitle("KL5500")
        .withIcon(kl::Icon::Critical);
    EXPECT_THROW(MotivoMaturatoNonDisponibile(), kl::ProgramEnded);
}

TEST_F(MaturatoAvailabilityTest, ClientCompanyContributionsOfThePeriod) {
    build();
    g_IdAttivita = fixture::kCorso;
    EXPECT_EQ(SommeContributiCommittenti().pubblico, QString());
    EXPECT_EQ(SommeContributiCommittenti().privato, QString());
    for (const char* riga : {"(1001, '2009', 1, 'A', 1, 0, 300.25, 99.75)", "(1001, '2009', 1, 'B', 1, 0, 1007, 7)",
                             "(1001, '2009', 2, 'A', 1, 0, 1, 1)", "(1001, '2008', 1, 'A', 1, 0, 1, 1)",
                             "(1003, '2009', 1, 'A', 1, 0, 1, 1)"})
        sql(QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni_Provvi (IdAttivita, AnnoSolare, Quadrimestre, "
                           "AzIpAddress, AzCodice, AzCompSubCodice, ContribPubblico, ContribPrivato) VALUES ") +
            QLatin1String(riga));
    const ContributiCommittenti somme = SommeContributiCommittenti();
    EXPECT_EQ(somme.pubblico, "1307.25");
    EXPECT_EQ(somme.privato, "106.75");
}

}  // namespace
