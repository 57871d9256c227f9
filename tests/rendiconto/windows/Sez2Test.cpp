#include "../../startup/StartupFixture.h"

#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"
#include "rendiconto/windows/Sez2.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class Sez2Test : public StartupFixture {
protected:
    void SetUp() override {
        build();
        sql("DELETE FROM Rendiconti");
        sql("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica, RelazioneAttivita) VALUES ('" +
            g_GrupOpe + "', " + QString::number(g_Operatore) + ", '" + g_AnnGest + "', '" + g_NumPratica +
            "', 'Prima riga\r\nSeconda riga')");
    }
    ~Sez2Test() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_RendicontoTrasmesso = false;
        g_ConsuntivoStampato = false;
    }
    static QPlainTextEdit* testo() { return Sez2::instance().control<QPlainTextEdit>("TxtRela"); }
    static QPushButton* comando(const char* nome) { return Sez2::instance().control<QPushButton>(nome); }
    QStringList saved() { return rows("SELECT RelazioneAttivita FROM Rendiconti"); }
};

TEST_F(Sez2Test, TheReportIsEditedAndSavedWithItsLineBreaks) {
    EXPECT_EQ(Sez2::instance().windowTitle(), "SEZ.2");
    EXPECT_EQ(Sez2::instance().helpContext(), 20800);
    EXPECT_EQ(testo()->toPlainText(), "Prima riga\nSeconda riga");
    EXPECT_FALSE(testo()->isReadOnly());
    EXPECT_TRUE(comando("cmdSalva")->isEnabled());
    EXPECT_TRUE(comando("cmdAiuto")->isEnabled());
    testo()->setPlainText("  Prima riga\nSeconda riga\nTerza  ");
    comando("CmdEsci")->click();
    EXPECT_FALSE(Sez2::isLoaded());
    EXPECT_EQ(saved(), QStringList{"Prima riga\r\nSeconda riga"}) << "the exit writes nothing";

    testo()->setPlainText("  Prima riga\nSeconda riga\nTerza  ");
    comando("cmdSalva")->click();
    EXPECT_FALSE(Sez2::isLoaded());
    EXPECT_EQ(saved(), QStringList{"Prima riga\r\nSeconda riga\r\nTerza"});
    EXPECT_EQ(testo()->toPlainText(), "Prima riga\nSeconda riga\nTerza") << "reopened with the trimmed text";
}

TEST_F(Sez2Test, APrintedConsuntivoOrATransmittedReportLocksTheText) {
    const struct {
        const char* name;
        bool trasmesso;
        bool stampato;
    } cases[] = {{"consuntivo printed", false, true}, {"final report transmitted", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_RendicontoTrasmesso = c.trasmesso;
        g_ConsuntivoStampato = c.stampato;
        EXPECT_EQ(testo()->toPlainText(), "Prima riga\nSeconda riga");
        EXPECT_TRUE(testo()->isReadOnly());
        EXPECT_FALSE(comando("cmdSalva")->isEnabled());
        EXPECT_TRUE(comando("CmdEsci")->isEnabled());
        Sez2::instance().unload();
    }
}

TEST_F(Sez2Test, ALoadErrorIsShownAndTheWindowOpens) {
    sql("DROP TABLE Rendiconti");
    dialogs.expectMessageContaining("Sez2(load) - ").withTitle("RENDICONTI").withIcon(kl::Icon::Critical);
    EXPECT_EQ(testo()->toPlainText(), "");
    dialogs.verify();
    EXPECT_TRUE(Sez2::isLoaded());
    comando("cmdSalva")->click();
    EXPECT_TRUE(Sez2::isLoaded()) << "nothing to save into";
}

}  // namespace
