// "Cancella" of the older section-1 window at riconosciuto: the deletion
// through the selector, the refusal for the sample of an automatic
// riconosciuto, and a deletion failing half-way.

#include "Sez1ConsuntivoOLDFixture.h"

#include "consuntivo/windows/ConsuntivoWindows.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/db/StatementFailure.h"
#include "selection/windows/Sez1_SelCorso.h"
#include "support/fixtures/FixtureDossier.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace sez1_old_riconosciuto_test {

using namespace kl::test::fixture;

// The principal course reported and certified: its consuntivo, its
// recognised rows and maturato, the rideterminato values of period 60 in
// both tables and a value of another period, the suppression data and the
// reportable trainees. Opened at riconosciuto.
class Sez1_ConsuntivoOLDRiconosciutoTest : public Sez1ConsuntivoOLDFixture {
protected:
    void costruisci() {
        buildSez1();
        g_Autocertificato.clear();
        g_ModoSezione = QStringLiteral("RICONOSCIUTO");
        g_RiapriConsuntivo = false;
        sql("UPDATE Corsi SET Rendicontato = 'S', RendAllM = 4, RendAllF = 2, RendOre = 500, RiconAllM = 3, "
            "RiconAllF = 1, RiconOre = 400, RiconVA = 2, Certificato = 'S', CommittentiGestitiRicon = 'S', "
            "RideterPubbRicon = 12, RiconosciutoAutomatico = 'N', AllieviRendicontabili = 4, "
            "CausaleSoppressione = 110, IdOperazione = 7 WHERE IdAttivita = 1001");
        for (const char* tabella : {"Consuntivi", "Riconosciuti"})
            sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                               "Totale_Spesa_Euro) VALUES (1001, 11, 1, 1001, 5)")
                    .arg(QLatin1String(tabella)));
        sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 11, 1, 5)");
        for (const char* tabella : {"Val_Att_e_Ore", "Val_Att_e_Ore_Provvi"})
            for (const char* periodo : {"60", "99"})
                sql(QStringLiteral("INSERT INTO %1 (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                                   "Val_Att, Ore) VALUES (1001, 0, %2, 2, 1, 3, 4)")
                        .arg(QLatin1String(tabella), QLatin1String(periodo)));
    }
    // Everything the deletion may touch but the maturato and the
    // rideterminato's work copy, which the window's loading builds again.
    QStringList dati() {
        QStringList r = righe(
            "SELECT RiconAllM, RiconAllF, RiconOre, RiconVA, Certificato, CommittentiGestitiRicon, RideterPubbRicon, "
            "RiconosciutoAutomatico, AllieviRendicontabili, CausaleSoppressione, Rendicontato, RendAllM, RendOre "
            "FROM Corsi WHERE IdAttivita = 1001");
        for (const char* tabella : {"Consuntivi", "Riconosciuti"})
            r << QLatin1String(tabella)
              << righe(
                     QStringLiteral("SELECT Cod_Gruppo_M FROM %1 WHERE IdAttivita = 1001").arg(QLatin1String(tabella)));
        return r << righe("SELECT Quadrimestre FROM Val_Att_e_Ore WHERE IdAttivita = 1001 ORDER BY Quadrimestre");
    }
    static void cancella() { c<QPushButton>("cmdCancella")->click(); }
};

// From the selector: No to "Confermi cancellazione ?" keeps everything;
// Yes erases the recognised figures, rows and maturato and the period-60
// values, keeps the consuntivo, the suppression cause, the automatic mark
// and the reportable trainees, and the selector reopens the window on the
// same activity.
TEST_F(Sez1_ConsuntivoOLDRiconosciutoTest, DeletingTheRecognisedDataReopensTheWindow) {
    dossier.underDirective(61, QStringLiteral("M"));
    costruisci();
    g_CodDiret = 61;
    QStringList prima;
    Sez1_SelCorso& s = Sez1_SelCorso::instance();
    dialogs.expectMessageContaining("non tutte le attività della pratica sono state ancora gestite");
    s.showModeless();
    s.cmbCorsi()->setCurrentIndex(1);
    ASSERT_EQ(g_IdAttivita, kCorso);
    RegistraFinestreConsuntivo();
    int aperture = 0;
    bool cancellabile = false, rimasta = false, invariato = false, vuota = false;
    std::function<void()> passo = [&] {
        ++aperture;
        if (aperture == 1) {
            cancellabile = c("cmdCancella")->isEnabled();
            prima = dati();
            dialogs.expectMessage("Confermi cancellazione ?")
                .withTitle("Cancella Dati di Riconosciuto")
                .withIcon(kl::Icon::None)
                .answer(kl::Answer::No);
            cancella();
            rimasta = Sez1_ConsuntivoOLD::isLoaded();
            invariato = dati() == prima;
            dialogs.expectMessage("Confermi cancellazione ?").answer(kl::Answer::Yes);
            QTimer::singleShot(0, passo);
            cancella();
            return;
        }
        vuota = testo("txtAllM_R").isEmpty();
        Sez1_ConsuntivoOLD::instance().unload();
    };
    QTimer::singleShot(0, passo);
    s.control<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_TRUE(cancellabile);
    EXPECT_TRUE(rimasta);
    EXPECT_TRUE(invariato);
    EXPECT_EQ(aperture, 2) << "reopened on the same activity";
    EXPECT_TRUE(vuota);
    EXPECT_EQ(dati(), (QStringList{"<null>|<null>|<null>|<null>||N|<null>|N|4|110|S|4|500", "Consuntivi", "11",
                                   "Riconosciuti", "99"}));
}

// Another activity of the operation compiled automatically from this one:
// the deletion is refused, nothing asked and nothing changed. The activity
// itself and the activities of other operations do not count.
TEST_F(Sez1_ConsuntivoOLDRiconosciutoTest, TheSampleOfAnAutomaticRiconosciutoIsNotDeleted) {
    costruisci();
    sql("UPDATE Corsi SET IdOperazione = 8, RiconosciutoAutomatico = 'S' WHERE IdAttivita = 1002");
    apri(kCorso);
    const QStringList prima = dati();
    ASSERT_TRUE(c("cmdCancella")->isEnabled());
    dialogs.expectMessage("Confermi cancellazione ?").answer(kl::Answer::No);
    cancella();
    dialogs.verify();

    sql("UPDATE Corsi SET IdOperazione = 7 WHERE IdAttivita = 1002");
    dialogs
        .expectMessage(
            "Il presente corso fa parte del 'Campione' in base al quale sono stati compilati in modo "
            "automatico i dati di riconosciuto di almeno una attività appartenente alla stessa "
            "operazione\r\nNon è possibile cancellare i dati.")
        .withTitle("Cancella Dati di Riconosciuto")
        .withIcon(kl::Icon::Information);
    cancella();
    dialogs.verify();
    EXPECT_TRUE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_EQ(dati(), prima);
}

// A deletion failing half-way leaves every table and the course record as
// stored and the window open; told once. Once the failure is gone the
// same deletion goes through.
TEST_F(Sez1_ConsuntivoOLDRiconosciutoTest, ADeletionFailingHalfWayKeepsEverything) {
    costruisci();
    apri(kCorso);
    const QStringList prima = dati();
    const QString ricostruiti =
        "SELECT 'TblMaturati', Count(*) FROM TblMaturati WHERE IdAttivita = 1001 UNION ALL SELECT 'copia', Count(*) "
        "FROM Val_Att_e_Ore_Provvi WHERE IdAttivita = 1001 AND Quadrimestre = 60";
    ASSERT_EQ(righe(ricostruiti), (QStringList{"TblMaturati|1", "copia|1"}));
    {
        kl::db::StatementFailure guasto("DELETE * FROM Val_Att_e_Ore WHERE", 0, 3035,
                                        kl::db::StatementFailure::Level::Program);
        dialogs.expectMessage("Confermi cancellazione ?").answer(kl::Answer::Yes);
        dialogs.expectMessageContaining("Risorse di sistema esaurite").withIcon(kl::Icon::Critical);
        cancella();
        dialogs.verify();
    }
    ASSERT_TRUE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_EQ(dati(), prima);
    EXPECT_EQ(kl::CStr(Sez1_ConsuntivoOLD::instance().corso()->field("Certificato")), "S") << "the row as stored";
    EXPECT_FALSE(g_RiapriConsuntivo);
    dialogs.expectMessage("Confermi cancellazione ?").answer(kl::Answer::Yes);
    cancella();
    dialogs.verify();
    EXPECT_FALSE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_EQ(righe("SELECT Certificato FROM Corsi WHERE IdAttivita = 1001"), QStringList{""});
    EXPECT_EQ(righe(ricostruiti), (QStringList{"TblMaturati|0", "copia|0"}));
}

}  // namespace sez1_old_riconosciuto_test
