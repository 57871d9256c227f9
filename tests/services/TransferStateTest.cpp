// The transfer-state handler with the options of the list windows: status
// label, progress bar and the module globals of their transfer state.

#include "ServiceCallFixture.h"

#include "services/ServiceGlobals.h"

#include <limits>

namespace {

using kl::test::ScriptedReply;

class BarraDiProva : public BarraAvanzamento {
public:
    int massimo() const override { return massimo_; }
    int valore() const override { return valore_; }
    void impostaMassimo(int m) override { massimo_ = m; }
    void impostaValore(int v) override {
        valore_ = v;
        valori << v;
    }
    int massimo_ = 100;
    int valore_ = 0;
    QList<int> valori;
};

// A list window: the outcome and chunk-loop flags in the module globals.
class FinestraElenco : public FinestraServizi {
public:
    explicit FinestraElenco(bool dimensioneInTesta) {
        opzioni.etichettaStato = [this](const QString& testo) { etichette << testo; };
        opzioni.barra = &barra;
        opzioni.dimensioneInTesta = dimensioneInTesta;
        QObject::connect(&inet, &kl::HttpTransfer::StateChanged, &inet,
                         [this](int stato) { GestisciStatoTrasferimento(stato, inet, statoTrasferimento(), opzioni); });
    }
    kl::HttpTransfer& trasferimento() override { return inet; }
    StatoTrasferimento statoTrasferimento() override {
        return {risposta, g_BloccoRisposta, codice, g_RispostaCompleta};
    }
    kl::HttpTransfer inet;
    OpzioniStato opzioni;
    BarraDiProva barra;
    QString risposta;
    qint32 codice = -1;
    QStringList etichette;
};

class TransferStateTest : public ServiceCallFixture {
protected:
    TransferStateTest() { costruisci(); }
    ~TransferStateTest() override { g_BloccoRisposta = g_RispostaCompleta = false; }

    void scarica(FinestraElenco& f, const QByteArray& corpo) {
        services.rescript("/tabelle", ScriptedReply::text(corpo));
        Destinazione d;
        d.urlServizio = services.url("/tabelle");
        ASSERT_TRUE(InviaRichiesta(f, d, {{"vers", "649"}}));
    }
};

TEST_F(TransferStateTest, TheAnnouncedSizeSetsTheBarAndTheReplyIsGatheredWhole) {
    struct Case {
        QByteArray corpo;
        bool dimensioneInTesta;
        int massimo;
    };
    QByteArray lungo = "5120#";
    lungo += QByteArray(5000, 'x');
    const Case cases[] = {
        {"2560#contenuto", true, 2},  // 2.5 goes to the even 2
        {"3584#contenuto", true, 4},  // 3.5 goes to 4
        {"senza cancelletto", true, 1},
        {"abc#non numero", true, 1},
        {"0#vuoto", true, 1},
        {"-5000#negativo", true, 1},
        {"nan#non numero", true, 1},
        // Beyond the bar's range: its largest maximum.
        {"4000000000000#enorme", true, std::numeric_limits<int>::max()},
        {"inf#infinito", true, std::numeric_limits<int>::max()},
        {lungo, true, 5},
        {lungo, false, 1},  // the dossier-list window: one step, full at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corpo.left(20).toStdString());
        g_BloccoRisposta = g_RispostaCompleta = false;
        FinestraElenco f(c.dimensioneInTesta);
        scarica(f, c.corpo);
        EXPECT_EQ(f.risposta.toLatin1(), c.corpo);
        EXPECT_TRUE(g_BloccoRisposta);
        EXPECT_TRUE(g_RispostaCompleta);
        EXPECT_EQ(f.codice, 0);
        EXPECT_EQ(f.barra.massimo(), c.massimo);
        EXPECT_EQ(f.barra.valori.first(), 1);
        EXPECT_EQ(f.barra.valori.last(), c.massimo);
        EXPECT_TRUE(f.etichette.contains("Connessione al Server ... "));
    }
}

TEST_F(TransferStateTest, ATransferErrorIsShownBeforeTheStateIsStored) {
    FinestraElenco f(true);
    g_BloccoRisposta = true;
    f.codice = 0;
    dialogs.expectMessageContaining("Si è verificato un errore in trasmissione, 12029 : ")
        .withTitle("Errore di trasmissione")
        .andDo([&f] {
            EXPECT_TRUE(g_BloccoRisposta);
            EXPECT_EQ(f.codice, 0);
        });
    Destinazione d;
    d.urlServizio = "http://127.0.0.1:1/chiuso";
    ASSERT_TRUE(InviaRichiesta(f, d, {}));
    EXPECT_FALSE(g_BloccoRisposta);
    EXPECT_EQ(f.codice, 12029);
    EXPECT_TRUE(f.risposta.isEmpty());
}

}  // namespace
