#include "DeclarationWindowFixture.h"

#include "platform/base/EndProgram.h"
#include "support/StructureStopMessage.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace kl::test;

namespace {

class DichiarazioneCostiLayoutTest : public DeclarationWindowFixture {};

const QStringList kFive{"Parametro_Spesa", "Euro", "Totale_Allievi", "Totale_Spesa", "TotEuro"};

TEST_F(DichiarazioneCostiLayoutTest, TheSixKindsLayOutTheWindow) {
    addActivity(1010, "P").set("ProgrAttivita", 5);
    addActivity(1011, "C").set("ProgrAttivita", 5).set("ProgrAccorp", 1).set("IdCorsoPrincipale", 1010);
    dossier.addApprovedItem(1010, 2, 1, 60, 10, 600);
    dossier.addApprovedItem(1011, 2, 1, 60, 10, 600);
    build();
    sql("UPDATE Direttiva SET ObbligoGiustificativi = 'N'");
    struct Case {
        int id;
        bool l2;
        QString struttura;
        QString valuta;
        QString kind;
        QStringList columns;
        bool totals;
        bool pupils;
        bool amounts;
        bool calcola;
        bool entry;
    };
    const Case cases[] = {
        {1001,
         false,
         "N",
         "EURO",
         "CORSO PRINCIPALE",
         {"Totale_Allievi", "Euro", "TotEuro"},
         true,
         true,
         true,
         true,
         true},
        {1001,
         false,
         "N",
         "LIRE",
         "CORSO PRINCIPALE",
         {"Parametro_Spesa", "Totale_Allievi", "Totale_Spesa"},
         true,
         true,
         true,
         true,
         true},
        {1002,
         false,
         "S",
         "EURO",
         "CORSO DI PROGETTO",
         {"Totale_Allievi", "Euro", "TotEuro"},
         true,
         true,
         true,
         true,
         true},
        {1003, false, "N", "EURO", "INTERVENTO HANDICAP", {"Euro", "TotEuro"}, true, true, true, true, true},
        {1002, false, "N", "EURO", "CORSO ACCORPATO", {}, false, true, false, false, true},
        {1010,
         true,
         "N",
         "EURO",
         "PROGETTOtipo82",
         {"Totale_Allievi", "Euro", "TotEuro"},
         true,
         false,
         true,
         true,
         false},
        {1011,
         true,
         "N",
         "EURO",
         "MODULOtipo82",
         {"Totale_Allievi", "Euro", "TotEuro"},
         true,
         true,
         false,
         false,
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE((k.kind + " " + k.valuta).toStdString());
        if (k.l2) directiveL2();
        g_StrutturaProgetto = k.struttura;
        g_Valuta = k.valuta;
        DichiarazioneCosti& w = opened(k.id);
        EXPECT_EQ(g_TipologiaCorso, k.kind);
        EXPECT_EQ(w.windowTitle(), "Dichiarazione Costi");
        EXPECT_EQ(w.helpContext(), 3000);
        EXPECT_EQ(shownFields("DbGridSpese_P", kFive), k.columns);
        EXPECT_EQ(shownFields("DbGridSpese_P", {"Cod_Gruppo", "Cod_Spesa", "Descr_Breve", "IdAttivita"}),
                  (QStringList{"Cod_Gruppo", "Cod_Spesa", "Descr_Breve"}));
        EXPECT_EQ(c<QLabel>("lblTotSpese_PE")->isHidden(), !k.totals);
        EXPECT_EQ(c<QLabel>("LlblTotSpese_P")->isHidden(), !k.totals);
        EXPECT_EQ(box("txtMaschi_C")->isEnabled(), k.pupils);
        EXPECT_EQ(box("txtSpeseSostenuteE")->isEnabled(), k.amounts);
        EXPECT_EQ(box("txtSpeseSostenute")->isEnabled(), k.amounts);
        EXPECT_EQ(c<QPushButton>("cmdCalcola")->isEnabled(), k.calcola);
        EXPECT_EQ(c<QPushButton>("cmdIns_C")->isEnabled(), k.entry);
        // The working currency's box is the one typed in.
        EXPECT_EQ(box("txtSpeseSostenute")->isReadOnly(), k.valuta == "EURO");
        EXPECT_EQ(box("txtSpeseSostenuteE")->isReadOnly(), k.valuta == "LIRE");
        if (k.kind == "PROGETTOtipo82") {
            EXPECT_EQ(box("txtMaschi_C")->text(), "0");
            EXPECT_FALSE(c<QPushButton>("cmdCopia")->isEnabled());
            EXPECT_EQ(rows("SELECT Val_Att, Ore FROM Val_Att_e_Ore_Provvi"), QStringList{"0|0"});
        }
        closed();
    }
}

TEST_F(DichiarazioneCostiLayoutTest, AStructureTheWindowDoesNotKnowEndsTheProgram) {
    build();
    g_StrutturaProgetto = "X";
    expectStrutturaNonGestita(dialogs);
    g_IdAttivita = fixture::kCorsoAccorpato;
    EXPECT_THROW(DichiarazioneCosti::instance().showModeless(), kl::ProgramEnded);
}

TEST_F(DichiarazioneCostiLayoutTest, AKindOutsideTheSixLoadsNothingAndOffersOnlyTheExit) {
    addActivity(1013, "X").set("ProgrAttivita", 7);
    build();
    dialogs.expectMessageContaining("\"X\"").withIcon(kl::Icon::Information);
    opened(1013);
    dialogs.verify();
    EXPECT_FALSE(c("SSTab1")->isEnabled());
    EXPECT_FALSE(c("CmdConfer")->isEnabled());
    EXPECT_TRUE(c("CmdAnnul")->isEnabled());
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore_Provvi"), 0);
}

TEST_F(DichiarazioneCostiLayoutTest, TheHeaderAndTheClosingCaptions) {
    build();
    g_NumProtAtto = "004512";
    DichiarazioneCosti& w = opened(fixture::kCorso);
    (void)w;
    EXPECT_EQ(c<QLabel>("Label1")->text(), "Quadrimestre");
    EXPECT_EQ(c<QLabel>("Label15")->text(), "Allievi frequentanti");
    EXPECT_TRUE(c("cmdRipartizione")->isEnabled());
    EXPECT_EQ(c<QLabel>("lblQuadrimestre")->text(), "1");
    EXPECT_EQ(c<QLabel>("lblDirettiva")->text(), "60");
    EXPECT_EQ(c<QLabel>("lblNumPratica")->text(), "2009/1234");
    EXPECT_EQ(c<QLabel>("lblNumProtAttoAdes")->text(), "004512");
    EXPECT_EQ(c<QLabel>("lblAttivita")->text(), "Num. Corso");
    EXPECT_EQ(c<QLabel>("lblIdAttivita")->text(), "1001");
    EXPECT_EQ(c<QGroupBox>("frm_Costi")->title(), QDate::currentDate().toString("dd/MM/yyyy"));
    // Items that count for the calculation only: 24000 + 6000 + 13500 + 4000.
    EXPECT_EQ(c<QLabel>("lblTotSpese_PE")->text(), "47.500,00");
    EXPECT_EQ(c<QLabel>("lblTotSpese_P")->text(), "91.972.825");
    closed();

    period("C");
    opened(fixture::kCorso);
    EXPECT_EQ(c<QLabel>("Label1")->text(), "CHIUSURA");
    EXPECT_EQ(c<QLabel>("Label15")->text(), "Allievi frequentanti finali");
    EXPECT_FALSE(c("cmdRipartizione")->isEnabled());
}

// The commands' tooltips and the caption beside the print of the approved
// detail, as the operator reads them.
TEST_F(DichiarazioneCostiLayoutTest, TheCommandsTooltipsAndThePrintCaption) {
    build();
    opened(fixture::kCorso);
    const struct {
        const char* comando;
        const char* suggerimento;
    } casi[] = {
        {"cmdCalcola", "Calcola il totale agganciando i dati di VX7310"},
        {"cmdCopia", "Copia i V.A. dall'Istruttoria"},
        {"cmdRipartizione", "Ripartizione automatica Ore e V.A."},
        {"CmdSTdettaglioAtt18", "Stampa dettaglio spese istruttoria."},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.comando);
        EXPECT_EQ(c(caso.comando)->toolTip(), QString::fromUtf8(caso.suggerimento));
    }
    const QWidget* stampa = c("CmdSTdettaglioAtt18");
    bool didascalia = false;
    for (const QLabel* l : stampa->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        didascalia = didascalia || l->text() == "Stampa del dettaglio dei dati approvati ad istruttoria";
    EXPECT_TRUE(didascalia) << "the caption sits beside the print command";
}

}  // namespace
