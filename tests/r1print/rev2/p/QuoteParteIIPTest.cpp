// This form's quote-share statements on the sample dossier: the activity
// chosen in this form's state reaches the second revision's statements, one
// "StampaSez5CII" per activity with paid shares, a failed run stopping the
// loop, and no activity paid speaking of this print.

#include "StampaIIPFixture.h"

#include "r1print/ReportRunLog.h"

#include "r1print/rev2/p/QuoteParteIIP.h"

#include "r1print/control/PrintWait.h"

#include "core/Globals.h"
#include "platform/report/ReportControl.h"
#include "receipts/ReceiptsLink.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

namespace fx = kl::test::fixture;

class NoPointer : public AttesaStampa {
public:
    void Clessidra(bool) override {}
    void PannelloAttesa(bool) override {}
};

QString formula(int idAttivita) {
    return QStringLiteral("{QryRiepilogo.IdAttivita} = %1 AND NOT IsNull({QryRiepilogo.DataQuietanza})")
        .arg(idAttivita);
}

class QuoteParteIIP : public StampaIIPFixture {
protected:
    void SetUp() override {
        buildIIP();
        copiaDefinizioniReport(program.folder(), QStringLiteral(KL_REPORTS_DIR));
        ApriDbVX7310();
        // A paid receipt charged to the intervention too: three activities.
        sqlReceipts(
            "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, Descrizione, "
            "DataQuietanza, AnnualitaCif, ImportoTotaleEuro) VALUES ('A', 417, '000007', 1, 'Sostegno "
            "all''allievo', #05/10/2009#, '9999', 300)");
        sqlReceipts(QStringLiteral("INSERT INTO GiustifCorsi (GrupOpe, Operatore, ProgrGiustificativo, IdAttivita, "
                                   "CodVoceSpesa, CodSottoVoceSpesa, QuotaParteEuro, AnnualitaCIF) VALUES ('A', 417, "
                                   "'000007', %1, 'b', 1, 300, '9999')")
                        .arg(fx::kIntervento));
    }
    ~QuoteParteIIP() override { g_StampaInCorso = false; }

    QStringList formulas() const {
        QStringList out;
        for (const Esecuzione& r : registro.runs) out << r.formula;
        return out;
    }

    kl::ReportControl crStampa;
    NoPointer pointer;
    RegistroEsecuzioni registro;
};

TEST_F(QuoteParteIIP, TheWholeDossierOrTheChosenActivity) {
    struct Caso {
        std::optional<qint32> scelta;
        QStringList formule;
    };
    const Caso casi[] = {
        {std::nullopt, {formula(fx::kCorso), formula(fx::kCorsoAccorpato), formula(fx::kIntervento)}},
        {fx::kCorsoAccorpato, {formula(fx::kCorsoAccorpato)}},
        {fx::kIntervento, {formula(fx::kIntervento)}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.formule.join(" / ").toStdString());
        registro.runs.clear();
        g_StampaInCorso = false;  // an earlier print failed
        statoIIP.AttivitaScelta = caso.scelta;
        dialogs.expectMessage("Stampa effettuata.").withIcon(kl::Icon::Information).withTitle("Stampa Quote Parte");
        StampaQuoteParteSez5C(statoIIP, crStampa, pointer);
        dialogs.verify();
        EXPECT_EQ(formulas(), caso.formule);
        for (const Esecuzione& r : registro.runs) EXPECT_EQ(r.report, "StampaSez5CII");
    }
    EXPECT_TRUE(printed("Mod. R/1 II Revisione"));
    EXPECT_TRUE(printed("Sostegno all'allievo"));
}

TEST_F(QuoteParteIIP, AFailedSecondStatementStopsTheRest) {
    registro.failAt = 2;
    dialogs.expectMessage("20545   Errore della stampante  20545");
    dialogs.expectMessage("La stampa non è avvenuta correttamente, riprovare.")
        .withIcon(kl::Icon::Critical)
        .withTitle("Stampa Quote Parte");
    StampaQuoteParteSez5C(statoIIP, crStampa, pointer);
    dialogs.verify();
    EXPECT_EQ(formulas(), QStringList({formula(fx::kCorso), formula(fx::kCorsoAccorpato)}));
    EXPECT_FALSE(g_StampaInCorso);
}

TEST_F(QuoteParteIIP, NoActivityPaidSpeaksOfThisPrint) {
    sqlReceipts("UPDATE ElencoGiustif SET DataQuietanza = Null");
    g_StampaInCorso = false;
    dialogs.expectMessage("Stampa effettuata.").withIcon(kl::Icon::Information).withTitle("Stampa Quote Parte");
    StampaQuoteParteSez5C(statoIIP, crStampa, pointer);
    dialogs.verify();
    EXPECT_TRUE(registro.runs.empty());
}

}  // namespace
