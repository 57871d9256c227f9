#include "maintenance/redownload/ConsuntivoAgreement.h"

#include "../../startup/StartupFixture.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "support/StructureStopMessage.h"

#include <QList>

namespace {

using namespace kl::test::fixture;

// The check on the fixture dossier's activities: the principal course 1001,
// the course 1002 merged into it (IdCorsoPrincipale 1001 in the receipts
// database too) and the intervention 1003; g_cnVX7310 open shared, as the
// driver opens it.
class ConsuntivoAgreementTest : public StartupFixture {
protected:
    void SetUp() override {
        build();
        vuota();
    }
    void vuota() {
        sql("DELETE * FROM Consuntivi");
        for (const char* tabella : {"GiustifCorsi", "GiustifSede", "ElencoGiustif"})
            sqlReceipts(QStringLiteral("DELETE * FROM ") + tabella);
    }

    struct Ricevuta {
        QString progr{};
        int tipo{};
        bool pagata{};
    };
    struct Quota {
        QString progr;
        int attivita;
        QString euro;
    };
    struct Consuntivo {
        int attivita;
        QString euro;
    };
    void carica(const QList<Ricevuta>& ricevute, const QList<Quota>& quote, const QList<Consuntivo>& consuntivi) {
        for (const Ricevuta& r : ricevute)
            sqlReceipts(QStringLiteral("INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, "
                                       "TipoGiustif, DataQuietanza, AnnualitaCif) VALUES ('A', 417, '%1', %2, %3, "
                                       "'9999')")
                            .arg(r.progr)
                            .arg(r.tipo)
                            .arg(r.pagata ? "#05/31/2009#" : "Null"));
        for (const Quota& q : quote)
            sqlReceipts(QStringLiteral("INSERT INTO GiustifCorsi (GrupOpe, Operatore, ProgrGiustificativo, "
                                       "IdAttivita, QuotaParteEuro, AnnualitaCIF) VALUES ('A', 417, '%1', %2, %3, "
                                       "'9999')")
                            .arg(q.progr)
                            .arg(q.attivita)
                            .arg(q.euro));
        int voce = 0;
        for (const Consuntivo& c : consuntivi)
            sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) "
                               "VALUES (%1, 1, %2, %3)")
                    .arg(c.attivita)
                    .arg(++voce)
                    .arg(c.euro));
    }
};

TEST_F(ConsuntivoAgreementTest, PaidSharesMustCoverEachActivitysConsuntivo) {
    struct Caso {
        const char* nome;
        QString struttura;
        QList<Ricevuta> ricevute;
        QList<Quota> quote;
        QList<Consuntivo> consuntivi;
        EsitoCoerenzaQQPP esito;
    };
    const QList<Ricevuta> pagate = {{"000001", 1, true}, {"000002", 1, true}, {"000003", 4, true}};
    const Caso casi[] = {
        {"shares above the consuntivo",
         "N",
         pagate,
         {{"000001", kCorso, "1000.00"}},
         {{kCorso, "999.99"}},
         EsitoCoerenzaQQPP::Coerente},
        {"shares a cent short",
         "N",
         pagate,
         {{"000001", kCorso, "999.99"}},
         {{kCorso, "1000.00"}},
         EsitoCoerenzaQQPP::Incoerente},
        {"consuntivo rounded down to the shares",
         "N",
         pagate,
         {{"000001", kIntervento, "100.00"}},
         {{kIntervento, "100.004"}},
         EsitoCoerenzaQQPP::Coerente},
        {"consuntivo rounded up above the shares",
         "N",
         pagate,
         {{"000001", kIntervento, "100.00"}},
         {{kIntervento, "100.006"}},
         EsitoCoerenzaQQPP::Incoerente},
        {"unpaid receipt",
         "N",
         {{"000001", 1, false}},
         {{"000001", kCorso, "500.00"}},
         {{kCorso, "0.01"}},
         EsitoCoerenzaQQPP::Incoerente},
        {"credit note subtracted",
         "N",
         pagate,
         {{"000001", kCorso, "500.00"}, {"000003", kCorso, "100.00"}},
         {{kCorso, "400.00"}},
         EsitoCoerenzaQQPP::Coerente},
        {"credit note subtracted, a cent short",
         "N",
         pagate,
         {{"000001", kCorso, "500.00"}, {"000003", kCorso, "100.00"}},
         {{kCorso, "400.01"}},
         EsitoCoerenzaQQPP::Incoerente},
        {"credit note alone gives 0, not less",
         "N",
         pagate,
         {{"000003", kIntervento, "100.00"}},
         {{kIntervento, "0"}},
         EsitoCoerenzaQQPP::Coerente},
        {"principal with its merged course under N",
         "N",
         pagate,
         {{"000001", kCorso, "600.00"}, {"000002", kCorsoAccorpato, "400.00"}},
         {{kCorso, "1000.00"}, {kCorsoAccorpato, "400.00"}},
         EsitoCoerenzaQQPP::Coerente},
        {"principal alone under S",
         "S",
         pagate,
         {{"000001", kCorso, "600.00"}, {"000002", kCorsoAccorpato, "400.00"}},
         {{kCorso, "1000.00"}, {kCorsoAccorpato, "400.00"}},
         EsitoCoerenzaQQPP::Incoerente},
        {"merged course of S answers for its own shares",
         "S",
         pagate,
         {{"000001", kCorso, "1000.00"}, {"000002", kCorsoAccorpato, "300.00"}},
         {{kCorso, "1000.00"}, {kCorsoAccorpato, "400.00"}},
         EsitoCoerenzaQQPP::Incoerente},
        {"no consuntivo rows: nothing compared",
         "N",
         pagate,
         {{"000001", kCorso, "1.00"}},
         {},
         EsitoCoerenzaQQPP::Coerente},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        vuota();
        g_StrutturaProgetto = caso.struttura;
        carica(caso.ricevute, caso.quote, caso.consuntivi);
        EXPECT_EQ(VerificaCoerenzaConsuntivoQQPP(kNumPratica), caso.esito);
    }
    dialogs.verify();
}

// A check that cannot read the receipts database never passes for
// agreement.
TEST_F(ConsuntivoAgreementTest, AnErrorFailsTheCheck) {
    carica({{"000001", 1, true}}, {{"000001", kCorso, "1000.00"}}, {{kCorso, "10.00"}});
    ASSERT_EQ(VerificaCoerenzaConsuntivoQQPP(kNumPratica), EsitoCoerenzaQQPP::Coerente);
    ChiudiConnessioneVX7310();
    EXPECT_EQ(VerificaCoerenzaConsuntivoQQPP(kNumPratica), EsitoCoerenzaQQPP::Incoerente);
}

// A structure the program does not handle stops the check with its message,
// without ending the program: the driver puts the data back first.
TEST_F(ConsuntivoAgreementTest, AnUnmanagedStructureStopsTheCheckForTheDriverToRestore) {
    carica({{"000001", 1, true}}, {{"000002", kCorsoAccorpato, "400.00"}}, {{kCorsoAccorpato, "400.00"}});
    g_StrutturaProgetto = "X";
    expectStrutturaNonGestita(dialogs);
    EXPECT_EQ(VerificaCoerenzaConsuntivoQQPP(kNumPratica), EsitoCoerenzaQQPP::Bloccante);
    dialogs.verify();
    EXPECT_EQ(TipoAttivitaCoerenzaQQPP(kIntervento), "INTERVENTO HANDICAP");
    EXPECT_EQ(TipoAttivitaCoerenzaQQPP(kCorso), "CORSO PRINCIPALE");
}

}  // namespace
