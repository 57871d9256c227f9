#include "Sez1Fixture.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "selection/OverallDataExpenses.h"
#include "selection/OverallDataTotals.h"
#include "support/StructureStopMessage.h"

#include <QMap>

namespace {

using namespace kl::test::fixture;

// What the loading wrote, in order.
class ScritturaRegistrata : public ScritturaDatiComplessivi {
public:
    QMap<QString, QString> testi;
    QMap<QString, bool> visibili;
    QStringList ordine;
    void testo(const QString& controllo, const QString& valore) override {
        testi[controllo] = valore;
        ordine << controllo;
    }
    void visibile(const QString& controllo, bool v) override { visibili[controllo] = v; }
};

class OverallDataTest : public Sez1Fixture {
protected:
    // Reported and recognised figures on the dossier's three activities and
    // a project 4001.
    void figures() {
        sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S', RendOre = 100, RendOreTeoria = 60, "
            "RendOrePratica = 30, RendOreStage = 10, RiconOre = 90, RiconOreTeoria = 50, RiconOrePratica = 30, "
            "RiconOreStage = 10, RendAllM = 5, RendAllF = 7, RiconAllM = 4, RiconAllF = 6, RendVA = 12, RiconVA = 10, "
            "OreTeoria = 70, OrePratica = 20, OreStage = 10");
    }
    ScritturaRegistrata carica(bool finestraP) {
        ScritturaRegistrata s;
        CaricaTotaliDatiComplessivi(finestraP, s);
        return s;
    }
    QList<RigaSpese> spese(const QString& finestra = "Sez1_DatiComplessivi") {
        QList<RigaSpese> righe;
        CaricaSpese(finestra, [&righe](const RigaSpese& r) { righe << r; });
        return righe;
    }
    static QStringList testo(const QList<RigaSpese>& righe) {
        QStringList t;
        for (const RigaSpese& r : righe)
            t << r.descrizione + " | " + r.maturato + " | " + r.consuntivo + " | " + r.riconosciuto;
        return t;
    }
};

TEST_F(OverallDataTest, NothingCompleteShowsZeros) {
    buildSez1();
    for (bool p : {true, false}) {
        const ScritturaRegistrata s = carica(p);
        for (auto it = s.testi.cbegin(); it != s.testi.cend(); ++it)
            EXPECT_EQ(it.value(), "0") << it.key().toStdString();
        EXPECT_FALSE(s.visibili.value("lblVADiverso", true));
        EXPECT_TRUE(s.visibili.value("txtTotVA_P"));
    }
    EXPECT_EQ(carica(true).ordine,
              QStringList({"txtTotT",      "txtTotP",     "txtTotS",   "txtTot",         "txtRenTotT",
                           "txtRenTotP",   "txtRenTotS",  "TxtRenTot", "txtRiconTotT",   "txtRiconTotP",
                           "txtRiconTotS", "TxtRiconTot", "TxtAllPre", "TxtRenM",        "TxtRenF",
                           "TxtRenAllTot", "TxtRiconM",   "TxtRiconF", "TxtRiconAllTot", "txtTotVA_P",
                           "txtTotVA_C",   "txtTotVA_R"}));
    EXPECT_TRUE(spese().isEmpty());
}

TEST_F(OverallDataTest, TypeSetsByStructureInThePWindow) {
    addActivity(4001, "P");
    buildSez1();
    figures();
    // Structure "N": hours of the courses (1001, 1002), trainees of the
    // courses and the intervention, expected values of all four.
    ScritturaRegistrata n = carica(true);
    EXPECT_EQ(n.testi["txtRenTotT"], "120");
    EXPECT_EQ(n.testi["TxtRenTot"], "200");
    EXPECT_EQ(n.testi["txtTot"], "200");
    EXPECT_EQ(n.testi["TxtRiconTot"], "180");
    EXPECT_EQ(n.testi["TxtAllPre"], "29");
    EXPECT_EQ(n.testi["TxtRenAllTot"], "36");
    EXPECT_EQ(n.testi["TxtRiconAllTot"], "30");
    EXPECT_EQ(n.testi["txtTotVA_C"], "48");
    EXPECT_EQ(n.testi["txtTotVA_R"], "40");
    g_StrutturaProgetto = "S";
    ScritturaRegistrata s = carica(true);
    EXPECT_EQ(s.testi["TxtRenTot"], "300");
    EXPECT_EQ(s.testi["TxtRenAllTot"], "48");
    // The recognised expected value follows Rendicontato, not Certificato.
    sql("UPDATE Corsi SET Certificato = 'N'");
    EXPECT_EQ(carica(true).testi["txtTotVA_R"], "40");
    EXPECT_EQ(carica(true).testi["TxtRiconTot"], "0");
}

TEST_F(OverallDataTest, TheMWindowTakesTheClosingDeclaration) {
    buildSez1();
    figures();
    // Closing rows of course 1001 only; item 2-1 counts its hours, 4-1 not.
    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2010, 99, 2, 1, 15, 380)");
    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2010, 99, 4, 1, 15, 500)");
    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2010, 1, 2, 1, 15, 100)");
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Allievi_Maschi, "
        "Allievi_Femmine, Euro) VALUES (1001, 2010, 99, 0, 8, 6, 0)");
    const ScritturaRegistrata m = carica(false);
    EXPECT_EQ(m.testi["txtTot"], "380");
    EXPECT_EQ(m.testi["TxtRenTot"], "200");  // not narrowed by the closing rows
    EXPECT_EQ(m.testi["TxtAllPre"], "14");
    // Only the activity with a closing row adds trainees.
    EXPECT_EQ(m.testi["TxtRenM"], "5");
    EXPECT_EQ(m.testi["TxtRenAllTot"], "12");
    EXPECT_EQ(m.testi["TxtRiconAllTot"], "10");
}

TEST_F(OverallDataTest, TraineeTotalBeyondSixteenBitsStopsTheLoading) {
    buildSez1();
    sql("UPDATE Corsi SET Rendicontato = 'S', RendAllM = 10000, RendAllF = 6500 WHERE TipoAttivita = 'C'");
    ScritturaRegistrata s;
    try {
        CaricaTotaliDatiComplessivi(true, s);
        ADD_FAILURE() << "no overflow";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    EXPECT_EQ(s.testi["TxtRenM"], "20000");
    EXPECT_EQ(s.testi["TxtRenF"], "13000");
    EXPECT_FALSE(s.testi.contains("TxtRenAllTot"));
}

TEST_F(OverallDataTest, ExpectedValueWithoutAFigure) {
    // Project 4001 has no approved item: no expected value of its own.
    addActivity(4001, "P");
    buildSez1();
    // The intervention's one item gives one figure.
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1003");
    const ScritturaRegistrata uno = carica(true);
    EXPECT_FALSE(uno.visibili["lblVADiverso"]);
    EXPECT_TRUE(uno.visibili["txtTotVA_P"]);
    EXPECT_EQ(uno.testi["txtTotVA_P"], "0");
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 4001");
    const ScritturaRegistrata diverso = carica(true);
    EXPECT_TRUE(diverso.visibili["lblVADiverso"]);
    EXPECT_FALSE(diverso.visibili["txtTotVA_P"]);
    EXPECT_EQ(diverso.testi["txtTotVA_P"], "");
}

TEST_F(OverallDataTest, ExpensesByMacroItemInEuroAndLire) {
    buildSez1();
    sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S' WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1002");
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 11, 1, 1000)");
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 12, 1, 250.5)");
    // A merged course never counts under structure "N".
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1002, 11, 1, 77)");
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro) VALUES (1001, 11, 1, 1001, 1800000, 950.25)");
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro) VALUES (1001, 11, 1, 1001, 1700000, 900)");
    const QString docenza = "Totale costi diretti", indiretti = "Totale costi indiretti";
    EXPECT_EQ(testo(spese()), QStringList({docenza + " | E. 1.000,00 | E. 950,25 | E. 900,00",
                                           indiretti + " | E. 250,50 | E. 0,00 | E. 0,00"}));
    g_Valuta = "LIRE";
    EXPECT_EQ(testo(spese()), QStringList({docenza + " | L. 1.936.270 | L. 1.800.000 | L. 1.700.000",
                                           indiretti + " | L. 485.036 | L. 0 | L. 0"}));
    // Structure "S": only merged courses.
    g_StrutturaProgetto = "S";
    g_Valuta = "EURO";
    EXPECT_EQ(testo(spese()), QStringList({docenza + " | E. 77,00 | E. 0,00 | E. 0,00"}));
}

TEST_F(OverallDataTest, CompletenessNoticesAndTheStructureStop) {
    buildSez1();
    EXPECT_EQ(ControllaRen("Sez1_DatiComplessivi"), false);
    sql("UPDATE Corsi SET Rendicontato = 'N'");
    EXPECT_EQ(ControllaRen("Sez1_DatiComplessivi"), true);
    EXPECT_EQ(ControllaRicon("Sez1_DatiComplessivi"), false);
    sql("UPDATE Corsi SET Certificato = 'S'");
    EXPECT_EQ(ControllaRicon("Sez1_DatiComplessivi"), true);
    sql("DELETE * FROM Corsi");
    EXPECT_EQ(ControllaRen("Sez1_DatiComplessivi"), true);
    EXPECT_EQ(ControllaRicon("Sez1_DatiComplessivi"), true);

    g_StrutturaProgetto = "";
    for (int i = 0; i < 2; ++i) expectStrutturaNonGestita(dialogs);
    ScritturaRegistrata s;
    EXPECT_THROW(CaricaTotaliDatiComplessivi(true, s), kl::ProgramEnded);
    EXPECT_TRUE(s.testi.isEmpty());
    EXPECT_THROW(spese(), kl::ProgramEnded);
}

TEST_F(OverallDataTest, AnErrorIsShownWithTheWindowsName) {
    buildSez1();
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
    sql("DROP TABLE Riconosciuti");
    dialogs.expectMessageContaining("Sez1_DatiComplessivi_P (CaricaSpese) - ").withTitle("Contattare il V.M.T.");
    EXPECT_TRUE(spese("Sez1_DatiComplessivi_P").isEmpty());
}

TEST(LeggiValoreNumericoTest, NullIsZero) {
    double v = 5;
    LeggiValoreNumerico(kl::Variant::null(), v);
    EXPECT_EQ(v, 0);
    LeggiValoreNumerico(kl::Variant(12.5), v);
    EXPECT_EQ(v, 12.5);
    EXPECT_THROW(LeggiValoreNumerico(kl::Variant("dodici"), v), kl::AppError);
}

}  // namespace
