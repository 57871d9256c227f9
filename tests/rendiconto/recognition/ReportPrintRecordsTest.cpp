// The central record of the report's prints: the bodies of the three
// services, the nine check data of CTRLDATIVERBALE, the print date of
// LEGGIDATAVERBALE in its two modes, the outcome of SCRIVIDATAVERBALE.

#include "ReleaseOfBalanceFixture.h"

#include "core/Globals.h"
#include "rendiconto/recognition/ReportPrintRecords.h"

namespace {

using kl::test::ScriptedReply;

class ReportPrintRecordsTest : public ReleaseOfBalanceFixture {
protected:
    void SetUp() override {
        prepara();
        services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                        ScriptedReply::text("RISPOSTA: OK;12345678901"));
    }
    // The requests that reached a service other than the identity's.
    QList<kl::test::ReceivedRequest> richieste() const {
        QList<kl::test::ReceivedRequest> r;
        for (const auto& req : services.requests())
            if (!req.path.contains("brina")) r << req;
        return r;
    }
    static QStringList testi(const DatiControlloVerbale& d) {
        return {d.DataRiferimento, d.DataStampaPrecedente, d.AllieviCorsiPrev, d.ValAttPrevisto,
                d.TotPreventivo,   d.TotaleAnticipi,       d.Rata9euro,        d.Rata9del,
                d.TotaleRecuperato};
    }

    FinestraDiProva& f = finestra;
};

TEST_F(ReportPrintRecordsTest, EachServiceIsPostedThroughTheBridgeWithTheIdentityLast) {
    services.script(percorso("CTRLDATIVERBALE"), ScriptedReply::record({"20/05/2010", "", "25", "18", "100.5", "2000",
                                                                        "20.25", "01/06/2010", "0.75", "ignorato"}));
    services.script(percorso("SCRIVIDATAVERBALE"), ScriptedReply::text("OK"));
    services.script(percorso("LEGGIDATAVERBALE"), ScriptedReply::text("  21/05/2010 \r\n"));
    DatiControlloVerbale dati;
    ASSERT_TRUE(ControllaDatiVerbale(f, dati));
    EXPECT_EQ(testi(dati), (QStringList{"20/05/2010", "", "25", "18", "100,5", "2000", "20,25", "01/06/2010", "0,75"}));
    EXPECT_EQ(ScriviDataVerbale(f), EsitoRegistroVerbale::Accettata);
    EXPECT_EQ(LeggiDataVerbale(f, ModoLetturaVerbale::Rpt), std::optional<QString>("21/05/2010"));
    const QList<kl::test::ReceivedRequest> r = richieste();
    ASSERT_EQ(r.size(), 3);
    int i = 0;
    for (const char* chiave : {"CTRLDATIVERBALE", "SCRIVIDATAVERBALE", "LEGGIDATAVERBALE"}) {
        SCOPED_TRACE(chiave);
        EXPECT_TRUE(r[i].viaBridge);
        EXPECT_EQ(r[i].servicePath.toStdString(), percorso(chiave).toStdString());
        EXPECT_EQ(r[i].query, "gruppo=A&codice=417&anno=2009&pratica=2009/1234&brina_id=12345678901");
        ++i;
    }
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(f.attesa.endsWith("nascondi"));
}

TEST_F(ReportPrintRecordsTest, TheCheckDataNeedTheirRequiredFieldsAndAClosedRecord) {
    const struct {
        const char* caso;
        ScriptedReply risposta;
        bool esito;
        QString messaggio;  // contained in the one message shown; empty: none
    } casi[] = {
        {"field 1 empty", ScriptedReply::record({"", "", "25", "18"}), false, ""},
        {"field 3 empty", ScriptedReply::record({"20/05/2010", "", "", "18"}), false, ""},
        {"field 4 empty", ScriptedReply::record({"20/05/2010", "", "25", ""}), false, ""},
        {"empty reply", ScriptedReply::text(""), false, ""},
        {"last field open", ScriptedReply::text("#20/05/2010#,##,#25#,#18"), false, ""},
        {"refused", ScriptedReply::refusal("pratica inesistente"), false, "pratica inesistente"},
        {"server page", ScriptedReply::serverErrorPage(), false, "Si è verificato un errore sul server"},
        {"the same date twice", ScriptedReply::record({"20/05/2010", "20/05/2010", "25", "18"}), true, ""},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        services.rescript(percorso("CTRLDATIVERBALE"), k.risposta);
        DatiControlloVerbale dati{"x", "x", "x", "x", "x", "x", "x", "x", "x"};
        if (!k.messaggio.isEmpty()) dialogs.expectMessageContaining(k.messaggio);
        EXPECT_EQ(ControllaDatiVerbale(f, dati), k.esito);
        dialogs.verify();
        if (k.esito)
            EXPECT_EQ(testi(dati), (QStringList{"20/05/2010", "20/05/2010", "25", "18", "", "", "", "", ""}));
        else
            EXPECT_EQ(testi(dati), QStringList(9, "x"));  // left untouched
        if (!k.esito && !k.messaggio.isEmpty()) {
            EXPECT_TRUE(f.risposta.isEmpty());
        }
    }
}

TEST_F(ReportPrintRecordsTest, ThePrintDateIsSilentInThePdfModeButForTheServerPage) {
    const QString nonData =
        "Si è verificato un errore nello sarico dei dati.\r\nSi consiglia di riprovare e, nel caso il problema non si "
        "risolvesse, di contattare l'assistenza tecnica riportando questo messaggio.";
    services.script(percorso("LEGGIDATAVERBALE"), ScriptedReply::text("domani"));
    EXPECT_EQ(LeggiDataVerbale(f, ModoLetturaVerbale::Pdf), std::nullopt);
    dialogs.expectMessage(nonData).withTitle("Stampa verbale di svincolo saldo").withIcon(kl::Icon::Critical);
    EXPECT_EQ(LeggiDataVerbale(f, ModoLetturaVerbale::Rpt), std::nullopt);
    dialogs.verify();

    services.rescript(percorso("LEGGIDATAVERBALE"), ScriptedReply::refusal("data non registrata"));
    EXPECT_EQ(LeggiDataVerbale(f, ModoLetturaVerbale::Pdf), std::nullopt);
    dialogs.expectMessageContaining("data non registrata");
    EXPECT_EQ(LeggiDataVerbale(f, ModoLetturaVerbale::Rpt), std::nullopt);
    dialogs.verify();

    // The server's page is opened in both modes, told in mode Rpt only.
    services.rescript(percorso("LEGGIDATAVERBALE"), ScriptedReply::serverErrorPage());
    EXPECT_EQ(LeggiDataVerbale(f, ModoLetturaVerbale::Pdf), std::nullopt);
    EXPECT_EQ(desktop.aperti.size(), 1);
    dialogs.expectMessageContaining("Si è verificato un errore sul server");
    EXPECT_EQ(LeggiDataVerbale(f, ModoLetturaVerbale::Rpt), std::nullopt);
    dialogs.verify();
    EXPECT_EQ(desktop.aperti.size(), 2);
}

TEST_F(ReportPrintRecordsTest, TheRecordingOfAPrintTellsItsOutcomeAndAnEmptyIdentityAsksNothing) {
    services.script(percorso("SCRIVIDATAVERBALE"), ScriptedReply::refusal("gia' stampato"));
    EXPECT_EQ(ScriviDataVerbale(f), EsitoRegistroVerbale::Rifiutata);
    services.rescript(percorso("SCRIVIDATAVERBALE"), ScriptedReply::serverErrorPage());
    EXPECT_EQ(ScriviDataVerbale(f), EsitoRegistroVerbale::PaginaErrore);
    EXPECT_TRUE(dialogs.shown().empty());

    services.clearRequests();
    services.rescript(QUrl(program.setting("CONNESSIONE", "BRINA")).path(), ScriptedReply::text("RISPOSTA: KO"));
    dialogs.expectMessage("Autenticazione non riuscita").withTitle("Autenticazione");
    DatiControlloVerbale dati;
    EXPECT_FALSE(ControllaDatiVerbale(f, dati));
    dialogs.verify();
    EXPECT_TRUE(richieste().isEmpty());
}

}  // namespace
