#include "core/IdentityQuery.h"

#include "core/ProgramFolder.h"
#include "core/cFileINI.h"
#include "platform/net/HttpTransfer.h"
#include "support/ScriptedDialogs.h"
#include "support/ServiceStandIn.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using kl::test::ScriptedReply;

// A program folder whose KL5500.ini names the identity page of the stand-in.
class IdentityQuery : public ::testing::Test {
protected:
    IdentityQuery() : savedFile_(g_cFileINI.NomeFile()), savedSection_(g_cFileINI.Sezione()) {
        kl::setProgramFolder(folder.path());
        writeIdentityUrl(services.url("/brina/identita.asp"));
        g_cFileINI.setNomeFile("KL5500.ini");
    }
    ~IdentityQuery() override {
        g_cFileINI.setNomeFile(savedFile_);
        g_cFileINI.setSezione(savedSection_);
        kl::setProgramFolder(QString());
    }

    void writeIdentityUrl(const QString& url) {
        folder.writeText("KL5500.ini",
                         "[CONNESSIONE]\nSERVIZIOPONTE=" + services.bridgeUrl() + "\nBRINA=" + url + "\n");
    }

    QString answerTo(const ScriptedReply& reply) {
        services.script("/brina/identita.asp", reply);
        return Brina2(transfer);
    }

    TempFolder folder;
    kl::test::ServiceStandIn services;
    ScriptedDialogs dlg;
    kl::HttpTransfer transfer;

private:
    QString savedFile_;
    QString savedSection_;
};

struct AnswerCase {
    const char* name;
    QByteArray page;
    QString identity;
};

class IdentityAnswer : public IdentityQuery, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(IdentityAnswer, IsReadFromThePageText) {
    EXPECT_EQ(answerTo(ScriptedReply::text(GetParam().page)), GetParam().identity);
    EXPECT_TRUE(dlg.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, IdentityAnswer,
    ::testing::Values(AnswerCase{"BlanksAroundTheIdentity", "RISPOSTA: OK;  12345678901  ", "12345678901"},
                      AnswerCase{"LowerCase", "risposta: ok;12345678901", "12345678901"},
                      AnswerCase{"OnlyTheSecondPart", "RISPOSTA: OK;111;222", "111"},
                      AnswerCase{"LineEndAfterTheIdentity", "RISPOSTA: OK;98765432109\r\n", "98765432109"},
                      AnswerCase{"NegativeAnswer", "RISPOSTA: KO;utente non riconosciuto", ""},
                      AnswerCase{"HtmlPage",
                                 "<html><head><title>Identita</title></head>"
                                 "<body><p>Risposta: OK;  55544433322 </p></body></html>",
                                 "55544433322"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IdentityQuery, AsksThePageNamedInTheIniFileWithAPlainRequest) {
    EXPECT_EQ(answerTo(ScriptedReply::text("RISPOSTA: OK;12345678901")), "12345678901");
    const auto requests = services.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/brina/identita.asp");
    EXPECT_FALSE(requests[0].viaBridge);
}

TEST_F(IdentityQuery, AServerErrorPageGivesNoIdentityAndNoMessage) {
    EXPECT_EQ(answerTo(ScriptedReply::serverErrorPage(500)), "");
    EXPECT_TRUE(dlg.shown().empty());
}

TEST_F(IdentityQuery, APositiveAnswerWithoutSeparatorIsShownAsAnError) {
    dlg.expectMessage("Errore in Modulo.General::Brina2 :9 - Indice non compreso nell'intervallo")
        .withTitle("ERRORE")
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(answerTo(ScriptedReply::text("RISPOSTA: OK")), "");
}

// The identity goes into the queries of the services: one with a NUL or a
// line break inside, which would end or cut the query, is none, told as
// the failure it is; any other is sent as it is.
TEST_F(IdentityQuery, AnIdentityThatWouldBreakTheQueryIsShownAsAnError) {
    const struct {
        const char* nome;
        QByteArray pagina;
        QString mostrato;
    } casi[] = {
        {"line feed", "RISPOSTA: OK;123\n456", "123?456"},
        {"carriage return", "RISPOSTA: OK;123\r456", "123?456"},
        {"NUL",
         QByteArray("RISPOSTA: OK;123\0"
                    "456",
                    20),
         "123?456"},
        {"two paragraphs of a page", "<html><body><p>Risposta: OK;123</p><p>456</p></body></html>", "123?456"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        dlg.expectMessage("Errore in Modulo.General::Brina2 :13 - Il campo identità del servizio BRINA riporta \"" +
                          c.mostrato + "\", che contiene un carattere non ammesso")
            .withTitle("ERRORE")
            .withIcon(kl::Icon::Critical);
        services.rescript("/brina/identita.asp", ScriptedReply::text(c.pagina));
        EXPECT_EQ(Brina2(transfer), "");
        dlg.verify();
    }
    services.rescript("/brina/identita.asp", ScriptedReply::text("RISPOSTA: OK;" + QByteArray(10000, '7')));
    EXPECT_EQ(Brina2(transfer), QString(10000, u'7'));
}

TEST_F(IdentityQuery, APageThatCannotBeReachedIsShownAsAnError) {
    // Nothing listens on port 1 of this machine.
    writeIdentityUrl("http://127.0.0.1:1/brina/identita.asp");
    dlg.expectMessageContaining("Errore in Modulo.General::Brina2 :12029 - ")
        .withTitle("ERRORE")
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(Brina2(transfer), "");
}

TEST_F(IdentityQuery, WithoutTheIniKeyTheQueryFailsWithAMessage) {
    folder.writeText("KL5500.ini", "[CONNESSIONE]\n");
    dlg.expectMessageContaining("Errore in Modulo.General::Brina2 :").withTitle("ERRORE");
    EXPECT_EQ(Brina2(transfer), "");
    EXPECT_TRUE(services.requests().empty());
}

}  // namespace
