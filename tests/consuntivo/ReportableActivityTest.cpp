#include "../core/DossierFixture.h"

#include "consuntivo/ReportableActivity.h"

#include <optional>

namespace {

using namespace kl::test::fixture;

class ReportableActivityTest : public DossierFixture {
protected:
    // Progress and cause of one fixture course (an absent cause is Null).
    void stato(int id, std::optional<int> avanzamento, const char* causale) {
        sql(QStringLiteral("UPDATE Corsi SET StatoAvanzamento = %1, CausaleSoppressione = %2 WHERE IdAttivita = %3")
                .arg(avanzamento ? QString::number(*avanzamento) : QStringLiteral("Null"),
                     causale ? QStringLiteral("'%1'").arg(QString::fromLatin1(causale)) : QStringLiteral("Null"))
                .arg(id));
    }
};

// The own course, then the course the rule may pass to (principal course
// of the merged kinds, parent of the handicap intervention: 1001 for both).
struct CasoRendicontabile {
    const char* kind;
    int own;
    std::optional<int> ownProgress;
    const char* ownCause;
    std::optional<int> otherProgress;
    const char* otherCause;
    bool expected;
};

TEST_F(ReportableActivityTest, FlagByKindThresholdAndCause) {
    build();
    const std::optional<int> none;
    const CasoRendicontabile cases[] = {
        {"CORSO PRINCIPALE", kCorso, 30, nullptr, none, nullptr, true},
        {"CORSO PRINCIPALE", kCorso, 29, nullptr, none, nullptr, false},
        {"CORSO DI PROGETTO", kCorso, 40, "110", none, nullptr, true},
        {"PROGETTO", kCorso, 40, " 113 ", none, nullptr, true},
        {"PROGETTOtipo82", kCorso, 40, "1", none, nullptr, false},
        {"CORSO PRINCIPALE", kCorso, 29, "108", none, nullptr, false},
        {"CORSO PRINCIPALE", kCorso, none, nullptr, none, nullptr, false},
        // Merged: a started and free own record takes the principal's flag.
        {"CORSO ACCORPATO", kCorsoAccorpato, 30, nullptr, 30, nullptr, true},
        {"CORSO ACCORPATO", kCorsoAccorpato, 30, nullptr, 20, nullptr, false},
        {"MODULOtipo82", kCorsoAccorpato, 30, nullptr, 35, "108", true},
        {"CORSO ACCORPATO", kCorsoAccorpato, 30, "110", 10, "1", true},
        {"MODULOtipo82", kCorsoAccorpato, 25, "110", 30, nullptr, false},
        // Handicap: threshold 21 on its own, 30 on the parent.
        {"INTERVENTO HANDICAP", kIntervento, 25, nullptr, 30, nullptr, true},
        {"INTERVENTO HANDICAP", kIntervento, 25, nullptr, 29, nullptr, false},
        {"INTERVENTO HANDICAP", kIntervento, 20, "108", 30, nullptr, false},
        {"INTERVENTO HANDICAP", kIntervento, 21, "113", 0, nullptr, true},
        {"INTERVENTO HANDICAP", kIntervento, 20, nullptr, 30, nullptr, false},
        {"ALTRO", kCorso, 30, nullptr, none, nullptr, false},
    };
    for (const CasoRendicontabile& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " own " + std::to_string(c.ownProgress.value_or(-1)) + "/" +
                     (c.ownCause ? c.ownCause : "Null") + " other " + std::to_string(c.otherProgress.value_or(-1)));
        if (c.own != kCorso) stato(kCorso, c.otherProgress, c.otherCause);
        stato(c.own, c.ownProgress, c.ownCause);
        EXPECT_EQ(AttivitaRendicontabileSez1(QString::fromLatin1(c.kind), c.own, kCorso, kCorso), c.expected);
    }
}

TEST_F(ReportableActivityTest, AMissingReferenceCourseIsNotReportable) {
    build();
    stato(kCorsoAccorpato, 30, nullptr);
    stato(kIntervento, 30, nullptr);
    EXPECT_FALSE(AttivitaRendicontabileSez1("CORSO ACCORPATO", kCorsoAccorpato, 9999, kCorso));
    EXPECT_FALSE(AttivitaRendicontabileSez1("INTERVENTO HANDICAP", kIntervento, kCorso, 9999));
    EXPECT_FALSE(AttivitaRendicontabileSez1("CORSO PRINCIPALE", 9999, 0, 0));
}

}  // namespace
