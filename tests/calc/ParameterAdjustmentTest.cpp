#include "calc/ParameterAdjustment.h"
#include "calc/ParameterReductionRules.h"

#include "ParameterReductionFixture.h"
#include "core/Globals.h"
#include "core/ProgramVersion.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/TextFile.h"
#include "platform/db/StatementFailure.h"

#include <QFile>
#include <QFileInfo>

namespace {

class ParameterAdjustmentTest : public ParameterReductionFixture {
protected:
    void SetUp() override {
        ParameterReductionFixture::SetUp();
        impostaVersioneProgramma({3, 12, 0});
        mappa(1, "2006", 11, 1, 11);
    }
    void TearDown() override { resetVersioneProgramma(); }
    QString elenco() const { return fileElencoPraticheAggiornate(); }
    QString vecchio() const {
        QString p = elenco();
        return p.replace(".txt", "Old.txt");
    }
};

TEST_F(ParameterAdjustmentTest, EligibilityFollowsTheFourDirectiveYearRules) {
    corso(6001, 33, "2006");
    corso(6002, 33, "2006");
    voce(6002, 15, 1, 1, 1, 1, 1);
    corso(6003, 2, "2005");
    corso(6004, 5, "2004", "C", 0, "'31/08/2005'");
    corso(6005, 5, "2004", "C", 0, "'01/09/2005'");
    corso(6006, 5, "2004", "C", 0, "Null");
    struct Caso {
        qint32 id;
        quint8 diret;
        const char* anno;
        const char* pratica;
        bool applicabile;
    };
    const Caso casi[] = {
        {6000, 1, "2006", "X", true},     {6000, 1, "2005", "X", false},   {6001, 33, "2006", "R/33", false},
        {6002, 33, "2006", "R/33", true}, {6003, 2, "2005", "R/2", true},  {6004, 5, "2004", "R/5", false},
        {6005, 5, "2004", "R/5", true},   {6005, 5, "2006", "R/5", false}, {6005, 60, "2009", "R/5", false},
    };
    for (const Caso& c : casi) {
        const kl::Variant data = value(
            QStringLiteral("SELECT DataDetermina FROM Corsi WHERE IdAttivita = %1").arg(c.id == 6000 ? 6005 : c.id));
        EXPECT_EQ(DecurtazioneApplicabile(c.id, c.pratica, c.diret, c.anno, data), c.applicabile)
            << c.id << " " << int(c.diret) << "-" << c.anno;
    }
    // A voucher-path course anywhere in the dossier excludes them all.
    corso(6007, 2, "2005");
    sql("UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = 6007");
    EXPECT_FALSE(DecurtazioneApplicabile(6003, "R/2", 2, "2005", kl::Variant::null()));
    // The date is read only where the rule needs it.
    EXPECT_TRUE(DecurtazioneApplicabile(6006, "R/1", 1, "2006", kl::Variant::null()));
    EXPECT_THROW(DecurtazioneApplicabile(6006, "R/5", 5, "2004", kl::Variant::null()), kl::AppError);
}

TEST_F(ParameterAdjustmentTest, ThePassReducesMarksListsAndRoundsOnce) {
    corso(5001, 1, "2006");
    voce(5001, 11, 1, 10.123456789, 1, 1, 10.123456789);
    corso(5002, 1, "2006");
    corso(5003, 1, "2006");
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 5003");
    corso(5301, 33, "2006");
    corso(5401, 5, "2004", "C", 0, "'31/08/2005'");
    corso(5402, 5, "2004", "C", 0, "'01/09/2005'");
    kl::textfile::writeLines(elenco(), {"vecchio"});
    kl::textfile::writeLines(vecchio(), {"più vecchio"});

    const QString path = QFileInfo(elenco()).absoluteFilePath();
    dialogs
        .expectMessage(
            "IN OTTEMPERANZA ALLA NOTA REGIONALE DEL 30/03/2006 RELATIVA ALLE SPESE DI CERTIFICAZIONE RENDICONTI,\r\n"
            "E' STATA APPLICATA UNA RIDUZIONE AI PARAMETRI DI SPESA APPROVATI sulle seguenti pratiche:\r\n\r\n"
            "R/1, R/5\r\n\r\n"
            "Dovranno essere verificati i dati di consuntivo e riconosciuto eventualmente già inseriti.\r\n\r\n"
            "E' stato creato il file:\r\n" +
            path + "\r\nin modo che sia possibile stampare questo elenco.")
        .withTitle("Adeguamento Parametri di Spesa")
        .withIcon(kl::Icon::Information);
    dialogs.expectText("ElencoPraticheAggiornate3120.txt");
    AdeguaParametriSpesa();
    dialogs.verify();

    EXPECT_EQ(segni(5001), "S|5.8.5.");
    EXPECT_EQ(segni(5002), "S|5.8.5.");
    EXPECT_EQ(segni(5003), "<null>|<null>");
    EXPECT_EQ(segni(5301), "N|<null>");
    EXPECT_EQ(segni(5401), "N|<null>");
    EXPECT_EQ(segni(5402), "S|5.8.5.");
    // Reduced by 0.05, then the rounding pass: Euro to 5 decimals, TotEuro 2.
    EXPECT_EQ(rows("SELECT Euro, TotEuro FROM Corsi_Spese_Approvate WHERE IdAttivita = 5001"),
              QStringList{"10,07346|10,07"});
    EXPECT_EQ(kl::textfile::readAll(elenco()),
              "\r\nIN OTTEMPERANZA ALLA NOTA REGIONALE DEL 30/03/2006 RELATIVA ALLE SPESE DI CERTIFICAZIONE "
              "RENDICONTI,\r\nE' STATA APPLICATA UNA RIDUZIONE AI PARAMETRI DI SPESA APPROVATI sulle seguenti "
              "pratiche:\r\n\r\n1 - 2006 - R/1\r\n5 - 2004 - R/5\r\n\r\n\r\nDovranno essere verificati i dati di "
              "consuntivo e riconosciuto eventualmente già inseriti.\r\n\r\n\r\n\r\n\r\n\r\nNota: questo file viene "
              "sovrascritto nel caso in cui si proceda all'aggiornamento di un'altra base dati.\r\nè consigliabile "
              "quindi salvarlo con un nome diverso o in una nuova cartella.\r\n");
    EXPECT_EQ(kl::textfile::readAll(vecchio()), "vecchio\r\n");

    // A second start finds nothing to examine: no file, no message.
    QFile::remove(elenco());
    AdeguaParametriSpesa();
    EXPECT_FALSE(QFile::exists(elenco()));
}

TEST_F(ParameterAdjustmentTest, AFailedReductionLeavesTheCourseUnmarkedForTheNextStart) {
    corso(5001, 1, "2006");
    voce(5001, 11, 1, 10, 10, 10, 1000);
    {
        kl::db::StatementFailure guasto("CommittentiGestitiRicon");
        dialogs.expectMessageContaining("3035 - ");
        AdeguaParametriSpesa();
        dialogs.verify();
    }
    EXPECT_EQ(segni(5001), "<null>|<null>");
    EXPECT_EQ(approvata(5001, 11, 1), "10|19363|1000|1936270");
    EXPECT_FALSE(QFile::exists(elenco()));

    dialogs.expectMessageContaining("R/1");
    dialogs.expectText("ElencoPraticheAggiornate3120.txt");
    AdeguaParametriSpesa();
    EXPECT_EQ(segni(5001), "S|5.8.5.");
    EXPECT_EQ(approvata(5001, 11, 1), "9,95|19363|995|1926588");
}

TEST_F(ParameterAdjustmentTest, TheDossierCheckAndTheReaders) {
    corso(5001, 1, "2006");
    corso(5002, 1, "2006");
    sql("UPDATE Corsi SET DecurtazioneParametro = 'S', RegoleDecurtParam = '5.8.5.' WHERE IdAttivita = 5001");
    // 5002 is eligible and not yet reduced.
    EXPECT_FALSE(VerificaDecurtazioneParametri("R/1", 1, "2006"));
    sql("UPDATE Corsi SET DecurtazioneParametro = 'S', RegoleDecurtParam = '5.8.4.' WHERE IdAttivita = 5002");
    EXPECT_TRUE(VerificaDecurtazioneParametri("R/1", 1, "2006"));
    EXPECT_TRUE(EsistonoPraticheDaDecurtare("R/1"));
    EXPECT_FALSE(EsistonoPraticheDaDecurtare(""));
    EXPECT_TRUE(LeggiDecurtazioneParametro(5002));
    EXPECT_FALSE(LeggiRegoleDecurtParam(5002));
    EXPECT_TRUE(LeggiRegoleDecurtParam(5001));
    EXPECT_EQ(RicavaDecurtazioneParametro(5002), "S");
    EXPECT_EQ(RicavaNumPraticaDaAttivita(5002), "R/1");
    EXPECT_EQ(RicavaNumPraticaDaAttivita(999999), "");

    // Other directives pass whatever their courses hold; so does a
    // transmitted final report.
    corso(5301, 33, "2005");
    sql("UPDATE Corsi SET TipoRapporto = Null WHERE IdAttivita = 5301");
    EXPECT_TRUE(VerificaDecurtazioneParametri("R/33", 33, "2005"));
    sql("UPDATE Corsi SET DecurtazioneParametro = Null WHERE IdAttivita = 5002");
    g_RendicontoTrasmesso = true;
    EXPECT_TRUE(VerificaDecurtazioneParametri("R/1", 1, "2006"));
    g_RendicontoTrasmesso = false;

    // A course awaiting its decision without TipoRapporto ends the program.
    sql("UPDATE Corsi SET TipoRapporto = '' WHERE IdAttivita = 5002");
    dialogs
        .expectMessage("I dati dei corsi non sono aggiornati. La pratica deve essere aggiornata dal menù principale.")
        .withTitle("Dati pratica non aggiornati")
        .withIcon(kl::Icon::Critical);
    dialogs.expectMessage("Riavviare l'applicativo e scaricare la pratica.");
    EXPECT_THROW(VerificaDecurtazioneParametri("R/1", 1, "2006"), kl::ProgramEnded);
}

}  // namespace
