#include "ClientCompanySharesFixture.h"

#include "calc/ClientCompanyShareState.h"
#include "calc/ClientCompanyShares.h"
#include "calc/RecognisedShares.h"
#include "core/Globals.h"
#include "platform/ui/RunMode.h"

namespace {

const QString k60 = QStringLiteral("QuotePubblichePrivate60");
const QString k40 = QStringLiteral("QuotePubblichePrivate40");
const QString kTitoloErrore = QStringLiteral("Calcolo Quote Pubblica e Private a Riconosciuto");

// A company of the riconosciuto: its trainees, co-financing and minimum
// percentage at stage 60, its own recognised spending (0: none).
struct Committente {
    const char* ip;
    const char* allievi;
    double cofReddito;
    double altroCof;
    int perc;
    double spesaPropria;
};

class RecognisedSharesTest : public ClientCompanySharesFixture {
protected:
    void SetUp() override {
        ClientCompanySharesFixture::SetUp();
        voce(40, 1, "99");
        voce(41, 1, "99");
        sql("UPDATE Centri_di_Costo_Spese SET SoloCofinanziamento = 'S' WHERE Cod_Gruppo = 41");
        gruppo(42, "N", "N");  // a group that does not count
        voce(42, 1, "99");
    }

    // The activity's recognised spending A on item 40.1 and its companies,
    // in the final tables (suffix "") or the work copies ("_Provvi").
    void riconosciuto(double spesa, const std::vector<Committente>& aziende, const QString& suffisso = QString()) {
        const QString stadio60 =
            suffisso.isEmpty() ? QStringLiteral("AziendeCorsi") : QStringLiteral("AziendeCorsi60_Provvi");
        spesaAttivita(40, 1, spesa, suffisso);
        for (const Committente& c : aziende) {
            if (suffisso.isEmpty()) azienda(kAttivita, 18, c.ip, {});
            azienda(kAttivita, 60, c.ip,
                    {QStringLiteral("NumAllievi=") + c.allievi,
                     QStringLiteral("CofRedditoAllievi=") + cifra(c.cofReddito),
                     QStringLiteral("AltroCof=") + cifra(c.altroCof),
                     QStringLiteral("PercMinPrivato=") + QString::number(c.perc)},
                    stadio60);
            if (c.spesaPropria != 0)
                sql(QStringLiteral("INSERT INTO RiconosciutiAzienda%1 (IdAttivita, AzIpAddress, AzCodice, "
                                   "AzCompSubCodice, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) VALUES (5001, '%2', 1, 0, "
                                   "40, 1, %3)")
                        .arg(suffisso, QLatin1String(c.ip), cifra(c.spesaPropria)));
        }
    }
    void spesaAttivita(int gruppo, int spesa, double totale, const QString& suffisso = QString()) {
        sql(QStringLiteral("INSERT INTO RiconosciutiAttivita%1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) "
                           "VALUES (5001, %2, %3, %4)")
                .arg(suffisso)
                .arg(gruppo)
                .arg(spesa)
                .arg(cifra(totale)));
    }
    void svuota() {
        for (const char* t : {"AziendeCorsi", "RiconosciutiAttivita", "RiconosciutiAzienda"})
            sql(QStringLiteral("DELETE * FROM ") + t);
    }
    EsitoQuote daConsuntivo(const QString& modo = QStringLiteral("S")) {
        return AggTabQuoteRiconosciutoDaConsuntivo(kAttivita, k60, k40, modo);
    }
    QStringList quote60() {
        return quote(k60, QStringLiteral("QuotaPubblicaRiconosciuta"),
                     QStringLiteral("QuotaCofinanziamentoRiconosciuta"));
    }
};

TEST_F(RecognisedSharesTest, TheSplitAndItsCentReconciliation) {
    struct Caso {
        const char* nome;
        double spesa;
        std::vector<Committente> aziende;
        QStringList attese;
    };
    const std::vector<Caso> casi = {
        {"333.33 and 666.67",
         1000,
         {{"A", "1", 0, 0, 0, 0}, {"B", "2", 0, 0, 0, 0}},
         {quota("A", 333.33, 0), quota("B", 666.67, 0)}},
        // 3 x 333.33 + 60 is a cent short of 1,060: the largest private
        // share (C's 30) takes it.
        {"a cent short",
         1000,
         {{"A", "1", 10, 0, 0, 0}, {"B", "1", 20, 0, 0, 0}, {"C", "1", 30, 0, 0, 0}},
         {quota("A", 333.33, 10), quota("B", 333.33, 20), quota("C", 333.33, 30.01)}},
        // 3 x 666.67 + 60 is a cent over 2,060.
        {"a cent over",
         2000,
         {{"A", "1", 10, 0, 0, 0}, {"B", "1", 30, 0, 0, 0}, {"C", "1", 20, 0, 0, 0}},
         {quota("A", 666.67, 10), quota("B", 666.67, 29.99), quota("C", 666.67, 20)}},
        // Six times 166.67 is two cents over: nothing is moved.
        {"two cents",
         1000,
         {{"A", "1", 0, 0, 0, 0},
          {"B", "1", 0, 0, 0, 0},
          {"C", "1", 0, 0, 0, 0},
          {"D", "1", 0, 0, 0, 0},
          {"E", "1", 0, 0, 0, 0},
          {"F", "1", 0, 0, 0, 0}},
         {quota("A", 166.67, 0), quota("B", 166.67, 0), quota("C", 166.67, 0), quota("D", 166.67, 0),
          quota("E", 166.67, 0), quota("F", 166.67, 0)}},
        // 800 public and 100 private at 20 %: 720 and 180 (other
        // co-financing is no part of the expected total: no cent moved).
        {"minimum percentage", 800, {{"A", "1", 0, 100, 20, 0}}, {quota("A", 720, 180)}},
        // 50.01 against 50.00 becomes 50.00; the reconciliation then gives
        // the missing cent to the private share.
        {"equal split", 50.01, {{"A", "1", 50, 0, 0, 0}}, {quota("A", 50, 50.01)}},
        // 49.99 against 50.01: two cents pass by their double value.
        {"equal split at two cents", 49.99, {{"A", "1", 50.01, 0, 0, 0}}, {quota("A", 50.01, 50.01)}},
        // No trainee: no division, each company its own spending (a negative
        // one counts 0).
        {"no trainees",
         1000,
         {{"A", "0", 0, 0, 0, 70}, {"B", "0", 0, 0, 0, -20}},
         {quota("A", 70, 0), quota("B", 0, 0)}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        svuota();
        riconosciuto(c.spesa, c.aziende);
        EXPECT_TRUE(daConsuntivo().calcolato);
        EXPECT_EQ(quote60(), c.attese);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RecognisedSharesTest, OnlyTheItemsThatCountMakeTheSpendingButAllMakeTheExpectedTotal) {
    riconosciuto(900, {{"A", "1", 0, 0, 0, 0}, {"B", "2", 0, 0, 0, 0}});
    spesaAttivita(41, 1, 500);  // co-financing-only
    spesaAttivita(42, 1, 400);  // a group that does not count
    spesaAttivita(43, 9, 300);  // no such item
    EXPECT_TRUE(daConsuntivo().calcolato);
    // The split is of 900; the expected total of 2,100 is far from the
    // shares, so no cent moves.
    EXPECT_EQ(quote60(), (QStringList{quota("A", 300, 0), quota("B", 600, 0)}));
}

TEST_F(RecognisedSharesTest, ModeNReadsOnlyTheWorkCopies) {
    riconosciuto(1000, {{"A", "1", 0, 0, 0, 0}, {"B", "1", 0, 0, 0, 0}});
    tabellaDiLavoro("AziendeCorsi60_Provvi");
    riconosciuto(90, {{"A", "2", 1, 0, 0, 0}, {"B", "1", 0, 0, 0, 0}}, "_Provvi");
    // Mode "N" of the consuntivo entry reads its reference amounts from the
    // consuntivo share table: empty here, so nothing to match.
    EXPECT_TRUE(daConsuntivo("N").calcolato);
    EXPECT_EQ(quote60(), (QStringList{quota("A", 60, 1), quota("B", 30, 0)}));
    EXPECT_TRUE(AggTabQuoteRiconosciutoDaRideterminato(kAttivita, k60, "AziendeCorsiDichiarazioni", "S").calcolato);
    EXPECT_EQ(quote60(), (QStringList{quota("A", 500, 0), quota("B", 500, 0)}));
}

TEST_F(RecognisedSharesTest, AnEmptyReferenceAmountFailsTheCallButTheyChangeNoShare) {
    riconosciuto(1000, {{"A", "1", 0, 0, 0, 0}, {"B", "1", 0, 0, 0, 0}});
    azienda(kAttivita, 40, "A", {"ContribPubblico=1", "ContribPrivato=2"});
    azienda(kAttivita, 40, "B", {"ContribPubblico=3", "ContribPrivato=4"});
    EXPECT_TRUE(daConsuntivo().calcolato);
    EXPECT_EQ(quote60(), (QStringList{quota("A", 500, 0), quota("B", 500, 0)}));
    EXPECT_EQ(moduloQuote().VettQuoteConsuntivo[1].QuotaCofinanziamentoMaturata, 4);

    sql("UPDATE AziendeCorsi SET ContribPrivato = Null WHERE StatoAvanzamento = 40 AND AzIpAddress = 'B'");
    dialogs.expectMessage(erroreRiconosciuto(94, "Uso non valido di Null")).withTitle(kTitoloErrore);
    // The reconciliation then finds no stored share.
    dialogs.expectMessage(erroreRiconosciuto(94, "Uso non valido di Null")).withTitle(kTitoloErrore);
    EXPECT_FALSE(daConsuntivo().calcolato);
    EXPECT_TRUE(quote60().isEmpty());
    EXPECT_TRUE(moduloQuote().VettQuoteConsuntivo.empty());
}

TEST_F(RecognisedSharesTest, AFailedSplitIsFollowedByTheReconciliationsOwnMessage) {
    riconosciuto(1000, {{"A", "1", 0, 0, 0, 0}});
    ASSERT_TRUE(daConsuntivo().calcolato);
    sql("DELETE * FROM AziendeCorsi WHERE StatoAvanzamento = 18");
    dialogs
        .expectMessage(QStringLiteral("ATTENZIONE: nessuna azienda committente trovata per l'attività formativa con "
                                      "Id=5001.\r\nImpossibile procedere con il calcolo. Operazione interrotta"))
        .withTitle("Ricalcolo Quote Pubbliche e Private a Riconosciuto")
        .withIcon(kl::Icon::Critical);
    dialogs.expectMessage(erroreRiconosciuto(94, "Uso non valido di Null")).withTitle(kTitoloErrore);
    EXPECT_FALSE(daConsuntivo().calcolato);
    EXPECT_TRUE(quote60().isEmpty());
    EXPECT_EQ(moduloQuote().VettQuoteConsuntivo.size(), 1u);  // kept from the previous call
}

TEST_F(RecognisedSharesTest, AnUnknownModeFailsAndTheDebugModeOffersTheRetry) {
    riconosciuto(1000, {{"A", "1", 0, 0, 0, 0}});
    dialogs.expectMessageContaining(QStringLiteral("Errore: 5 - ")).withTitle(kTitoloErrore);
    dialogs.expectMessageContaining(QStringLiteral("Errore: 5 - ")).withTitle(kTitoloErrore);
    EXPECT_FALSE(daConsuntivo("X").calcolato);
    dialogs.verify();

    g_ModoEsecuzione = "DEBUG";
    dialogs.expectMessageContaining(QStringLiteral("Errore: 5 - "));
    dialogs.expectMessage("RESUME").answer(kl::Answer::Ok);
    dialogs.expectMessageContaining(QStringLiteral("Errore: 5 - "));
    dialogs.expectMessage("RESUME").answer(kl::Answer::Cancel);
    EXPECT_FALSE(CalcoloQuoteRiconosciutoDaConsuntivo(kAttivita, k40, "X"));
}

TEST_F(RecognisedSharesTest, TheCentGoesToTheLastOfTheLargestPrivateShares) {
    riconosciuto(1000, {{"A", "1", 0, 0, 0, 0}, {"B", "1", 0, 0, 0, 0}});
    sql("INSERT INTO QuotePubblichePrivate60 (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, "
        "QuotaPubblicaRiconosciuta, QuotaCofinanziamentoRiconosciuta) VALUES (5001, 'A', 1, 0, 499.99, 0)");
    sql("INSERT INTO QuotePubblichePrivate60 (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, "
        "QuotaPubblicaRiconosciuta, QuotaCofinanziamentoRiconosciuta) VALUES (5001, 'B', 1, 0, 500, 0)");
    EXPECT_TRUE(QuadraturaCentesimoRiconosciuto(kAttivita, "S"));
    // Exactly one of the two equal private shares took the cent.
    EXPECT_EQ(value("SELECT Sum(QuotaCofinanziamentoRiconosciuta) FROM QuotePubblichePrivate60").numberValue(), 0.01);
    EXPECT_EQ(value("SELECT Sum(QuotaPubblicaRiconosciuta) FROM QuotePubblichePrivate60").numberValue(), 999.99);
    AssegnaDifferenzaCentesimo(0.01, 9999);  // no row: nothing
    EXPECT_EQ(number("SELECT Count(*) FROM QuotePubblichePrivate60"), 2);
}

}  // namespace
