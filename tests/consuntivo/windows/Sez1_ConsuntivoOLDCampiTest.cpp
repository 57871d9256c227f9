#include "Sez1ConsuntivoOLDFixture.h"

#include "core/Globals.h"
#include "support/fixtures/FixtureDossier.h"

#include <QLineEdit>
#include <QtTest/QTest>

namespace sez1_old_test {

using namespace kl::test::fixture;

class Sez1_ConsuntivoOLDCampiTest : public Sez1ConsuntivoOLDFixture {};

// What typing and leaving each box does: the date completions, the hour
// format, the trainee totals and which of them mark the consuntivo
// changed.
TEST_F(Sez1_ConsuntivoOLDCampiTest, ChangeAndLeaveHandlers) {
    buildSez1();
    Sez1_ConsuntivoOLD& w = apri(kCorso);
    const struct {
        const char* casella;
        const char* scritto;
        const char* mostrato;
        const char* altra;  // "box=text" that follows, or empty
        bool modificati;
    } casi[] = {
        // The recognised and closing boxes first: they never mark a change.
        {"txtDurata_R", "1500", "1.500", "", false},
        {"txtTotOre_P", "25000", "25.000", "", false},
        {"txtAllM_R", "3", "3", "txtAllTot_R=3", false},
        {"txtAllF_R", "4", "4", "txtAllTot_R=7", false},
        {"txtDataSopprMM", "7", "07", "", true},
        {"txtDataFineGG", "", "", "", true},
        {"txtDataFineMM", "12", "12", "", true},
        {"txtDataFineAA", "81", "1981", "", true},
        {"txtDataSopprAA", "80", "2080", "", true},
        {"txtDataFineAA", "00", "2000", "", true},
        {"txtDataFineAA", "2010", "2010", "", true},
        {"txtDataFineAA", "9", "9", "", true},
        {"txtTotOre_C", "1200", "1.200", "", true},
        {"txtTotOre_C", "mille", "mille", "", true},
        {"txtMaschi_C", "12", "12", "txtTotAll_C=12", true},
        {"txtFemmine_C", "2,5", "2,5", "txtTotAll_C=14", true},
        {"txtFemmine_C", "3,5", "3,5", "txtTotAll_C=16", true},
        {"txtFemmine_C", "xyz", "xyz", "txtTotAll_C=12", true},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(QStringLiteral("%1 <- %2").arg(caso.casella, caso.scritto).toStdString());
        auto* casella = c<QLineEdit>(caso.casella);
        if (!caso.modificati) casella->setText(QStringLiteral("#"));  // a change whatever the text before
        scriviEdEsci(caso.casella, QString::fromUtf8(caso.scritto));
        EXPECT_EQ(casella->text(), QString::fromUtf8(caso.mostrato));
        if (*caso.altra) {
            const QStringList altra = QString::fromLatin1(caso.altra).split(u'=');
            EXPECT_EQ(testo(altra[0].toLatin1().constData()), altra[1]);
        }
        EXPECT_EQ(w.datiModificati(), caso.modificati);
    }
}

// A count or a total beyond 32767 is refused: the box typed takes back its
// last valid text.
TEST_F(Sez1_ConsuntivoOLDCampiTest, TraineesBeyondTheSixteenBitCountsAreRefused) {
    buildSez1();
    apri(kCorso);
    scriviEdEsci("txtMaschi_C", "30000");
    dialogs.expectMessage("Il numero di allievi non può superare 32767.").withTitle("Campo Numerico");
    scriviEdEsci("txtFemmine_C", "5000");
    EXPECT_EQ(testo("txtFemmine_C"), "");
    EXPECT_EQ(testo("txtTotAll_C"), "30000");
    dialogs.expectMessage("Il numero di allievi non può superare 32767.");
    scriviEdEsci("txtAllM_R", "40000");
    EXPECT_EQ(testo("txtAllM_R"), "");
}

// The numeric filter on the boxes that have it: a letter refused with its
// message, Enter swallowed; the hour boxes take any key.
TEST_F(Sez1_ConsuntivoOLDCampiTest, KeyFilters) {
    buildSez1();
    apri(kCorso);
    for (const char* nome : {"txtMaschi_C", "txtDataFineGG", "txtDataSopprAA", "txtVA_C"}) {
        SCOPED_TRACE(nome);
        auto* casella = c<QLineEdit>(nome);
        casella->clear();
        casella->setEnabled(true);
        dialogs.expectMessage("Carattere non numerico").withTitle("Campo Numerico");
        QTest::keyClicks(casella, "1a,");
        QTest::keyClick(casella, Qt::Key_Return);
        EXPECT_EQ(casella->text(), "1,");
    }
    auto* ore = c<QLineEdit>("txtTotOre_C");
    ore->clear();
    QTest::keyClicks(ore, "x");
    EXPECT_EQ(ore->text(), "x");
}

// The hours of the closing declaration proposed for a new consuntivo,
// except after an automatic reopening (the flag consumed), and never to
// an intervention (the flag kept).
TEST_F(Sez1_ConsuntivoOLDCampiTest, HoursProposedUnlessReopened) {
    dossier.addDeclaredPeriod(kCorso, 0, 99, 0, 5, 6);
    dossier.addDeclaredPeriod(kIntervento, 0, 99, 0, 1, 0);
    buildSez1();
    apri(kCorso);
    EXPECT_EQ(testo("txtTotOre_C"), "600");
    chiudi();
    g_SaltaCopiaOre = true;
    apri(kCorso);
    EXPECT_EQ(testo("txtTotOre_C"), "");
    EXPECT_FALSE(g_SaltaCopiaOre);
    chiudi();
    g_SaltaCopiaOre = true;
    apri(kIntervento);
    EXPECT_TRUE(g_SaltaCopiaOre);
    // The intervention: end date and hours locked, no start date, lire
    // totals only.
    EXPECT_FALSE(c("txtTotOre_C")->isEnabled());
    EXPECT_FALSE(c("txtDataFineGG")->isEnabled());
    EXPECT_EQ(testo("lblDataInizio"), "");
    EXPECT_TRUE(c("lblTotSpese_CE")->isHidden());
    EXPECT_FALSE(c("lblTotSpese_C")->isHidden());
}

}  // namespace sez1_old_test
