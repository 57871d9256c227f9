// The checks of the auditor-phase menu's commands: the check lists, the
// recognised quote shares, section 1 in the riconosciuto, each with its
// message and the receipts connection closed afterwards.

#include "../../startup/StartupFixture.h"

#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/db/Database.h"
#include "rendiconto/recognition/RecognitionMenuChecks.h"
#include "support/fixtures/OtherWorkstation.h"

namespace {

using kl::test::OtherWorkstation;

const QString kAltriUtenti = QStringLiteral(
    "Per effettuare la gestione degli importi riconosciuti nessun altro utente deve essere connesso alla base dati "
    "di VX7310.");

class RecognitionMenuChecksTest : public StartupFixture {
protected:
    void SetUp() override {
        dossier.addFinalReport();
        build();
    }
    ~RecognitionMenuChecksTest() override {
        g_ModoSezione.clear();
        g_RendicontoTrasmesso = false;
    }
    void rendicontata(int idAttivita) {
        sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = %1").arg(idAttivita));
    }
    void revisore(const QString& id) { sql(QStringLiteral("UPDATE Rendiconti SET IdRevisore = '%1'").arg(id)); }
};

TEST_F(RecognitionMenuChecksTest, TheCheckListsNeedAReportedActivityThenAnAuditor) {
    const QString consuntivo = QStringLiteral(
        "Per la pratica non è ancora stato compilato alcun consuntivo.\r\nNon è possibile accedere a questa sezione.");
    const QString auditor = QStringLiteral(
        "Per la pratica non è ancora stato selezionato un revisore.\r\nNon è possibile accedere a questa sezione.");
    const struct {
        const char* caso;
        int rendicontata;  // 0: none
        const char* revisore;
        QString messaggio, titolo;
    } casi[] = {
        {"no reported activity, an auditor", 0, "R0001", consuntivo, "Dati consuntivo non presenti."},
        {"reported, no auditor", 1001, "", auditor, "Revisore non individuato."},
        {"reported, an auditor", 1003, "R0001", {}, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        sql("UPDATE Corsi SET Rendicontato = ''");
        if (c.rendicontata) rendicontata(c.rendicontata);
        revisore(QString::fromLatin1(c.revisore));
        if (!c.messaggio.isEmpty())
            dialogs.expectMessage(c.messaggio).withTitle(c.titolo).withIcon(kl::Icon::Information);
        EXPECT_EQ(AccessoCheckListRiconosciuto(), c.messaggio.isEmpty());
        dialogs.verify();
    }
}

TEST_F(RecognitionMenuChecksTest, ReportedMeansFlagSOnAnActivityOfTheReportedTypes) {
    EXPECT_FALSE(EsistonoAttivitaRendicontate());
    sql("UPDATE Corsi SET Rendicontato = 'N'");
    EXPECT_FALSE(EsistonoAttivitaRendicontate());
    g_TipoAttRendiconto = QStringLiteral("( 'I' )");
    rendicontata(1001);
    EXPECT_FALSE(EsistonoAttivitaRendicontate()) << "a course, not of the directive's reported types";
    rendicontata(1003);
    EXPECT_TRUE(EsistonoAttivitaRendicontate());
}

TEST_F(RecognitionMenuChecksTest, TheQuoteSharesOpenOnlyWithPaidSharesAndTheDatabaseHeldAlone) {
    int aperture = 0;
    bool esclusiva = false;
    QList<bool> clessidra;
    const auto comando = [&] {
        ComandoRiconosciutoQuoteParte([&](bool attesa) { clessidra << attesa; },
                                      [&] {
                                          ++aperture;
                                          esclusiva = g_cnVX7310 && g_cnVX7310->options().exclusive;
                                      });
        EXPECT_EQ(g_cnVX7310, nullptr) << "the receipts connection is closed afterwards";
    };

    comando();
    EXPECT_EQ(aperture, 1);
    EXPECT_TRUE(esclusiva) << "the window works on the exclusive connection";
    EXPECT_EQ(clessidra, QList<bool>{true});
    dialogs.verify();

    {
        OtherWorkstation altro(g_PathMdbVX7310, program.receiptsPassword());
        dialogs.expectMessage(kAltriUtenti);
        comando();
        dialogs.verify();
        EXPECT_EQ(aperture, 1);
    }

    ApriConnessioneVX7310("MULTIUTENZA");
    sqlReceipts("UPDATE ElencoGiustif SET DataQuietanza = Null");
    ChiudiConnessioneVX7310();
    clessidra.clear();
    dialogs.expectMessage("Per la pratica 2009/1234 non esistono quote parte riferite a giustificativi quietanzati.");
    comando();
    dialogs.verify();
    EXPECT_EQ(aperture, 1);
    EXPECT_EQ(clessidra, (QList<bool>{true, false}));
}

TEST_F(RecognitionMenuChecksTest, OldModeFlatRateCifSharesStopSectionOneUntilTransmitted) {
    const QString messaggio = QStringLiteral(
        "Per la pratica selezionata sono presenti una o più quote parte CIF a forfait gestite in una modalità ora non "
        "più prevista.\r\nDeve essere utilizzato l'automatismo di correzione del consuntivo che viene proposto in "
        "fase di avvio dell'applicativo.\r\nNon è possibile procedere alla compilazione dei dati della sezione "
        "'RICONOSCIUTO'");
    EXPECT_TRUE(AccessoSez1Riconosciuto()) << "the fixture's flat-rate share is on a course of another POR";
    EXPECT_EQ(g_ModoSezione, "RICONOSCIUTO");
    EXPECT_EQ(g_cnVX7310, nullptr);

    ApriConnessioneVX7310("MULTIUTENZA");
    sqlReceipts("UPDATE Corsi SET TipoPOR = 4");
    ChiudiConnessioneVX7310();
    g_ModoSezione.clear();
    dialogs.expectMessage(messaggio).withTitle("Controllo quote parte CIF a forfait.").withIcon(kl::Icon::Information);
    EXPECT_FALSE(AccessoSez1Riconosciuto());
    dialogs.verify();
    EXPECT_EQ(g_ModoSezione, "RICONOSCIUTO") << "the mode is set before the check";
    EXPECT_EQ(g_cnVX7310, nullptr);

    g_RendicontoTrasmesso = true;
    EXPECT_TRUE(AccessoSez1Riconosciuto()) << "a transmitted report is not blocked";
    EXPECT_EQ(g_cnVX7310, nullptr);
}

}  // namespace
