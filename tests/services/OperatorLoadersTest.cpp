// The operator and component loaders.

#include "ServicesFixture.h"
#include "platform/ui/RunMode.h"
#include "services/OperatorLoaders.h"

namespace {

class OperatorLoadersTest : public ServicesFixture {
protected:
    void SetUp() override { build(); }

    QStringList operatore() {
        return rows(
            "SELECT GrupOpe, Operatore, Denominazione, TipoOper, CodComSL, CAPSL, IndirSL, PrefSL, TelSL, "
            "RiferimentoSL, ContIntCCSL, ContNumCCSL, ContDesBancaSL, ContAgeSL, ContIndirAgeSL FROM "
            "Operatore ORDER BY GrupOpe, Operatore");
    }
    QStringList seggio(const QString& indirizzo = " Via Roma 1 ") {
        return {" L219 ", "10100", indirizzo, "011", "5551234", "Rossi", "Ente", "123", "Banca", "Ag. 1", "Via Po 2"};
    }
    QString fileOperatore(const QString& gruppo, const QString& numero, const QStringList& seat) {
        return download("kl_oper.txt", {QStringList{gruppo, numero, "  Ente San Giorgio  ", "ENT"} + seat});
    }
};

TEST_F(OperatorLoadersTest, TheSameOperatorIsUpdatedFieldByField) {
    const QString path = fileOperatore("AX", "417", seggio(QString(60, 'v')));
    ASSERT_TRUE(AggOperatore(finestra, path, "Operatore")) << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(operatore(), QStringList{"A|417|Ente San Giorgio|EN|L219|10100|" + QString(50, 'v') +
                                       "|011|5551234|Rossi|Ente|123|Banca|Ag. 1|Via Po 2"});
    EXPECT_EQ(finestra.file, QStringList{path});
    EXPECT_EQ(finestra.tabelle, QStringList{"Operatore"});
    EXPECT_EQ(finestra.record, (QStringList{"0", "1"}));

    // Empty seat fields store Null.
    const QString empty = fileOperatore("A", "417", QStringList(11, QString()));
    ASSERT_TRUE(AggOperatore(finestra, empty, "Operatore"));
    EXPECT_EQ(operatore(), QStringList{"A|417|Ente San Giorgio|EN|<null>|<null>|<null>|<null>|<null>|<null>|<null>|"
                                       "<null>|<null>|<null>|<null>"});
}

TEST_F(OperatorLoadersTest, AnotherOperatorIsRefusedAndNothingIsWritten) {
    const QString before = picture();
    struct Case {
        const char* what;
        QList<QStringList> records;
    };
    const Case cases[] = {
        {"another group", {QStringList{"B", "417", "Altro", "EN"} + seggio()}},
        {"the same operator, then another",
         {QStringList{"A", "417", "Ente", "EN"} + seggio(), QStringList{"A", "418", "Altro", "EN"} + seggio()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(AggOperatore(finestra, download("kl_oper.txt", c.records), "Operatore"));
        EXPECT_EQ(finestra.ErroreCaricamento,
                  "AggOperatore - Nella base dati è già presente un'Operatore diverso da quello che si sta tendando "
                  "di caricare.Impossibile continuare.");
        EXPECT_EQ(picture(), before);
    }
}

TEST_F(OperatorLoadersTest, AnEmptyTableTakesTheFirstOperatorOnly) {
    sql("DELETE FROM Componenti");
    sql("DELETE FROM Operatore");
    const QString one = fileOperatore("A", "12", seggio());
    EXPECT_TRUE(AggOperatore(finestra, one, "Operatore"));
    EXPECT_EQ(operatore().size(), 1);
    sql("DELETE FROM Operatore");
    const QString two = download("kl_oper.txt", {QStringList{"A", "12", "Uno", "EN"} + seggio(),
                                                 QStringList{"A", "13", "Due", "EN"} + seggio()});
    EXPECT_FALSE(AggOperatore(finestra, two, "Operatore"));
    EXPECT_TRUE(operatore().isEmpty()) << "the whole load is undone";
}

TEST_F(OperatorLoadersTest, ComponentsAreUpdatedOrAddedNeverDeleted) {
    sql("INSERT INTO Componenti (GrupOpe, Operatore, Componente, Denominazione) VALUES ('A', 417, 2, 'Vecchia')");
    const QString path =
        download("kl_compo.txt", {{"AA", "417", "1", "SED", " Sede centrale ", "L2199X", " Via Roma 1 "},
                                  {"A", "417", "3", "SE", "Nuova sede", "A479", QString(60, 'x')}});
    ASSERT_TRUE(AggComponenti(finestra, path, "Componenti")) << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT GrupOpe, Operatore, Componente, TipoCompo, Denominazione, CodComune, Indirizzo FROM "
                   "Componenti ORDER BY Componente"),
              (QStringList{"A|417|1|SE|Sede centrale|L2199X|Via Roma 1", "A|417|2|<null>|Vecchia|<null>|<null>",
                           "A|417|3|SE|Nuova sede|A479|" + QString(50, 'x')}));
}

TEST_F(OperatorLoadersTest, EmptyFilesFailWithTheirTexts) {
    const QString before = picture();
    EXPECT_FALSE(AggOperatore(finestra, downloadRaw("kl_oper.txt", {}), "Operatore"));
    EXPECT_EQ(finestra.ErroreCaricamento,
              "AggOperatore - ATTENZIONE: il file kl_oper.txt con i dati dell'Operatore "
              "è vuoto.Impossibile continuare.");
    EXPECT_FALSE(AggComponenti(finestra, downloadRaw("kl_compo.txt", {}), "Componenti"));
    EXPECT_EQ(finestra.ErroreCaricamento,
              "AggComponenti - ATTENZIONE: il file kl_compo.txt con i dati dei "
              "Componenti è vuoto.Impossibile continuare.");
    EXPECT_EQ(picture(), before);
}

}  // namespace

namespace {

// The operator loaders never retry, not even in the "DEBUG" run mode.
TEST_F(OperatorLoadersTest, NoRetryInTheDebugRunMode) {
    g_ModoEsecuzione = "DEBUG";
    EXPECT_FALSE(AggComponenti(finestra, downloadRaw("kl_compo.txt", {"#A#,#x#,#1#"}), "Componenti"));
    EXPECT_TRUE(finestra.ErroreCaricamento.startsWith("AggComponenti - 13 - "));
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
