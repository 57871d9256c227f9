#include "selection/Sez1WindowChoice.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The facts of one case; every question asked is recorded in order.
struct Fatti {
    bool vaOre = true;
    bool assenza633 = false;
    bool trasmesso = false;
    QString decentrato = QStringLiteral("M");
    bool assenzaQuoteCif = true;
    bool obbligoChiusura = true;
    QString coeffIstr = QStringLiteral("S");
    bool committenti = true;
};

struct Esito {
    FinestraSez1 finestra;
    QStringList domande;
};

Esito scegli(const Fatti& f, bool l2 = false) {
    Esito e{};
    QStringList& d = e.domande;
    FattiSceltaSez1 fatti;
    fatti.DirettivaConSezioneVAOre = [&] {
        d << "VAOre";
        return f.vaOre;
    };
    fatti.VerificaAssenzaCertificato633 = [&] {
        d << "633";
        return f.assenza633;
    };
    fatti.RendicontoTrasmesso = [&] {
        d << "Trasmesso";
        return f.trasmesso;
    };
    fatti.Decentrato = [&] {
        d << "Decentrato";
        return f.decentrato;
    };
    fatti.VerificaAssenzaQuoteCIFForfait = [&] {
        d << "QuoteCIF";
        return f.assenzaQuoteCif;
    };
    fatti.DirettivaObbligoChiusura = [&] {
        d << "Chiusura";
        return f.obbligoChiusura;
    };
    fatti.DirettivaUtilizzaCoeffIstr = [&] {
        d << "CoeffIstr";
        return f.coeffIstr;
    };
    fatti.DirettivaCorrenteGestisceCommittenti = [&] {
        d << "Committenti";
        return f.committenti;
    };
    e.finestra = ScegliFinestraSez1(fatti, l2);
    return e;
}

struct Riga {
    const char* nome;
    Fatti fatti;
    FinestraSez1 attesa;
};

Fatti vecchie(const char* decentrato) {
    Fatti f;
    f.vaOre = false;
    f.decentrato = QString::fromLatin1(decentrato);
    return f;
}

Fatti trasmessoSenza633(const char* decentrato) {
    Fatti f;
    f.assenza633 = true;
    f.trasmesso = true;
    f.decentrato = QString::fromLatin1(decentrato);
    return f;
}

Fatti con(std::function<void(Fatti&)> cambia) {
    Fatti f;
    cambia(f);
    return f;
}

TEST(Sez1WindowChoiceTest, TheTenRowsInOrder) {
    const Riga righe[] = {
        {"1 older rules, M", vecchie("M"), FinestraSez1::Sez1_ConsuntivoOLD},
        {"2 older rules, P", vecchie("P"), FinestraSez1::Sez1_Consuntivo_P},
        {"3 older rules, other layout", vecchie("X"), FinestraSez1::Nessuna},
        {"4 transmitted, none certified 633, M", trasmessoSenza633("M"), FinestraSez1::Sez1_ConsuntivoOLD},
        {"5 transmitted, none certified 633, P", trasmessoSenza633("P"), FinestraSez1::Sez1_Consuntivo_P},
        {"6 transmitted, none certified 633, other", trasmessoSenza633(""), FinestraSez1::Nessuna},
        {"7 flat-rate CIF share waiting", con([](Fatti& f) { f.assenzaQuoteCif = false; }),
         FinestraSez1::AvvisoQuoteCIF},
        {"8 no closing obligation, M layout", con([](Fatti& f) { f.obbligoChiusura = false; }),
         FinestraSez1::Sez1_Consuntivo_P},
        {"9 coefficient empty, client companies", con([](Fatti& f) { f.coeffIstr.clear(); }),
         FinestraSez1::AvvisoDirettiva},
        {"10 the current window", Fatti{}, FinestraSez1::Sez1_Consuntivo},
        // Rows 4-6 need both facts.
        {"transmitted, a certified 633", con([](Fatti& f) { f.trasmesso = true; }), FinestraSez1::Sez1_Consuntivo},
        {"none certified 633, not transmitted", con([](Fatti& f) { f.assenza633 = true; }),
         FinestraSez1::Sez1_Consuntivo},
        // Row 9 needs both facts.
        {"coefficient empty, no client companies", con([](Fatti& f) {
             f.coeffIstr.clear();
             f.committenti = false;
         }),
         FinestraSez1::Sez1_Consuntivo},
        // Earlier rows win.
        {"CIF share waiting and no closing obligation", con([](Fatti& f) {
             f.assenzaQuoteCif = false;
             f.obbligoChiusura = false;
         }),
         FinestraSez1::AvvisoQuoteCIF},
        {"no closing obligation and coefficient empty", con([](Fatti& f) {
             f.obbligoChiusura = false;
             f.coeffIstr.clear();
         }),
         FinestraSez1::Sez1_Consuntivo_P},
    };
    for (const Riga& r : righe) EXPECT_EQ(scegli(r.fatti).finestra, r.attesa) << r.nome;
}

TEST(Sez1WindowChoiceTest, TheCertification633CheckRunsFirstAndOnlyWhenNeeded) {
    EXPECT_EQ(scegli(vecchie("M")).domande, QStringList({"VAOre", "Decentrato"}));
    // The 633 check (which opens the receipts database) before the
    // transmission state, even when the report was not transmitted.
    EXPECT_EQ(scegli(Fatti{}).domande, QStringList({"VAOre", "633", "QuoteCIF", "Chiusura", "CoeffIstr"}));
    EXPECT_EQ(scegli(trasmessoSenza633("P")).domande, QStringList({"VAOre", "633", "Trasmesso", "Decentrato"}));
    // A waiting flat-rate share stops before the directive's flags are read.
    EXPECT_EQ(scegli(con([](Fatti& f) { f.assenzaQuoteCif = false; })).domande,
              QStringList({"VAOre", "633", "QuoteCIF"}));
}

TEST(Sez1WindowChoiceTest, TheL2VariantAsksRowsSevenToTenOnly) {
    // Older rules, transmitted, none 633: none of it is asked.
    Fatti f = trasmessoSenza633("M");
    f.vaOre = false;
    const Esito e = scegli(f, true);
    EXPECT_EQ(e.finestra, FinestraSez1::Sez1_Consuntivo);
    EXPECT_EQ(e.domande, QStringList({"QuoteCIF", "Chiusura", "CoeffIstr"}));
    EXPECT_EQ(scegli(con([](Fatti& g) { g.assenzaQuoteCif = false; }), true).finestra, FinestraSez1::AvvisoQuoteCIF);
    EXPECT_EQ(scegli(con([](Fatti& g) { g.obbligoChiusura = false; }), true).finestra, FinestraSez1::Sez1_Consuntivo_P);
    EXPECT_EQ(scegli(con([](Fatti& g) { g.coeffIstr.clear(); }), true).finestra, FinestraSez1::AvvisoDirettiva);
}

}  // namespace
