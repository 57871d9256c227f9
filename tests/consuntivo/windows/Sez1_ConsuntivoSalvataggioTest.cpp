#include "../ClientCompanyRows.h"
#include "../StatementRows.h"
#include "Sez1ConsuntivoFixture.h"

#include "core/Globals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace sez1_salvataggio_test {

using namespace kl::test::fixture;

const QString kPrincipale = QStringLiteral("CORSO PRINCIPALE");
const char* const kColonne =
    "SELECT Rendicontato, RendicontoTrasmesso, CausaleSoppressione, Format(DataSoppressione, 'dd/mm/yyyy'), "
    "Format(DataInizio, 'dd/mm/yyyy'), Format(DataFine, 'dd/mm/yyyy'), RendOre, RendOreTeoria, RendAllM, RendAllF, "
    "RendVA FROM Corsi WHERE IdAttivita = %1";

// The consuntivo saved into the course row, by withdrawal and kind. Course
// 1001 starts with old consuntivo figures (stored theory hours 100, an old
// cause 105 of 01/03/2009) and a transmitted final report.
class Sez1_ConsuntivoSalvataggioTest : public Sez1ConsuntivoFixture {
protected:
    void SetUp() override {
        buildSez1();
        sql("UPDATE Corsi SET RendOre = 500, RendOreTeoria = 100, RendAllM = 4, RendAllF = 4, RendVA = 3");
    }
    // Opens the window, then gives the course a transmitted final report
    // and an old cause 105 of 01/03/2009, which the window's record sees.
    Sez1_Consuntivo& apriCorso(int id, const QString& tipologia) {
        Sez1_Consuntivo& w = apri(id, tipologia);
        sql(QStringLiteral("UPDATE Corsi SET RendicontoTrasmesso = True, CausaleSoppressione = '105', "
                           "DataSoppressione = #03/01/2009# WHERE IdAttivita = %1")
                .arg(id));
        return w;
    }
    static QString riga(int id) { return righeTesto(QString::fromLatin1(kColonne).arg(id)).value(0); }
    static void scrivi(std::initializer_list<std::pair<const char*, const char*>> valori) {
        for (const auto& [nome, valore] : valori) c<QLineEdit>(nome)->setText(QString::fromUtf8(valore));
    }
    static void ritira() {
        c<QCheckBox>("chkNonRendicontato")->setChecked(true);
        auto* causale = c<QComboBox>("cmbCausaleSoppr");
        causale->clear();
        causale->addItems({QString(), QStringLiteral("110   Mancato avvio")});
        causale->setCurrentIndex(1);
        scrivi({{"txtDataSopprGG", "10"}, {"txtDataSopprMM", "03"}, {"txtDataSopprAA", "2009"}});
    }
};

TEST_F(Sez1_ConsuntivoSalvataggioTest, AReportedPrincipalCourse) {
    Sez1_Consuntivo& w = apriCorso(kCorso, kPrincipale);
    c<QCheckBox>("chkNonRendicontato")->setChecked(false);
    scrivi({{"txtDataFineGG", "30"},
            {"txtDataFineMM", "06"},
            {"txtDataFineAA", "2009"},
            {"txtTotOre_C", "590"},
            {"txtMaschi_C", "9"},
            {"txtFemmine_C", ""},
            {"txtVA_C", "12"}});
    w.SalvaDatiConsuntivo();
    // Layout "M": the theory hours keep their value; an empty box stores 0.
    EXPECT_EQ(riga(kCorso), "S|0|<null>|<null>|02/02/2009|30/06/2009|590|100|9|0|12");
}

TEST_F(Sez1_ConsuntivoSalvataggioTest, TheEndDateOfACommunicatedEndIsKept) {
    sql("UPDATE Corsi SET FineCorso = True WHERE IdAttivita = 1001");
    Sez1_Consuntivo& w = apriCorso(kCorso, kPrincipale);
    ASSERT_FALSE(c("lblFineCorso")->isHidden());
    scrivi({{"txtDataFineGG", "30"}, {"txtDataFineMM", "06"}, {"txtDataFineAA", "2009"}, {"txtTotOre_C", "590"}});
    w.SalvaDatiConsuntivo();
    EXPECT_EQ(riga(kCorso).section(u'|', 5, 5), "31/07/2009");
}

TEST_F(Sez1_ConsuntivoSalvataggioTest, AMergedCourseStoresNoExpectedValue) {
    Sez1_Consuntivo& w = apriCorso(kCorsoAccorpato, "CORSO ACCORPATO");
    c<QCheckBox>("chkNonRendicontato")->setChecked(false);
    scrivi({{"txtDataFineGG", "30"},
            {"txtDataFineMM", "06"},
            {"txtDataFineAA", "2009"},
            {"txtTotOre_C", "300"},
            {"txtMaschi_C", "5"},
            {"txtFemmine_C", "6"},
            {"txtVA_C", "12"}});
    w.SalvaDatiConsuntivo();
    EXPECT_EQ(riga(kCorsoAccorpato), "S|0|<null>|<null>|02/02/2009|30/06/2009|300|100|5|6|<null>");
}

TEST_F(Sez1_ConsuntivoSalvataggioTest, AnInterventionTakesDatesAndHoursFromItsParent) {
    sql("UPDATE Corsi SET DataInizio = #02/10/2009#, DataFine = #06/20/2009#, RendOre = 420 WHERE IdAttivita = "
        "1001");
    Sez1_Consuntivo& w = apriCorso(kIntervento, "INTERVENTO HANDICAP");
    c<QCheckBox>("chkNonRendicontato")->setChecked(false);
    scrivi({{"txtDataFineGG", "01"},
            {"txtDataFineMM", "01"},
            {"txtDataFineAA", "2010"},
            {"txtTotOre_C", "60"},
            {"txtMaschi_C", "1"},
            {"txtFemmine_C", "2"},
            {"txtVA_C", "3"}});
    w.SalvaDatiConsuntivo();
    EXPECT_EQ(riga(kIntervento), "S|0|<null>|<null>|10/02/2009|20/06/2009|420|100|1|2|3");
}

TEST_F(Sez1_ConsuntivoSalvataggioTest, AKindOutsideTheGroupsOnlyLosesItsSuppression) {
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1001");
    Sez1_Consuntivo& w = apriCorso(kCorso, "MODULO APPRENDISTATO");
    c<QCheckBox>("chkNonRendicontato")->setChecked(false);
    scrivi({{"txtTotOre_C", "1"}, {"txtMaschi_C", "1"}});
    w.SalvaDatiConsuntivo();
    EXPECT_EQ(riga(kCorso), "N|-1|<null>|<null>|02/02/2009|31/07/2009|500|100|4|4|3");
}

// Withdrawn: the cause's code and the date, the consuntivo figures gone;
// under a directive with client companies their trainees at consuntivo and
// riconosciuto emptied and their tables purged.
TEST_F(Sez1_ConsuntivoSalvataggioTest, AWithdrawnActivityWithClientCompanies) {
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    for (int stato : {18, 40, 60})
        sql(consuntivo_test::companyInsert(kCorso, "10.0.0.1", 7, stato, QStringLiteral("5")));
    sql("INSERT INTO ConsuntiviAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (1001, 11, 1)");
    Sez1_Consuntivo& w = apriCorso(kCorso, kPrincipale);
    ritira();
    w.SalvaDatiConsuntivo();
    EXPECT_EQ(riga(kCorso), "N|0|110|10/03/2009|02/02/2009|31/07/2009|<null>|<null>|<null>|<null>|<null>");
    EXPECT_EQ(righeTesto("SELECT StatoAvanzamento, NumAllievi FROM AziendeCorsi ORDER BY StatoAvanzamento"),
              QStringList({"18|5", "40|<null>", "60|<null>"}));
    EXPECT_TRUE(righeTesto("SELECT * FROM ConsuntiviAttivita").isEmpty());
    EXPECT_EQ(righeTesto("SELECT CommittentiGestiti, CommittentiGestitiRicon FROM Corsi WHERE IdAttivita = 1001"),
              QStringList{"S|S"});
}

// An activity that may not be reported keeps its old cause and date.
TEST_F(Sez1_ConsuntivoSalvataggioTest, AWithdrawnActivityThatMayNotBeReported) {
    sql("UPDATE Corsi SET StatoAvanzamento = 21 WHERE IdAttivita = 1001");
    dialogs.expectMessageContaining("non potrà essere rendicontata");
    Sez1_Consuntivo& w = apriCorso(kCorso, kPrincipale);
    dialogs.verify();
    ASSERT_FALSE(w.attivitaRendicontabile());
    c<QCheckBox>("chkNonRendicontato")->setChecked(true);
    w.SalvaDatiConsuntivo();
    EXPECT_EQ(riga(kCorso), "N|0|105|01/03/2009|02/02/2009|31/07/2009|<null>|<null>|<null>|<null>|<null>");
}

}  // namespace sez1_salvataggio_test
