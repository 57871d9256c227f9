#include "ReceiptsFixture.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"
#include "receipts/DirectiveTableChecks.h"
#include "receipts/ExclusiveAccessProbe.h"
#include "receipts/FlatRateCifChoice.h"
#include "support/ErrorNumber.h"
#include "support/fixtures/OtherWorkstation.h"

namespace {

using StartupReadsTest = receipts_test::ReceiptsFixture;
using kl::test::fixture::kCodDiret;
using kl::test::fixture::kCorso;
using kl::test::fixture::kCorsoAccorpato;
using kl::test::fixture::kNumPratica;

const QString kAltriUtenti =
    "Attenzione: altri utenti sono connessi alla base dati di VX7310.\r\n"
    "Durante l'elaborazione dei dati nessuna altra postazione deve essere connessa.\r\n"
    "Chiudere tutti gli accessi da VX7310 e ritentare l'operazione.";

const QString kAnomaliaScelta =
    "Non è stato possibile reperire il valore della scelta della modalità di gestione dei CIF necessaria per "
    "verificare gli importi riconosciuti.\r\n"
    "Occorre rieseguire l'applicativo VX7310 dalla postazione Server che provvedere automaticamente ad aggiornare "
    "i dati.\r\n"
    "Se il problema persiste contattare l'assistenza tecnica riportando questo messaggio.\r\n"
    "Si rende necessario terminare l'esecuzione di KL5500.";

TEST_F(StartupReadsTest, ExclusiveProbeLeavesTheConnectionExclusiveOrTellsToCloseOtherAccesses) {
    build();
    ApriConnessioneVX7310("MULTIUTENZA");
    EXPECT_TRUE(VerificaAccessoEsclusivoVX7310Avvio()) << "our own shared connection is replaced, not in the way";
    ASSERT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen());
    EXPECT_THROW(kl::test::OtherWorkstation(program.receiptsDatabasePath(), program.receiptsPassword()),
                 std::runtime_error)
        << "nobody else gets in while the probe holds the file";
    ChiudiConnessioneVX7310();

    kl::test::OtherWorkstation altra(program.receiptsDatabasePath(), program.receiptsPassword());
    {
        ScriptedDialogs dlg;
        dlg.expectMessage(kAltriUtenti).withTitle("VX7310 - Elaborazione Dati.").withIcon(kl::Icon::Information);
        EXPECT_FALSE(VerificaAccessoEsclusivoVX7310Avvio());
        EXPECT_FALSE(g_cnVX7310 && g_cnVX7310->isOpen());
    }
    g_ModoEsecuzione = "DEBUG";
    {
        ScriptedDialogs dlg;
        dlg.expectMessageContaining("Errore 3356\r\n");
        dlg.expectMessage(kAltriUtenti);
        EXPECT_FALSE(VerificaAccessoEsclusivoVX7310Avvio());
    }
    altra.leave();
    EXPECT_TRUE(VerificaAccessoEsclusivoVX7310Avvio());
}

TEST_F(StartupReadsTest, DirectiveFlatRateFlagIsSOnlyAndAMissingRowIsAnError) {
    build();
    ApriConnessioneVX7310("MULTIUTENZA");
    EXPECT_TRUE(DirettivaFlagForfaitCIF(kCodDiret, "2009"));
    EXPECT_EQ(kl::test::errorNumberOf([] { DirettivaFlagForfaitCIF(kCodDiret, "2010"); }), 3021);
    ChiudiConnessioneVX7310();
    for (const char* valore : {"Null", "'N'", "''", "'s'"}) {
        receiptsSql(QString("UPDATE Direttiva SET FlagForfaitCIF = %1").arg(valore));
        ApriConnessioneVX7310("MULTIUTENZA");
        EXPECT_FALSE(DirettivaFlagForfaitCIF(kCodDiret, "2009")) << valore;
        ChiudiConnessioneVX7310();
    }
}

TEST_F(StartupReadsTest, DossierFlatRateChoiceFollowsTheDirectiveThenTheDossierRow) {
    build();
    const auto scelta = [] {
        ApriConnessioneVX7310("MULTIUTENZA");
        const QString esito = LeggiSceltaForfaitCIFDirettiva();
        ChiudiConnessioneVX7310();
        return esito;
    };
    EXPECT_EQ(scelta(), "S");
    receiptsSql("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = Null");
    EXPECT_EQ(scelta(), "N");
    receiptsSql("DELETE * FROM ConvenzioneSceltaCIFAnnualita");
    receiptsSql("UPDATE Direttiva SET FlagForfaitCIF = 'N'");
    EXPECT_EQ(scelta(), "N") << "a directive without the flat rate never reads the dossier's row";

    receiptsSql("UPDATE Direttiva SET FlagForfaitCIF = 'S'");
    ScriptedDialogs dlg;
    dlg.expectMessage(kAnomaliaScelta).withTitle("Anomalia Bloccante").withIcon(kl::Icon::Information);
    EXPECT_THROW(scelta(), kl::ProgramEnded) << "a flat-rate directive whose dossier has no choice row";
}

TEST_F(StartupReadsTest, DossierFlatRateChoiceRetriedInDebugAndUnreadableWithoutConnection) {
    build();
    kl::setRawCommandLine("DEBUG");
    receiptsSql("DELETE * FROM ConvenzioneSceltaCIFAnnualita");
    ApriConnessioneVX7310("MULTIUTENZA");
    ScriptedDialogs dlg;
    dlg.expectMessage("Resume").answer(kl::Answer::Ok).andDo([this] {
        receiptsSql(QString("INSERT INTO ConvenzioneSceltaCIFAnnualita (NumPratica, ForfaitCIF) VALUES ('%1', 'S')")
                        .arg(kNumPratica));
    });
    EXPECT_EQ(LeggiSceltaForfaitCIFDirettiva(), "S") << "the read tried again after the row came";
    ChiudiConnessioneVX7310();
    kl::setRawCommandLine("");
    dlg.expectMessage(kAnomaliaScelta);
    EXPECT_THROW(LeggiSceltaForfaitCIFDirettiva(), kl::ProgramEnded) << "connection not open";
}

TEST_F(StartupReadsTest, FlatRateSharesOfPor4CoursesNotCertified) {
    dossier.addFlatRateCifShare(kCorsoAccorpato, 300);
    dossier.addQuoteShare("000000", "2009", kCorso, "e", 1, 100, 100);
    build();
    receiptsSql(QString("DELETE * FROM GiustifCorsi WHERE AnnualitaCIF = '0000' AND IdAttivita = %1").arg(kCorso));
    const auto esiste = [] {
        ApriConnessioneVX7310("MULTIUTENZA");
        const bool esito = EsisteQuotaParteForfaitPraticaPOR4(kNumPratica);
        ChiudiConnessioneVX7310();
        return esito;
    };
    EXPECT_FALSE(esiste()) << "TipoPOR 1";
    receiptsSql(QString("UPDATE Corsi SET TipoPOR = 4 WHERE IdAttivita = %1").arg(kCorso));
    EXPECT_FALSE(esiste()) << "the POR-4 course has only an actual-cost CIF share";
    receiptsSql(
        QString("UPDATE Corsi SET TipoPOR = 4, Certificato633 = 'S' WHERE IdAttivita = %1").arg(kCorsoAccorpato));
    EXPECT_FALSE(esiste()) << "certified";
    receiptsSql(QString("UPDATE Corsi SET Certificato633 = Null WHERE IdAttivita = %1").arg(kCorsoAccorpato));
    EXPECT_TRUE(esiste()) << "a Null Certificato633 is not \"S\"";
    ApriConnessioneVX7310("MULTIUTENZA");
    EXPECT_FALSE(EsisteQuotaParteForfaitPraticaPOR4("2001/1"));
}

class DirectiveTableChecksTest : public receipts_test::ReceiptsFixture {
protected:
    DirectiveTableChecksTest() { program.upgradedStructure(); }
    void localSql(const QString& sql) { g_dbKL5500->execute(sql, kl::FailOnError); }
};

TEST_F(DirectiveTableChecksTest, DirectiveAttributesMissingWhenNullOrEmpty) {
    build();
    localSql("UPDATE Direttiva SET StrutturaDirettiva = 'L1', FlagForfaitCIF = 'S'");
    EXPECT_TRUE(DirettiveConFlagForfaitCIF());
    EXPECT_TRUE(DirettiveConStrutturaDirettiva());
    localSql(
        "INSERT INTO Direttiva (CodDiret, AnnGest, StrutturaDirettiva, FlagForfaitCIF) VALUES (1, '2010', '', 'N')");
    EXPECT_TRUE(DirettiveConFlagForfaitCIF());
    EXPECT_FALSE(DirettiveConStrutturaDirettiva()) << "an empty StrutturaDirettiva";
    localSql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', FlagForfaitCIF = Null WHERE CodDiret = 1");
    EXPECT_FALSE(DirettiveConFlagForfaitCIF()) << "a Null FlagForfaitCIF";
    EXPECT_TRUE(DirettiveConStrutturaDirettiva());
    localSql("DELETE * FROM Direttiva");
    EXPECT_TRUE(DirettiveConFlagForfaitCIF()) << "an empty table";
    EXPECT_TRUE(DirettiveConStrutturaDirettiva());
}

TEST_F(DirectiveTableChecksTest, ClientCompanyManagementByCountMissingRowIsFalse) {
    build();
    EXPECT_FALSE(DirettivaGestioneCommittentiEsiste(kCodDiret, "2009"));
    localSql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    EXPECT_TRUE(DirettivaGestioneCommittentiEsiste(kCodDiret, "2009"));
    EXPECT_FALSE(DirettivaGestioneCommittentiEsiste(kCodDiret, "2010")) << "no row";
    EXPECT_FALSE(DirettivaGestioneCommittentiEsiste(kCodDiret + 1, "2009"));
}

}  // namespace
