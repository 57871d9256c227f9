#include "core/WorkingContextLoad.h"

#include "ChecksFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "core/cFileINI.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"

namespace {

// The context globals hold stale values before each load, so that every
// value checked was set by the load.
class WorkingContextLoadTest : public ChecksFixture {
protected:
    ~WorkingContextLoadTest() override { g_cFileINI = cFileINI(); }

    void buildAndForget() {
        build();
        g_cFileINI.setNomeFile(program.iniPath());
        g_AnnoSolare = g_AnnGest = g_AnnGestEsteso = g_Quadrimestre = g_Valuta = g_NumPratica = "vecchio";
        g_TipoAttRendiconto = g_DescrDirettiva = g_StrutturaProgetto = g_Decentrato = "vecchio";
        g_Autocertificato = g_RilevaAssunzioni = g_PathMdbVX7310 = g_Provenienza = "vecchio";
        g_NumDetermina = g_DataDetermina = g_NumProtAtto = g_DataProtAtto = g_Obiettivo = "vecchio";
        g_ProvPratica = g_ConvenzioneRep = "vecchio";
        g_CodDiret = 1;
        g_QuadrimestreNum = 7;
        g_ProgrConvenzione = 77;
        g_RAmmesso = g_DirettivaMultiop = g_RevisoreRichiesto = g_ConsuntivoStampato = true;
        g_ConsuntivoTrasmesso = g_RendicontoTrasmesso = true;
        g_DecurtazioneAllievi = false;
        g_PercDecurtazioneAllievi = 0.5;
    }

    void setDirective(const QString& assignments) {
        sql("UPDATE Direttiva SET " + assignments + " WHERE CodDiret = 60 AND AnnGest = '2009'");
    }
};

TEST_F(WorkingContextLoadTest, LoadsTheWholeContextOfTheFixtureDossier) {
    dossier.addFinalReport()
        .set("DataRichiestaRevisore", "10/05/2010")
        .set("ConsuntivoStampato", "S")
        .set("ConsuntivoTrasmesso", "N");
    dossier.addLocal("DirettiveMultiOp").set("CodDiret", 60).set("AnnGest", "2009");
    buildAndForget();
    sql("UPDATE Impostazioni SET Valuta = NULL");
    sql("UPDATE Corsi SET DataProtAtto = '20/01/2009'");
    setDirective(
        "Descrizione = 'Formazione adulti', RAmmesso = True, StrutturaProgetto = 'N', Decentrato = 'M', "
        "DecurtazioneAllievi = 'S', PercDecurtazioneAllievi = 15, Autocertificato = 'S', "
        "RilevaAssunzioni = 'S'");

    ImpostaPreselezioni();

    EXPECT_EQ(g_AnnoSolare, "2009");
    EXPECT_EQ(g_CodDiret, 60);
    EXPECT_EQ(g_AnnGest, "2009");
    EXPECT_EQ(g_AnnGestEsteso, "2008/2009");
    EXPECT_EQ(g_Quadrimestre, "1");
    EXPECT_EQ(g_QuadrimestreNum, 1);
    EXPECT_EQ(g_Valuta, "EURO");
    EXPECT_EQ(g_NumPratica, "2009/1234");
    EXPECT_EQ(g_TipoAttRendiconto, "( 'C', 'I' )");
    EXPECT_EQ(g_DescrDirettiva, "Formazione adulti");
    EXPECT_TRUE(g_RAmmesso);
    EXPECT_EQ(g_StrutturaProgetto, "N");
    EXPECT_EQ(g_Decentrato, "M");
    EXPECT_TRUE(g_DecurtazioneAllievi);
    EXPECT_DOUBLE_EQ(g_PercDecurtazioneAllievi, 0.15);
    EXPECT_EQ(g_Autocertificato, "S");
    EXPECT_EQ(g_RilevaAssunzioni, "S");
    EXPECT_EQ(g_PathMdbVX7310, program.receiptsDatabasePath());
    EXPECT_EQ(g_Provenienza, "ImpostaPreselez");
    EXPECT_EQ(g_NumDetermina, "1234/2009");
    EXPECT_EQ(g_DataDetermina, "15/01/2009");
    EXPECT_EQ(g_NumProtAtto, "004512");
    EXPECT_EQ(g_DataProtAtto, "20/01/2009");
    EXPECT_EQ(g_ProgrConvenzione, 1);
    EXPECT_EQ(g_Obiettivo, "03");
    EXPECT_EQ(g_ProvPratica, "TO");
    EXPECT_EQ(g_ConvenzioneRep, "004512");
    EXPECT_TRUE(g_DirettivaMultiop);
    EXPECT_TRUE(g_RevisoreRichiesto);
    EXPECT_TRUE(g_ConsuntivoStampato);
    EXPECT_FALSE(g_ConsuntivoTrasmesso);
    EXPECT_FALSE(g_RendicontoTrasmesso);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(WorkingContextLoadTest, WithoutAContextRowTheProgramEnds) {
    buildAndForget();
    sql("DELETE * FROM Impostazioni");
    dialogs.expectMessage("Nessuna preselezione impostata.\r\nNon è possibile utilizzare il programma")
        .withTitle("Imposta Criteri")
        .withIcon(kl::Icon::Critical)
        .withButtons(kl::Buttons::Ok);
    EXPECT_THROW(ImpostaPreselezioni(), kl::ProgramEnded);
    dialogs.verify();
    EXPECT_EQ(g_NumPratica, "vecchio");
}

TEST_F(WorkingContextLoadTest, PeriodAndCurrencyAsStored) {
    buildAndForget();
    struct Case {
        const char* quadrimestre;
        const char* valuta;
        int numero;
        const char* valutaLetta;
    };
    for (const Case& c :
         {Case{"C", "'LIRE'", 99, "LIRE"}, Case{"2", "'EURO'", 2, "EURO"}, Case{"3", "NULL", 3, "EURO"}}) {
        sql(QString("UPDATE Impostazioni SET Quadrimestre = '%1', Valuta = %2").arg(c.quadrimestre, c.valuta));
        ImpostaPreselezioni();
        EXPECT_EQ(g_Quadrimestre, c.quadrimestre);
        EXPECT_EQ(g_QuadrimestreNum, c.numero) << c.quadrimestre;
        EXPECT_EQ(g_Valuta, c.valutaLetta);
    }
}

TEST_F(WorkingContextLoadTest, ANullTextInTheContextRowIsAnErrorForTheCaller) {
    buildAndForget();
    sql("UPDATE Impostazioni SET Quadrimestre = NULL");
    EXPECT_EQ(errorNumberOf(ImpostaPreselezioni), kl::err::InvalidUseOfNull);
}

TEST_F(WorkingContextLoadTest, ANonNumericManagementYearIsReportedAndLeavesTheExtendedYear) {
    buildAndForget();
    sql("UPDATE Impostazioni SET AnnGest = '20X9'");
    dialogs
        .expectMessage(
            "ANOMALIA: anno gestione non numerico! Contattare il servizio di assistenza V.M.T. "
            "riportando questo messaggio")
        .withTitle("Imposta Preselezioni")
        .withIcon(kl::Icon::Critical);
    // The directive 60 of "20X9" is not in Direttiva.
    dialogs.expectMessageContaining("20X9").withTitle("Base dati non completa");
    // The check of older certifications cannot tell the rules of such a
    // year: the load stops there with a conversion error.
    EXPECT_EQ(errorNumberOf(ImpostaPreselezioni), kl::err::TypeMismatch);
    dialogs.verify();
    EXPECT_EQ(g_AnnGest, "20X9");
    EXPECT_EQ(g_AnnGestEsteso, "vecchio");
}

TEST_F(WorkingContextLoadTest, TraineeDeductionOfTheDirective) {
    buildAndForget();
    struct Case {
        const char* flag;
        const char* percentuale;
        bool decurtazione;
        double frazione;
        bool avviso;
    };
    const QString avviso =
        "La tabella delle direttive non è aggiornata.\r\nNon è presente il valore relativo alla Percentuale di "
        "Decurtazione Allievi.\r\n\r\nOccorre effettuare l'aggiornamento delle tabelle di decodifica\r\nutilizzando "
        "l'opzione 'Aggiorna Base Dati' del menù principale.";
    for (const Case& c : {Case{"'S'", "15", true, 0.15, false}, Case{"'S'", "NULL", true, 0.2, true},
                          Case{"'S'", "0", true, 0.2, true}, Case{"'N'", "15", false, 0, false},
                          Case{"NULL", "15", false, 0, false}, Case{"'s'", "15", false, 0, false}}) {
        setDirective(QString("DecurtazioneAllievi = %1, PercDecurtazioneAllievi = %2").arg(c.flag, c.percentuale));
        if (c.avviso)
            dialogs.expectMessage(avviso).withTitle("Tabella Direttiva non completa").withIcon(kl::Icon::Information);
        ImpostaPreselezioni();
        dialogs.verify();
        EXPECT_EQ(g_DecurtazioneAllievi, c.decurtazione) << c.flag << " " << c.percentuale;
        EXPECT_DOUBLE_EQ(g_PercDecurtazioneAllievi, c.frazione) << c.flag << " " << c.percentuale;
    }
}

TEST_F(WorkingContextLoadTest, TheDebugCommandLineAddsANoteToTheMissingPercentage) {
    buildAndForget();
    kl::setRawCommandLine("DEBUG");
    setDirective("DecurtazioneAllievi = 'S', PercDecurtazioneAllievi = NULL");
    dialogs.expectMessageContaining("Percentuale di Decurtazione Allievi");
    dialogs
        .expectMessage(
            "Per poter procedere,\r\nATTENZIONE che questo VIENE FATTO anche se non sono in DEBUG,\r\n"
            "utilizzo il vecchio valore (fisso) 20%")
        .withTitle(kl::applicationTitle());
    ImpostaPreselezioni();
    dialogs.verify();
}

TEST_F(WorkingContextLoadTest, AMissingDirectiveEmptiesItsAttributesButKeepsTheDeduction) {
    buildAndForget();
    g_PercDecurtazioneAllievi = 0.3;
    g_DecurtazioneAllievi = true;
    sql("UPDATE Impostazioni SET CodDiret = 61");
    dialogs.expectMessageContaining("61-2009").withTitle("Base dati non completa");
    ImpostaPreselezioni();
    dialogs.verify();
    EXPECT_EQ(g_DescrDirettiva, "");
    EXPECT_FALSE(g_RAmmesso);
    EXPECT_EQ(g_StrutturaProgetto, "");
    EXPECT_EQ(g_Decentrato, "");
    EXPECT_EQ(g_Autocertificato, "");
    EXPECT_EQ(g_RilevaAssunzioni, "");
    EXPECT_TRUE(g_DecurtazioneAllievi);
    EXPECT_DOUBLE_EQ(g_PercDecurtazioneAllievi, 0.3);
    // The dossier's courses are of directive 60: none under 61.
    EXPECT_EQ(g_ProgrConvenzione, -1);
}

TEST_F(WorkingContextLoadTest, ClientCompaniesWithoutStructuredCoursesAreNeverSelfCertified) {
    buildAndForget();
    setDirective("GestioneCommittenti = 'S', Autocertificato = 'S'");
    ImpostaPreselezioni();
    EXPECT_EQ(g_Autocertificato, "S");

    sql("UPDATE Corsi SET CodPercorso = 3 WHERE TipoAttivita <> 'P'");
    ImpostaPreselezioni();
    EXPECT_EQ(g_Autocertificato, "N");

    setDirective("GestioneCommittenti = NULL");
    ImpostaPreselezioni();
    EXPECT_EQ(g_Autocertificato, "S");
}

TEST_F(WorkingContextLoadTest, ADossierWithoutCoursesHasAbsentDossierValues) {
    buildAndForget();
    sql("UPDATE Impostazioni SET NumPratica = '2009/9999'");
    ImpostaPreselezioni();
    EXPECT_EQ(g_NumPratica, "2009/9999");
    EXPECT_EQ(g_NumDetermina, "");
    EXPECT_EQ(g_DataDetermina, "");
    EXPECT_EQ(g_NumProtAtto, "");
    EXPECT_EQ(g_DataProtAtto, "");
    EXPECT_EQ(g_ProgrConvenzione, -1);
    EXPECT_EQ(g_Obiettivo, "");
    EXPECT_EQ(g_ProvPratica, "");
    EXPECT_EQ(g_ConvenzioneRep, "");
}

TEST_F(WorkingContextLoadTest, WithoutTheActNumberItsDateIsIgnored) {
    buildAndForget();
    sql("UPDATE Corsi SET NumProtAtto = NULL, DataProtAtto = '20/01/2009', ProgrConvenzione = NULL, "
        "Prov_Pratica = NULL");
    ImpostaPreselezioni();
    EXPECT_EQ(g_NumProtAtto, "");
    EXPECT_EQ(g_DataProtAtto, "");
    EXPECT_EQ(g_ConvenzioneRep, "");
    EXPECT_EQ(g_ProgrConvenzione, -1);
    EXPECT_EQ(g_ProvPratica, "");
    EXPECT_EQ(g_Obiettivo, "03");
}

TEST_F(WorkingContextLoadTest, CharacteristicsOfActivitiesNoLongerInTheDossierAreRemoved) {
    buildAndForget();
    const QString insert =
        "INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, AnnGest, IdAttivita) "
        "VALUES (1, 1, 60, '%1', '2009', %2)";
    sql(insert.arg("2009/1234").arg(1001));
    sql(insert.arg("2009/1234").arg(4444));  // no longer in the dossier
    sql(insert.arg("2009/7777").arg(5555));  // another dossier
    ImpostaPreselezioni();
    EXPECT_EQ(kl::CLng(localValue("SELECT Count(*) FROM Caratteristiche WHERE IdAttivita = 4444")), 0);
    EXPECT_EQ(kl::CLng(localValue("SELECT Count(*) FROM Caratteristiche WHERE IdAttivita IN (1001, 5555)")), 2);
}

TEST_F(WorkingContextLoadTest, TheLoadEndsWithTheCheckOfOlderCertifications) {
    buildAndForget();
    sql("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita = 1001");
    dialogs.expectMessageContaining(" ( identificativi 1001 )")
        .withTitle("Invalidazione automatica Dati Riconosciuto")
        .answer(kl::Answer::Yes);
    ImpostaPreselezioni();
    dialogs.verify();
    EXPECT_EQ(kl::CStr(localValue("SELECT Certificato FROM Corsi WHERE IdAttivita = 1001")), "N");
}

class FinalReportRowReadersTest : public ChecksFixture {
protected:
    void SetUp() override {
        dossier.addFinalReport();
        build();
    }
    void setRow(const QString& assignments) { sql("UPDATE Rendiconti SET " + assignments); }
};

TEST_F(FinalReportRowReadersTest, AuditorRequestNeedsADate) {
    EXPECT_FALSE(EsisteRichiestaRevisore("2009/9999"));
    for (const auto& [value, requested] : {std::pair{"NULL", false}, {"''", false}, {"'10/05/2010'", true}}) {
        setRow(QString("DataRichiestaRevisore = %1").arg(value));
        EXPECT_EQ(EsisteRichiestaRevisore("2009/1234"), requested) << value;
    }
}

TEST_F(FinalReportRowReadersTest, PrintedAndTransmittedConsuntivo) {
    EXPECT_FALSE(EsisteConsuntivoStampato("2009/1234"));
    EXPECT_FALSE(EsisteConsuntivoTrasmesso("2009/1234"));
    setRow("ConsuntivoStampato = 'S'");
    EXPECT_TRUE(EsisteConsuntivoStampato("2009/1234"));
    EXPECT_FALSE(EsisteConsuntivoTrasmesso("2009/1234"));
    setRow("ConsuntivoTrasmesso = 'S'");
    EXPECT_TRUE(EsisteConsuntivoTrasmesso("2009/1234"));
    EXPECT_FALSE(EsisteConsuntivoStampato("2009/1234' OR 'x' = 'x"));
}

}  // namespace
