#include "RecordedWait.h"
#include "core/DossierFixture.h"

#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/report/ReportControl.h"
#include "r1print/control/MaturatiPrint.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <algorithm>

namespace {

namespace fx = kl::test::fixture;

// One row the stand-in loader writes for an activity: its macro-item and
// the euro maturato of one of its items.
struct Maturato {
    int gruppoM;
    int spesaM;
    double euro;
};

// The fixture dossier with an activity 1000 (principal, no group-17 budget)
// before the course 1001 (which has group-17 items), the merged course 1002
// and the intervention 1003; macro-items 11/1, 12/1, 17/0 and 21/0 to 23/0
// described; the closing certification of 2009 printed; the report in the
// program folder; the printer recording.
class MaturatiPrintTest : public DossierFixture {
protected:
    MaturatiPrintTest() {
        addActivity(1000, "C").set("ProgrAttivita", 3);
        for (const auto& [gruppo, descrizione] : {std::pair{17, "Contributo privato"}, std::pair{21, "Macro 21"},
                                                  std::pair{22, "Macro 22"}, std::pair{23, "Macro 23"}})
            dossier.addLocal("Centri_di_Costo_Spese")
                .set("Cod_Gruppo", gruppo)
                .set("Cod_Spesa", 0)
                .set("Descrizione", descrizione)
                .set("Descr_Breve", descrizione)
                .setIfPresent("SoloCofinanziamento", "N");
        dossier.addLocal("Stampati")
            .set("GrupOpe", fx::kGrupOpe)
            .set("Operatore", fx::kOperatore)
            .set("AnnoSolare", "2009")
            .set("Quadrimestre", "C")
            .set("CodDiret", fx::kCodDiret)
            .set("AnnGest", fx::kAnnGest)
            .set("NumPratica", fx::kNumPratica)
            .set("DataStampa", "10/01/2010");
        build();
        g_PathApp = program.folder() + "/";
        g_PathMdb = g_dbKL5500->name();  // the reports' data file
        QDir().mkpath(program.folder() + "/resources/reports");
        QFile::copy(QStringLiteral(KL_REPORTS_DIR "/StampaRendMaturati.xml"),
                    program.folder() + "/resources/reports/StampaRendMaturati.xml");
        g_StrutturaProgetto = "N";
        g_IdAttivita = 77;
        g_TipologiaCorso = "X";
        opzioni = con(OpzioniMaturatiStTrasm());
    }
    // The options with the stand-in loader: it records each activity, fails
    // for `fallisce` and writes the activity's rows of `maturati`.
    OpzioniStampaMaturati con(OpzioniStampaMaturati o) {
        o.caricaMaturati = [this] {
            caricate << g_IdAttivita;
            if (g_IdAttivita == fallisce) return false;
            for (const Maturato& m : maturati.value(g_IdAttivita))
                sql(QString("INSERT INTO TblMaturatiParziali (IdAttivita, Cod_Gruppo, Cod_Spesa, Cod_Gruppo_M, "
                            "Cod_Spesa_M, Tot_Spesa) VALUES (%1, 2, 1, %2, %3, %4)")
                        .arg(g_IdAttivita)
                        .arg(m.gruppoM < 0 ? QString("Null") : QString::number(m.gruppoM))
                        .arg(m.spesaM)
                        .arg(m.euro, 0, 'g', 15));
            return true;
        };
        return o;
    }
    ~MaturatiPrintTest() override {
        g_StrutturaProgetto.clear();
        g_PathMdb.clear();
        g_ParametriReport.clear();
        g_StampaInCorso = false;
        g_TipologiaCorso.clear();
    }
    QStringList tabella() {
        QStringList righe;
        const auto rs = snapshotLocale(
            "SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa, Tot_Spesa_Euro FROM "
            "TblStMaturati ORDER BY IdAttivita, Cod_Gruppo_M, Cod_Spesa_M");
        for (; !rs->eof(); rs->moveNext())
            righe << QString("%1 %2/%3 %4 %5")
                         .arg(kl::CLng(rs->field(u"IdAttivita")))
                         .arg(kl::CLng(rs->field(u"Cod_Gruppo_M")))
                         .arg(kl::CLng(rs->field(u"Cod_Spesa_M")))
                         .arg(kl::CDbl(rs->field(u"Tot_Spesa")), 0, 'f', 4)
                         .arg(kl::CDbl(rs->field(u"Tot_Spesa_Euro")), 0, 'f', 4);
        return righe;
    }
    QStringList parametri() const {
        QStringList p;
        for (const ParametroReport& r : g_ParametriReport) p << r.Nome + "=" + r.Valore;
        return p;
    }
    void stampa() { StampaMaturatiRideterminati(crStampa, attesa, opzioni); }

    OpzioniStampaMaturati opzioni;
    QMap<int, QList<Maturato>> maturati;
    QList<int> caricate;
    int fallisce = 0;
    RecordedWait attesa;
    kl::ReportControl crStampa;
    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter printer{device};
};

TEST_F(MaturatiPrintTest, TwoMacroItemsFillTheTableAndTheEightParameters) {
    // 100.00 gives 193627 lire; 0.125 + 1.0 sums unrounded before the
    // lire (2178.30375 to 2178, half to even) and is stored in euro as the
    // pattern of two decimals gives it (1.13, a decimal half away from zero).
    maturati[1000] = {{11, 1, 100.0}, {12, 1, 0.125}, {12, 1, 1.0}};
    maturati[1003] = {{11, 1, 0.5}};
    stampa();
    EXPECT_EQ(caricate, (QList<int>{1000, 1001, 1003}));
    EXPECT_EQ(tabella(), (QStringList{"1000 11/1 193627.0000 100.0000", "1000 12/1 2178.0000 1.1300",
                                      "1003 11/1 968.0000 0.5000"}));
    EXPECT_EQ(parametri(), (QStringList{"DesMacroVoce1=Totale costi diretti", "ImportoMV1=100,50 euro",
                                        "DesMacroVoce2=Totale costi indiretti", "ImportoMV2=1,13 euro",
                                        "DesMacroVoce3=", "ImportoMV3=", "DesMacroVoce4=", "ImportoMV4="}));
    EXPECT_TRUE(g_StampaInCorso);
    EXPECT_EQ(g_IdAttivita, 77);
    EXPECT_EQ(attesa.events, (QStringList{"clessidra", "puntatore"}));
    // The report: its title, each activity's rows in lire and euro, the totals.
    ASSERT_EQ(device->endedJobs().size(), 1u);
    const QStringList testi = device->textStrings();
    for (const char* t : {"ELENCO DEI MATURATI PUBBLICI RIDETERMINATI", "193.627", "100,00", "2.178", "1,13", "968",
                          "0,50", "100,50 euro", "1,13 euro", "Totale costi diretti"})
        EXPECT_TRUE(testi.contains(t)) << t;
    const auto righe = device->texts();
    const auto y = [&righe](const QString& t) {
        return std::find_if(righe.begin(), righe.end(), [&](const kl::RecordedText& r) { return r.text == t; })
            ->position.y();
    };
    EXPECT_LT(y("193.627"), y("2.178"));
    EXPECT_LT(y("2.178"), y("968"));
    EXPECT_LT(y("968"), y("100,50 euro"));
}

// The lire of a maturato that falls on an exact half lira go to the even
// neighbour: 150 euro are 290440.5 lire (290440, not 290441), 50 euro are
// 96813.5 (96814).
TEST_F(MaturatiPrintTest, AnExactHalfLiraGoesToTheEvenNeighbour) {
    ASSERT_EQ(150.0 * 1936.27, 290440.5);
    ASSERT_EQ(50.0 * 1936.27, 96813.5);
    maturati[1000] = {{11, 1, 150.0}};
    maturati[1003] = {{11, 1, 50.0}};
    stampa();
    EXPECT_EQ(tabella(), (QStringList{"1000 11/1 290440.0000 150.0000", "1003 11/1 96814.0000 50.0000"}));
}

TEST_F(MaturatiPrintTest, AnAmountBelowOneHasNoLeadingDigit) {
    maturati[1000] = {{11, 1, 0.5}};
    stampa();
    EXPECT_EQ(parametri().at(1), "ImportoMV1=,50 euro");
}

TEST_F(MaturatiPrintTest, FiveMacroItemsAreRefusedRatherThanPrintedWithoutOne) {
    maturati[1000] = {{11, 1, 10}, {12, 1, 20}, {21, 0, 30}, {22, 0, 40}};
    maturati[1003] = {{23, 0, 50}};
    dialogs
        .expectMessage(
            "Le attività della pratica hanno 5 macrovoci di spesa: la stampa dei maturati ne riporta al "
            "più 4. Non è possibile produrre la stampa dei maturati.")
        .withTitle("Stampa Maturati non disponibile")
        .withIcon(kl::Icon::Critical);
    stampa();
    dialogs.verify();
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(g_IdAttivita, 77);

    // Four are printed.
    maturati[1003].clear();
    stampa();
    EXPECT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(parametri().at(6), "DesMacroVoce4=Macro 22");
}

TEST_F(MaturatiPrintTest, TheMacroItem17Removal) {
    // 1000 comes before 1001, whose budget has group-17 items; 1003 after.
    for (const int id : {1000, 1001, 1003}) maturati[id] = {{11, 1, 10}, {17, 0, 5}};
    stampa();  // the print-and-send window's: every 17/0 row already loaded
    EXPECT_EQ(tabella(), (QStringList{"1000 11/1 19363.0000 10.0000", "1001 11/1 19363.0000 10.0000",
                                      "1003 11/1 19363.0000 10.0000", "1003 17/0 9681.0000 5.0000"}));
    opzioni = con(OpzioniMaturatiCertificazione());
    stampa();  // the certification's: the activity's own row only
    EXPECT_EQ(tabella(),
              (QStringList{"1000 11/1 19363.0000 10.0000", "1000 17/0 9681.0000 5.0000", "1001 11/1 19363.0000 10.0000",
                           "1003 11/1 19363.0000 10.0000", "1003 17/0 9681.0000 5.0000"}));
}

TEST_F(MaturatiPrintTest, TheStructureChoosesTheActivities) {
    g_StrutturaProgetto = "S";
    stampa();
    EXPECT_EQ(caricate, QList<int>{fx::kCorsoAccorpato});
    // No activity of the kind: the report with empty parameters.
    sql("UPDATE Corsi SET ProgrAccorp = 0");
    caricate.clear();
    device->clear();
    stampa();
    EXPECT_TRUE(caricate.isEmpty());
    EXPECT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(parametri(), (QStringList{"DesMacroVoce1=", "ImportoMV1=", "DesMacroVoce2=", "ImportoMV2=",
                                        "DesMacroVoce3=", "ImportoMV3=", "DesMacroVoce4=", "ImportoMV4="}));

    // Another structure ends the program and leaves the previous rows.
    maturati[1000] = {{11, 1, 10}};
    g_StrutturaProgetto = "N";
    stampa();
    const QStringList prima = tabella();
    g_StrutturaProgetto = "X";
    dialogs
        .expectMessage(
            "Tipo di struttura della direttiva non gestito. Contattare il V.M.T. riportando questo "
            "messaggio.")
        .withTitle("KL5500");
    EXPECT_THROW(stampa(), kl::ProgramEnded);
    dialogs.verify();
    EXPECT_EQ(tabella(), prima);
    EXPECT_EQ(g_IdAttivita, 77);
}

TEST_F(MaturatiPrintTest, AnActivityWhoseLoadFailsStopsThePrintAndKeepsThePreviousRows) {
    maturati[1000] = {{11, 1, 10}};
    maturati[1003] = {{11, 1, 20}};
    stampa();
    const QStringList prima = tabella();
    device->clear();
    maturati[1000] = {{11, 1, 99}};
    fallisce = 1001;
    opzioni = con(OpzioniMaturatiCertificazione());
    dialogs.expectMessage("Non è possibile produrre la stampa dei maturati.")
        .withTitle("Stampa Maturati non disponibile")
        .withIcon(kl::Icon::Critical);
    caricate.clear();
    stampa();
    dialogs.verify();
    EXPECT_EQ(caricate, (QList<int>{1000, 1001}));
    EXPECT_EQ(tabella(), prima);
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(g_IdAttivita, 77);
    EXPECT_EQ(g_TipologiaCorso, "X");
}

TEST_F(MaturatiPrintTest, AnErrorFillingOneActivityIsToldAndThePrintGoesOn) {
    // 1000's row without a macro-item cannot enter the print table.
    maturati[1000] = {{-1, 0, 5}, {11, 1, 10}};
    maturati[1003] = {{11, 1, 20}};
    dialogs.expectMessageContaining("Errore in CaricaStMaturati ").withTitle("ERRORE").withIcon(kl::Icon::Critical);
    stampa();
    dialogs.verify();
    EXPECT_EQ(tabella(), QStringList{"1003 11/1 38725.0000 20.0000"});
    EXPECT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(parametri().at(1), "ImportoMV1=20,00 euro");
}

TEST_F(MaturatiPrintTest, RefusedWithoutTheClosingCertificationOfTheCalendarYear) {
    maturati[1000] = {{11, 1, 10}};
    stampa();
    const QStringList prima = tabella();
    sql("UPDATE Stampati SET AnnoSolare = '2010'");
    dialogs
        .expectMessage(
            "Per poter stampare l'elenco dei maturati pubblici rideterminati per le attività della "
            "pratica selezionata, è necessario compilare e stampare la certificazione di chiusura.")
        .withTitle("Stampa non disponibile")
        .withIcon(kl::Icon::Exclamation);
    caricate.clear();
    stampa();
    dialogs.verify();
    EXPECT_TRUE(caricate.isEmpty());
    EXPECT_EQ(tabella(), prima);
}

TEST_F(MaturatiPrintTest, TheFiguresOfSubsystem8AreSummedNeverRecomputed) {
    // The course's closing declaration through the real loader, its items
    // counted by code 2 (parameter × value × hours).
    sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 2 WHERE Cod_Gruppo = 2");
    sql("UPDATE Corsi_Spese_Approvate SET Euro = 0.37 WHERE IdAttivita = 1003");
    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1003, 0, 99, 2, 1, 12, 30)");
    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 0, 99, 2, 1, 7, 20)");
    opzioni.caricaMaturati = nullptr;
    stampa();
    const auto somme = snapshotLocale(
        "SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Sum(Tot_Spesa) AS S FROM TblMaturatiParziali GROUP BY "
        "IdAttivita, Cod_Gruppo_M, Cod_Spesa_M ORDER BY IdAttivita, Cod_Gruppo_M, Cod_Spesa_M");
    QStringList attese;
    for (; !somme->eof(); somme->moveNext()) {
        const double euro = kl::CDbl(somme->field(u"S"));
        attese << QString("%1 %2/%3 %4 %5")
                      .arg(kl::CLng(somme->field(u"IdAttivita")))
                      .arg(kl::CLng(somme->field(u"Cod_Gruppo_M")))
                      .arg(kl::CLng(somme->field(u"Cod_Spesa_M")))
                      .arg(kl::roundHalfEven(euro * 1936.27), 0, 'f', 4)
                      .arg(kl::roundHalfEven(euro, 2), 0, 'f', 4);
    }
    ASSERT_FALSE(attese.isEmpty());
    EXPECT_EQ(tabella(), attese);
    EXPECT_NE(parametri().at(1), "ImportoMV1=,00 euro");
    EXPECT_TRUE(g_StampaInCorso);
}

}  // namespace
