#include "OtherProcessHold.h"
#include "QuoteSharesFixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/RunMode.h"
#include "receipts/DossierAlignment.h"
#include "receipts/ReceiptsLink.h"

namespace {

using namespace kl::test::fixture;
using receipts_test::OtherProcessHold;

class ReceiptsLinkTest : public receipts_test::QuoteSharesFixture {
protected:
    // The receipts database as the fixture leaves it, closed in this process.
    void buildClosed() {
        build();
        g_cnVX7310->close();
        g_cnVX7310.reset();
    }
    kl::OpenOptions shared() const { return kl::OpenOptions::sharedWith(program.receiptsPassword()); }
    kl::OpenOptions exclusive() const { return kl::OpenOptions::exclusiveWith(program.receiptsPassword()); }
    void expectOthersConnected() {
        dialogs
            .expectMessage(righeMessaggio({"Attenzione: altri utenti sono connessi alla base dati di VX7310.",
                                           "Durante l'elaborazione dei dati da trasmettere nessuna altra postazione "
                                           "deve essere connessa.",
                                           "Chiudere tutti gli accessi da VX7310 e ritentare l'operazione."}))
            .withIcon(kl::Icon::Information)
            .withTitle("VX7310 - Elaborazione Dati.");
    }
    int sharesLocked() {
        return int(program.openReceipts()
                       ->openRecordset("SELECT Count(*) FROM GiustifCorsi WHERE RevisoreRichiesto = 'S'")
                       ->field(0)
                       .numberValue());
    }
};

TEST_F(ReceiptsLinkTest, TheModesAgainstAnotherProgramHoldingTheFile) {
    buildClosed();
    OtherProcessHold other(g_PathMdbVX7310, shared());
    ASSERT_TRUE(other.held());
    EXPECT_EQ(errorNumberOf([] { ApriConnessioneVX7310("ESCLUSIVO"); }), kl::dberr::DatabaseOpenedExclusively);
    EXPECT_EQ(g_cnVX7310, nullptr);
    ApriConnessioneVX7310("Multiutenza");
    EXPECT_TRUE(g_cnVX7310->isOpen()) << "shared users coexist";
    ApriConnessioneVX7310("qualsiasi");
    EXPECT_FALSE(g_cnVX7310->options().exclusive) << "any other mode text opens shared";
    ChiudiConnessioneVX7310();
    other.release();

    ApriConnessioneVX7310("esclusivo");
    EXPECT_FALSE(OtherProcessHold(g_PathMdbVX7310, shared()).held()) << "an exclusive opening keeps others out";
    ChiudiConnessioneVX7310();
}

TEST_F(ReceiptsLinkTest, TheExclusiveProbe) {
    buildClosed();
    {
        OtherProcessHold other(g_PathMdbVX7310, shared());
        ASSERT_TRUE(other.held());
        expectOthersConnected();
        EXPECT_FALSE(VerificaAperturaDB());
        EXPECT_EQ(g_cnVX7310, nullptr);
        dialogs.verify();

        g_ModoEsecuzione = "DEBUG";
        dialogs.expectMessageContaining("Errore 3356\r\n").withButtons(kl::Buttons::Ok);
        expectOthersConnected();
        EXPECT_FALSE(VerificaAperturaDB());
        dialogs.verify();
        g_ModoEsecuzione.clear();
    }
    ApriConnessioneVX7310("MULTIUTENZA");
    EXPECT_TRUE(VerificaAperturaDB()) << "our own shared connection is replaced, not an obstacle";
    EXPECT_TRUE(g_cnVX7310->options().exclusive);
    EXPECT_FALSE(OtherProcessHold(g_PathMdbVX7310, shared()).held());
    ChiudiConnessioneVX7310();

    kl::IniFile(program.iniPath()).write("DATABASE ESTERNI", "Password_VX7310", "sbagliata");
    expectOthersConnected();
    EXPECT_FALSE(VerificaAperturaDB()) << "a wrong password never raises";
    EXPECT_EQ(g_cnVX7310, nullptr);
}

TEST_F(ReceiptsLinkTest, TheWholeTableWayInIsExclusive) {
    buildClosed();
    {
        OtherProcessHold other(g_PathMdbVX7310, shared());
        EXPECT_EQ(errorNumberOf([] { ApriDbVX7310(); }), kl::dberr::DatabaseOpenedExclusively);
        EXPECT_EQ(g_dbVX7310, nullptr);
    }
    ApriDbVX7310();
    ApriConnessioneVX7310("MULTIUTENZA");
    EXPECT_TRUE(g_cnVX7310->isOpen()) << "one program may hold both ways in";
    EXPECT_FALSE(OtherProcessHold(g_PathMdbVX7310, shared()).held());
    ChiudiConnessioneVX7310();
    ChiudiDbVX7310();
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_TRUE(OtherProcessHold(g_PathMdbVX7310, exclusive()).held()) << "nothing left open";
}

TEST_F(ReceiptsLinkTest, LockingTheDossierQuoteShares) {
    dossier.addActivity({.idAttivita = 2001, .denCorso = "Altra pratica"}).receipts.set("NumPratica", "2009/9999");
    dossier.addQuoteShare(kGiustifTutor, kAnnualitaNormale, 2001, "b", 2, 10, 1);
    buildClosed();
    ImpostaRevisoreRichiesto("2009/5555");
    EXPECT_EQ(sharesLocked(), 0) << "a dossier without shares: nothing changes, nothing is said";
    ImpostaRevisoreRichiesto(kNumPratica);
    EXPECT_EQ(sharesLocked(), 9) << "every share of the dossier's courses, the other dossier's left";
    EXPECT_EQ(g_cnVX7310, nullptr);

    g_PathMdbVX7310 = folder.filePath("Manca.mdb");
    dialogs.expectMessageContaining("3024 - ").withIcon(kl::Icon::None);
    ImpostaRevisoreRichiesto(kNumPratica);
    dialogs.verify();
}

TEST_F(ReceiptsLinkTest, ReceiptsReadyForTheDefinitiveFinalReport) {
    buildClosed();
    const auto receipts = [this](const char* statement) {
        program.openReceipts()->execute(statement, kl::FailOnError);
    };
    EXPECT_EQ(VerificaGiustificativiVX7310(), "Non tutti i giustificativi collegati alla pratica risultano vidimati.")
        << "first check first, also with recognised amounts missing";
    receipts("UPDATE ElencoGiustif SET DocumentoVidimato = True");
    EXPECT_EQ(VerificaGiustificativiVX7310(),
              "Esistono quote parte legate alla pratica per le quali non è stato indicato l'importo riconosciuto.");
    receipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 1");
    receipts("UPDATE GiustifCorsi SET TotDocumentiCif = Null WHERE ProgrGiustificativo = '000000'");
    EXPECT_EQ(VerificaGiustificativiVX7310(),
              "Sulla pratica esistono quote parte di tipo CIF per le quali non è stato indicato il numero di documenti "
              "CIF.");
    receipts("UPDATE GiustifCorsi SET TotDocumentiCif = 3");
    EXPECT_EQ(VerificaGiustificativiVX7310(), "");
    EXPECT_EQ(g_dbVX7310, nullptr);

    OtherProcessHold other(g_PathMdbVX7310, shared());
    EXPECT_EQ(VerificaGiustificativiVX7310(), "La base dati di VX7310 non è accessibile in modalità esclusiva.");
    EXPECT_EQ(g_dbVX7310, nullptr);
}

TEST_F(ReceiptsLinkTest, SeatDataOfTheFinalReport) {
    dossier.addFinalReport();
    build();
    EXPECT_TRUE(VerificaDatiSedeRendiconto());
    sql("UPDATE Rendiconti SET TelAmmRend = Null");
    EXPECT_FALSE(VerificaDatiSedeRendiconto()) << "separate administrative seat incomplete";
    sql("UPDATE Rendiconti SET AmmCoincide = True");
    EXPECT_TRUE(VerificaDatiSedeRendiconto()) << "the administrative seat is the seat";
    sql("UPDATE Rendiconti SET RiferimentoRend = ''");
    EXPECT_FALSE(VerificaDatiSedeRendiconto());

    g_NumPratica = "2009/5555";
    dialogs.expectMessageContaining("3021 - ");
    EXPECT_FALSE(VerificaDatiSedeRendiconto());
    dialogs.verify();
}

}  // namespace
