#include "r1print/gate/QuoteShareChecks.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "receipts/QuoteShareRulesFixture.h"
#include "services/ServiceCallFixture.h"
#include "support/fixtures/OtherWorkstation.h"

#include <QDir>
#include <QFile>

namespace {

using namespace kl::test::fixture;
using kl::test::OtherWorkstation;

const QString kRifiuto =
    "Fino quando la situazione non verrà corretta non sarà possibile porocedere alla stampa del Modello "
    "R1Consuntivo.";

// The fixture dossier (number 2009/1234) with two unpaid receipts sharing
// on its activities, beside its flat-rate CIF share.
class QuoteShareChecksTest : public receipts_test::QuoteShareRulesFixture {
protected:
    void SetUp() override {
        dossier.addReceipt(
            {.progr = "000030", .numFattura = "30/2009", .data = QDate(2009, 5, 4), .imponibileEuro = 90});
        dossier.addQuoteShare("000030", kAnnualitaNormale, kCorso, "c", 1, 60, 66);
        dossier.addReceipt(
            {.progr = "000031", .numFattura = "31/2009", .data = QDate(2009, 5, 6), .imponibileEuro = 10});
        dossier.addQuoteShare("000031", kAnnualitaNormale, kIntervento, "c", 1, 10, 100);
        dossier.addFlatRateCifShare(kCorsoAccorpato, 300);
        build();
        ChiudiConnessioneVX7310();
    }
    ~QuoteShareChecksTest() override {
        g_Autocertificato.clear();
        g_RendicontoTrasmesso = false;
    }
    int unpaidShares() {
        return int(kl::CLng(
            receiptsValue("SELECT Count(*) FROM GiustifCorsi WHERE ProgrGiustificativo IN ('000030', '000031')")));
    }
    QString listing() const { return kl::inProgramFolder("GiustificativiNonQuietanzati2009-1234.txt"); }
    // Nobody holds the receipts database any more.
    void expectReleased() {
        EXPECT_FALSE(g_cnVX7310);
        ApriConnessioneVX7310("ESCLUSIVO");
        ChiudiConnessioneVX7310();
    }
    void expectQuestions(kl::Answer first, kl::Answer second = kl::Answer::Yes) {
        dialogs
            .expectMessageContaining("L'elenco dei giustificativi non quietanzati è stato salvato nel file \r\n\r\n" +
                                     QDir::toNativeSeparators(listing()) + "\r\n\r\n")
            .withTitle("Giustificativi non quietanzati.")
            .answer(first);
        if (first == kl::Answer::Yes)
            dialogs.expectMessageContaining("Cancellare le quote parte non quietanzate?")
                .withTitle("Conferma cancellazione")
                .answer(second);
    }
};

TEST_F(QuoteShareChecksTest, NoUnpaidSharesPassSilentlyWithoutAFile) {
    receipts("DELETE * FROM GiustifCorsi WHERE ProgrGiustificativo IN ('000030', '000031')");
    ChiudiConnessioneVX7310();
    EXPECT_TRUE(ControllaGiustificativiNonQuietanzati());
    dialogs.verify();
    EXPECT_FALSE(QFile::exists(listing()));
    expectReleased();
}

// Either question answered No removes nothing; the listing file, named
// with "-" for the dossier's "/", stays.
TEST_F(QuoteShareChecksTest, DeclinedQuestionsRemoveNothing) {
    for (const auto& [first, second] :
         {std::pair{kl::Answer::No, kl::Answer::Yes}, {kl::Answer::Yes, kl::Answer::No}}) {
        expectQuestions(first, second);
        dialogs.expectMessage(kRifiuto).withIcon(kl::Icon::None);
        EXPECT_FALSE(ControllaGiustificativiNonQuietanzati());
        dialogs.verify();
        expectReleased();
        EXPECT_EQ(unpaidShares(), 2);
        ChiudiConnessioneVX7310();
    }
    EXPECT_TRUE(kl::textfile::readAll(listing()).startsWith("Progressivo Giustificativo"));
    EXPECT_TRUE(kl::textfile::readAll(listing()).endsWith("\r\n"));
}

// Confirmed, the shares go; the last question decides; a second run finds
// nothing.
TEST_F(QuoteShareChecksTest, ConfirmedRemovalThenTheLastQuestionDecides) {
    expectQuestions(kl::Answer::Yes);
    dialogs.expectMessageContaining("Porcedere con la stampa/trasmissione?")
        .withTitle("Conferma stampa/trasmissione")
        .answer(kl::Answer::No);
    EXPECT_FALSE(ControllaGiustificativiNonQuietanzati());
    dialogs.verify();
    expectReleased();
    EXPECT_EQ(unpaidShares(), 0);
    ChiudiConnessioneVX7310();
    EXPECT_TRUE(ControllaGiustificativiNonQuietanzati());
    dialogs.verify();
}

// Another user connected to the receipts database: nothing is removed.
TEST_F(QuoteShareChecksTest, AnotherUserConnectedDuringTheRemoval) {
    std::unique_ptr<OtherWorkstation> other;
    dialogs.expectMessageContaining("Cancellare queste quote parte ora?").answer(kl::Answer::Yes);
    // The other user arrives while the questions are asked.
    dialogs.expectMessageContaining("Cancellare le quote parte non quietanzate?").answer(kl::Answer::Yes).andDo([&] {
        other = std::make_unique<OtherWorkstation>(g_PathMdbVX7310, program.receiptsPassword());
    });
    dialogs.expectMessage("Attenzione: altri utenti sono connessi alla base dati di VX7310.")
        .withIcon(kl::Icon::Information);
    EXPECT_FALSE(ControllaGiustificativiNonQuietanzati());
    dialogs.verify();
    EXPECT_FALSE(g_cnVX7310);
    other.reset();
    expectReleased();
    EXPECT_EQ(unpaidShares(), 2);
}

TEST_F(QuoteShareChecksTest, FlatRateCifSharesKeptTheOldWayRefuseTheTransmission) {
    FinestraDiProva finestra;
    // A dossier of management year 2010, under the current rules.
    g_AnnGest = "2010";
    sql("UPDATE Corsi SET AnnGest = '2010'");
    g_Autocertificato = "S";
    receipts("UPDATE Corsi SET TipoPOR = 4, Certificato633 = Null");
    ChiudiConnessioneVX7310();
    dialogs.expectMessageContaining("Per la pratica selezionata sono presenti una o più quote parte CIF a forfait")
        .withTitle("Controllo quote parte CIF a forfait.")
        .withIcon(kl::Icon::Information);
    EXPECT_FALSE(ControllaQuoteCIFForfait(finestra));
    dialogs.verify();
    EXPECT_EQ(finestra.attesa, QStringList{"nascondi"});
    expectReleased();
    // Not self-certified, or transmitted: no refusal.
    g_Autocertificato = "N";
    EXPECT_TRUE(ControllaQuoteCIFForfait(finestra));
    g_Autocertificato = "S";
    g_RendicontoTrasmesso = true;
    EXPECT_TRUE(ControllaQuoteCIFForfait(finestra));
    dialogs.verify();
}

}  // namespace
