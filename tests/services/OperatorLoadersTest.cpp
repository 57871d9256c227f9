// The operator and component loaders.

#include "BothDatabasesPicture.h"
#include "ServicesFixture.h"
#include "core/ReplyFields.h"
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

// Every field of the two files in the forms its reader refuses: the load
// fails with the loader's label and the line naming the field, its file and
// the service, no box, and neither database changes. A text the column
// keeps a part of is read whole (a NUL anywhere refuses it); the sound
// files then still load as they were.
TEST_F(OperatorLoadersTest, AFieldItsReaderRefusesFailsTheLoadAndChangesNothing) {
    const QString nul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    const QString lungo(10000, QLatin1Char('1'));
    const QStringList numeri{"",    "abc", "-417", "4e2", "417.0", "417,0", "+417", "1234567890123456789",
                             lungo, nul,   "417 A"};
    struct Caso {
        bool operatore;  // kl_oper.txt, else kl_compo.txt
        int campo;
        QString colonna;
        QStringList testi;
    };
    QList<Caso> casi = {
        {true, 1, "GrupOpe", {"A" + nul}},
        {true, 2, "Operatore", numeri + QStringList{"2147483648"}},
        {true, 3, "Denominazione", {QString(200, 'x') + nul}},
        {true, 4, "TipoOper", {"EN" + nul}},
        {true, 7, "IndirSL", {QString(60, 'v') + nul}},
        {false, 1, "GrupOpe", {"A" + nul}},
        {false, 2, "Operatore", numeri + QStringList{"2147483648"}},
        {false, 3, "Componente", numeri + QStringList{"32768"}},
        {false, 4, "TipoCompo", {"SE" + nul}},
        {false, 5, "Denominazione", {QString(200, 'x') + nul}},
        {false, 6, "CodComune", {"L219XX" + nul}},
        {false, 7, "Indirizzo", {QString(60, 'x') + nul}},
    };
    const QStringList colonneSeggio{"CodComSL",       "CAPSL",         "IndirSL",       "PrefSL",
                                    "TelSL",          "RiferimentoSL", "ContIntCCSL",   "ContNumCCSL",
                                    "ContDesBancaSL", "ContAgeSL",     "ContIndirAgeSL"};
    for (int i = 0; i < colonneSeggio.size(); ++i)
        if (colonneSeggio[i] != "IndirSL") casi << Caso{true, 5 + i, colonneSeggio[i], {lungo, nul}};
    const QStringList operatoreBuono = QStringList{"A", "417", "Ente", "EN"} + seggio();
    const QStringList componenteBuono{"A", "417", "1", "SE", "Sede", "L219", "Via Roma 1"};
    const QString before = immagineDueDatabase();
    for (const Caso& caso : casi) {
        for (const QString& testo : caso.testi) {
            SCOPED_TRACE((caso.colonna + " " + CampoComeMostrato(testo)).toStdString());
            QStringList riga = caso.operatore ? operatoreBuono : componenteBuono;
            riga[caso.campo - 1] = testo;
            const QString file = caso.operatore ? "kl_oper.txt" : "kl_compo.txt";
            // The operator's file holds one operator: its line alone.
            const QList<QStringList> righe =
                caso.operatore ? QList<QStringList>{riga} : QList<QStringList>{componenteBuono, riga};
            const bool caricato = caso.operatore ? AggOperatore(finestra, download(file, righe), "Operatore")
                                                 : AggComponenti(finestra, download(file, righe), "Componenti");
            EXPECT_FALSE(caricato);
            EXPECT_TRUE(finestra.ErroreCaricamento.startsWith((caso.operatore ? "AggOperatore" : "AggComponenti") +
                                                              QStringLiteral(" - 13 - Il campo ") + caso.colonna +
                                                              " di " + file + " del servizio DATIPRATICHE riporta \""))
                << finestra.ErroreCaricamento.left(200).toStdString();
            EXPECT_TRUE(dialogs.shown().empty());
            EXPECT_EQ(immagineDueDatabase(), before);
        }
    }
    ASSERT_TRUE(AggOperatore(finestra, download("kl_oper.txt", {operatoreBuono}), "Operatore"))
        << finestra.ErroreCaricamento.toStdString();
    ASSERT_TRUE(AggComponenti(finestra, download("kl_compo.txt", {componenteBuono}), "Componenti"))
        << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(operatore(), QStringList{"A|417|Ente|EN|L219|10100|Via Roma 1|011|5551234|Rossi|Ente|123|Banca|Ag. 1|"
                                       "Via Po 2"});
    EXPECT_EQ(rows("SELECT TipoCompo, Denominazione, CodComune, Indirizzo FROM Componenti WHERE Componente = 1"),
              QStringList{"SE|Sede|L219|Via Roma 1"});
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
