#include "../../selection/windows/Sez1WindowFixture.h"

#include "consuntivo/windows/ImputaCons.h"
#include "core/Globals.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>

namespace {

using namespace kl::test::fixture;

// A grid's current row as its opener shows it: the cells by position.
std::function<kl::Variant(int)> riga(std::map<int, kl::Variant> celle) {
    return [celle = std::move(celle)](int colonna) {
        const auto it = celle.find(colonna);
        return it == celle.end() ? kl::Variant::null() : it->second;
    };
}

class ImputaConsTest : public Sez1WindowFixture {
protected:
    void SetUp() override {
        buildSez1();
        g_AnnoSolare = QStringLiteral("2009");
        g_QuadrimestreNum = 1;
        g_TipologiaCorso = QStringLiteral("CORSO PRINCIPALE");
        g_IdAttivita = kCorso;
        g_conferma.clear();
        // The item 4.2 in the declared period, in another period and as the
        // rideterminato rows of two activities.
        sql("DELETE * FROM Val_Att_e_Ore_Provvi");
        for (const char* valori : {"1001, 2009, 1, 4, 2, 5, 10", "1001, 2009, 2, 4, 2, 7, 20",
                                   "1001, 0, 60, 4, 2, 3, 30", "1002, 0, 60, 4, 2, 9, 40"})
            sql(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                               "Cod_Spesa, Val_Att, Ore) VALUES (%1)")
                    .arg(QLatin1String(valori)));
    }

    static ApertoreImputaCons dichiarazione() {
        g_Provenienza = QStringLiteral("DICHIARAZIONECOSTI");
        return {riga({{0, kl::Variant::fromLong(kCorso)},
                      {11, kl::Variant::fromInteger(4)},
                      {13, kl::Variant::fromInteger(2)},
                      {14, kl::Variant(QStringLiteral("DOCENZA"))}}),
                {}};
    }
    static ApertoreImputaCons rideterminato(int idMacroVoce) {
        g_Provenienza = QStringLiteral("RICONOSCIUTORIDETERMINATO");
        return {riga({{0, kl::Variant::fromLong(kCorso)},
                      {11, kl::Variant::fromInteger(4)},
                      {13, kl::Variant::fromInteger(2)},
                      {14, kl::Variant(QStringLiteral("DOCENZA"))}}),
                riga({{0, kl::Variant::fromLong(idMacroVoce)}})};
    }

    // Shows the dialog for `apertore`; `utente` acts once it is up.
    void apri(ApertoreImputaCons apertore, std::function<void()> utente) {
        whenModal(std::move(utente));
        ImputaCons::mostra(std::move(apertore));
    }
    template <class T = QLineEdit>
    static T* c(const char* nome) {
        return ImputaCons::instance().control<T>(QLatin1String(nome));
    }
    static void scrivi(const char* nome, const char* testo) {
        c(nome)->clear();
        QTest::keyClicks(c(nome), QLatin1String(testo));
    }
    // Val_Att | Ore of the row.
    QStringList valori(const char* chiave) {
        return rows(QStringLiteral("SELECT Val_Att, Ore FROM Val_Att_e_Ore_Provvi WHERE ") + QLatin1String(chiave));
    }
    static constexpr const char* kPeriodo = "IdAttivita = 1001 AND AnnoSolare = 2009 AND Quadrimestre = 1";
};

TEST_F(ImputaConsTest, TheDeclarationsRowIsShownAndWrittenInPlace) {
    QString spesa, ore, valore;
    bool nota = true;
    apri(dichiarazione(), [&] {
        spesa = c<QLabel>("lblSpesa")->text();
        ore = c("txtOre")->text();
        valore = c("txtValAtt")->text();
        nota = c<QLabel>("lblSpesa_10_1")->isVisible();
        scrivi("txtOre", "1,5");
        scrivi("txtValAtt", "13,5");
        c<QPushButton>("CmdConfer")->click();
    });
    EXPECT_EQ(spesa, "4 - 2 - DOCENZA");
    EXPECT_EQ(ore, "10");
    EXPECT_EQ(valore, "5");
    EXPECT_FALSE(nota);
    EXPECT_EQ(ImputaCons::instance().windowTitle(), "Inserisci/Modifica");
    EXPECT_EQ(g_conferma, "CONFERMA");
    EXPECT_EQ(valori(kPeriodo), QStringList{"14|1,5"});
    // The item's other rows are untouched.
    EXPECT_EQ(rows("SELECT Val_Att, Ore FROM Val_Att_e_Ore_Provvi WHERE NOT (" + QString(kPeriodo) +
                   ") ORDER BY IdAttivita, Quadrimestre"),
              (QStringList{"7|20", "3|30", "9|40"}));
}

// What the boxes hold as typed, and what the row then holds; Enter in
// either box confirms at once.
TEST_F(ImputaConsTest, TheBoxesAreConvertedAsTyped) {
    struct Caso {
        const char* ore;
        const char* valore;
        bool invio;
        const char* atteso;
    };
    for (const Caso& caso : {Caso{"", "", false, "<null>|<null>"}, Caso{"2", "12,5", false, "12|2"},
                             Caso{"0,25", "", true, "<null>|0,25"}, Caso{"", "8", true, "8|<null>"}}) {
        SCOPED_TRACE(std::string(caso.ore) + " / " + caso.valore);
        apri(dichiarazione(), [&] {
            scrivi("txtOre", caso.ore);
            scrivi("txtValAtt", caso.valore);
            if (caso.invio)
                QTest::keyClick(c(caso.valore[0] ? "txtValAtt" : "txtOre"), Qt::Key_Return);
            else
                c<QPushButton>("CmdConfer")->click();
        });
        EXPECT_FALSE(ImputaCons::isLoaded());
        EXPECT_EQ(valori(kPeriodo), QStringList{caso.atteso});
    }
}

TEST_F(ImputaConsTest, BadTextsAreRefusedAndNothingIsWritten) {
    bool aperta = false;
    QString ore;
    apri(dichiarazione(), [&] {
        dialogs.expectMessage("Carattere non numerico").withTitle("Campo Numerico");
        QTest::keyClicks(c("txtOre"), "a");  // the letter refused at the key
        ore = c("txtOre")->text();
        for (const auto& [o, v] : {std::pair{",", "1"}, std::pair{"1,2,3", "1"}, std::pair{"1", "40000"}}) {
            scrivi("txtOre", o);
            scrivi("txtValAtt", v);
            dialogs.expectMessage("Carattere non numerico").withTitle("Campo Numerico");
            c<QPushButton>("CmdConfer")->click();
        }
        aperta = ImputaCons::isLoaded() && ImputaCons::instance().isVisible();
        dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
        c<QPushButton>("CmdAnnul")->click();
    });
    dialogs.verify();
    EXPECT_EQ(ore, "10");
    EXPECT_TRUE(aperta);
    EXPECT_EQ(valori(kPeriodo), QStringList{"5|10"});
    EXPECT_EQ(g_conferma, "ANNULLA");
}

// "Annulla" answered No keeps the typed values; Yes, and the close box,
// leave the row and answer "ANNULLA" even after an earlier confirmation.
TEST_F(ImputaConsTest, CancellingIsAskedBothWays) {
    g_conferma = QStringLiteral("CONFERMA");
    QString dopoNo;
    apri(dichiarazione(), [&] {
        scrivi("txtOre", "99");
        dialogs.expectMessage("Confermi annullamento dell'operazione ?")
            .withTitle("Inserisci/Modifica")
            .answer(kl::Answer::No);
        c<QPushButton>("CmdAnnul")->click();
        dopoNo = ImputaCons::isLoaded() ? c("txtOre")->text() : QString();
        EXPECT_EQ(g_conferma, "CONFERMA");
        dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
        c<QPushButton>("CmdAnnul")->click();
    });
    EXPECT_EQ(dopoNo, "99");
    EXPECT_EQ(g_conferma, "ANNULLA");
    EXPECT_EQ(valori(kPeriodo), QStringList{"5|10"});

    g_conferma = QStringLiteral("CONFERMA");
    apri(dichiarazione(), [&] {
        scrivi("txtOre", "99");
        dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::No);
        ImputaCons::instance().close();
        EXPECT_TRUE(ImputaCons::isLoaded());
        dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
        ImputaCons::instance().close();
    });
    dialogs.verify();
    EXPECT_FALSE(ImputaCons::isLoaded());
    EXPECT_EQ(g_conferma, "ANNULLA");
    EXPECT_EQ(valori(kPeriodo), QStringList{"5|10"});
}

// The section-1 openers edit the rideterminato row of the macro-item
// grid's activity, or of the window's activity for a module.
TEST_F(ImputaConsTest, TheRideterminatoRowFollowsTheMacroItemOrTheModule) {
    struct Caso {
        const char* tipologia;
        int macroVoce;
        const char* chiave;
    };
    for (const Caso& caso : {Caso{"CORSO PRINCIPALE", 1002, "IdAttivita = 1002 AND Quadrimestre = 60"},
                             Caso{"MODULOtipo82", 1002, "IdAttivita = 1001 AND Quadrimestre = 60"}}) {
        SCOPED_TRACE(caso.tipologia);
        g_TipologiaCorso = QLatin1String(caso.tipologia);
        apri(rideterminato(caso.macroVoce), [&] {
            scrivi("txtOre", "7");
            scrivi("txtValAtt", "1");
            c<QPushButton>("CmdConfer")->click();
        });
        EXPECT_EQ(g_conferma, "CONFERMA");
        EXPECT_EQ(valori(caso.chiave), QStringList{"1|7"});
        sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 0 WHERE " + QLatin1String(caso.chiave));
    }
    EXPECT_EQ(valori(kPeriodo), QStringList{"5|10"});
}

// Grids that lead to no row: nothing can be confirmed, nothing is written.
TEST_F(ImputaConsTest, WithoutARowNothingCanBeConfirmed) {
    sql("DELETE * FROM Val_Att_e_Ore_Provvi WHERE Quadrimestre = 1");
    const QStringList prima = rows("SELECT * FROM Val_Att_e_Ore_Provvi ORDER BY IdAttivita, Quadrimestre");
    for (ApertoreImputaCons apertore : {dichiarazione(), rideterminato(0)}) {
        if (!apertore.cellaMacroVoce) g_Provenienza = QStringLiteral("DICHIARAZIONECOSTI");
        bool confermabile = true;
        apri(std::move(apertore), [&] {
            confermabile = c<QPushButton>("CmdConfer")->isEnabled() || c("txtOre")->isEnabled();
            QTest::keyClick(c("txtValAtt"), Qt::Key_Return);
            dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
            c<QPushButton>("CmdAnnul")->click();
        });
        EXPECT_FALSE(confermabile);
    }
    EXPECT_EQ(rows("SELECT * FROM Val_Att_e_Ore_Provvi ORDER BY IdAttivita, Quadrimestre"), prima);
}

}  // namespace
