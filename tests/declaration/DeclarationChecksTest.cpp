#include "DeclarationFixture.h"

#include "declaration/DeclarationChecks.h"
#include "platform/base/EndProgram.h"
#include "platform/ui/RunMode.h"

#include <QRegularExpression>

#include <functional>

using namespace kl::test;
using namespace dichiarazione;

namespace {

using C = CampoDaCorreggere;

const QString kSede =
    QStringLiteral(" della sede presso cui sono disponibili i giustificativi di spesa relativi all'attività");

// A declaration of the fixture course that passes every check: 10 trainees,
// the office filled in, items 2.1 (value 10, 300 hours), 2.2 (5, 150) and
// 4.1 (10, 0) against approved values of 15 and the approved hours 400,
// 200 and 600 (2.1 and 2.2 counting in the course's 600 hours). Only group
// 17 carries the private contribution.
class DeclarationChecksTest : public DeclarationFixture {
public:
    using DeclarationFixture::sql;
    static void closing() { period("C"); }

    void SetUp() override {
        build();
        activity(fixture::kCorso, "CORSO PRINCIPALE");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = IIf(Cod_Gruppo = 17, 'S', 'N')");
        sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 15 WHERE IdAttivita = 1001");
        work(2, 1, "10", "300");
        work(2, 2, "5", "150");
        work(4, 1, "10", "0");
        campi = {"10", "193.627", "100,00", "L219", "10121", "VIA PO 1", "011555", false};
    }
    void work(int gruppo, int spesa, const QString& valAtt, const QString& ore) {
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                           "Cod_Spesa, Val_Att, Ore) VALUES (1001, 2009, %1, %2, %3, %4, %5)")
                .arg(g_QuadrimestreNum)
                .arg(gruppo)
                .arg(spesa)
                .arg(valAtt, ore));
    }
    // An item of the chart with its approved stage-18 row on the course.
    void item(int gruppo, int spesa, const char* oreTotali, const char* valoreAtteso, double oreApprovate) {
        if (number(QStringLiteral("SELECT Count(*) FROM Centri_di_Costo WHERE Cod_Gruppo = %1").arg(gruppo)) == 0)
            sql(QStringLiteral("INSERT INTO Centri_di_Costo (Cod_Gruppo, Descrizione, Concorre_Calcolo, "
                               "Concorre_Fonti) VALUES (%1, 'gruppo', 'S', 'N')")
                    .arg(gruppo));
        if (number(QStringLiteral("SELECT Count(*) FROM Centri_di_Costo_Spese WHERE Cod_Gruppo = %1 AND Cod_Spesa = %2")
                       .arg(gruppo)
                       .arg(spesa)) == 0)
            sql(QStringLiteral("INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, "
                               "Concorre_Totale_Ore, Concorre_Valore_Atteso) VALUES (%1, %2, 'voce', '%3', '%4')")
                    .arg(gruppo)
                    .arg(spesa)
                    .arg(QLatin1String(oreTotali), QLatin1String(valoreAtteso)));
        sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                           "StatoAvanzamentoSpesa, Allievi_Valore, Ore_Spesa) VALUES (1001, %1, %2, 18, 15, %3)")
                .arg(gruppo)
                .arg(spesa)
                .arg(oreApprovate));
    }
    void company(const char* ip, int previsti, const char* dichiarati) {
        sql(QStringLiteral("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
                           "AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, AzCompDenominazione, NumAllievi, "
                           "StatoAvanzamento) VALUES (1001, '2009/1234', '2009', '%1', 1, 'B', 55, 0, 'DITTA %1', "
                           "%2, 18)")
                .arg(QLatin1String(ip))
                .arg(previsti));
        sql(QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni_Provvi (IdAttivita, AnnoSolare, Quadrimestre, "
                           "AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi) VALUES (1001, '2009', %1, '%2', 1, "
                           "0, %3)")
                .arg(g_QuadrimestreNum)
                .arg(QLatin1String(ip), QLatin1String(dichiarati)));
    }

    CampiDichiarazione campi;
};

struct Case {
    const char* name;
    std::function<void(DeclarationChecksTest&, CampiDichiarazione&)> prepare;
    QString message;  // empty: every check passes
    C campo = C::Inserimento;
};

const Case kCases[] = {
    {"all filled in", [](auto&, auto&) {}, ""},
    {"trainees empty", [](auto&, auto& c) { c.allievi.clear(); },
     "Indicare il valore degli Allievi frequentanti. Puo' essere 0.", C::Allievi},
    {"closing trainees empty",
     [](auto& t, auto& c) {
         t.closing();
         c.allievi.clear();
     },
     "Indicare il valore degli Allievi frequentanti finali. Puo' essere 0.", C::Allievi},
    {"handicap with 4",
     [](auto&, auto& c) {
         g_TipologiaCorso = "INTERVENTO HANDICAP";
         c.allievi = "4";
     },
     "Per un intervento handicap non è possibile indicare più di 3 allievi", C::Allievi},
    {"handicap with 3",
     [](auto& t, auto& c) {
         g_TipologiaCorso = "INTERVENTO HANDICAP";
         t.sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 3");
         c.allievi = "3";
     },
     ""},
    {"256 trainees", [](auto&, auto& c) { c.allievi = "256"; }, "Num. Allievi troppo alto (max: 255).", C::Allievi},
    {"255 trainees", [](auto&, auto& c) { c.allievi = "255"; }, ""},
    {"amount empty in euro", [](auto&, auto& c) { c.speseEuro.clear(); }, "Indicare l'importo Spese Sostenute",
     C::SpeseEuroDaSvuotare},
    {"amount empty in lire",
     [](auto&, auto& c) {
         g_Valuta = "LIRE";
         c.speseLire.clear();
     },
     "Indicare l'importo Spese Sostenute", C::SpeseLire},
    {"closing amount empty",
     [](auto& t, auto& c) {
         t.closing();
         t.sql("UPDATE Val_Att_e_Ore_Provvi SET Quadrimestre = 99");
         c.speseLire.clear();
     },
     "Indicare l'importo Spese Sostenute per la CHIUSURA (Spese Sostenute da inizio a fine attività).",
     C::SpeseEuroDaSvuotare},
    {"module without amounts",
     [](auto&, auto& c) {
         g_TipologiaCorso = "MODULOtipo82";
         c.speseLire.clear();
         c.speseEuro.clear();
     },
     ""},
    {"no municipality", [](auto&, auto& c) { c.codIstat.clear(); }, "Indicare il comune" + kSede, C::Comune},
    {"CAP of 4", [](auto&, auto& c) { c.cap = "1012"; }, "Indicare il CAP" + kSede, C::Cap},
    {"CAP of 5 letters", [](auto&, auto& c) { c.cap = "ABCDE"; }, ""},
    {"street of spaces", [](auto&, auto& c) { c.indirizzo = "   "; }, "Indicare l'indirizzo" + kSede, C::Indirizzo},
    {"no telephone", [](auto&, auto& c) { c.telefono = " "; }, "Indicare il telefono" + kSede, C::Telefono},
    {"a value missing",
     [](auto& t, auto&) { t.sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = Null WHERE Cod_Spesa = 2"); },
     "Uno o più Val. Att. non sono stati indicati."},
    {"hours missing", [](auto& t, auto&) { t.sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = Null WHERE Cod_Gruppo = 4"); },
     "Uno o più valori di Ore non sono stati indicati."},
    {"a value missing outside the calculation",
     [](auto& t, auto&) {
         t.work(17, 1, "Null", "0");
         t.sql("UPDATE Corsi SET ConteggioContrPrivato = 99 WHERE IdAttivita = 1001");
     },
     ""},
    {"value above the approved one",
     [](auto& t, auto&) {
         t.sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 16 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
     },
     "Il Valore Atteso sulla spesa 2.1 non puo' superare il corrispondente Valore Atteso in istruttoria (15)."},
    {"value above the approved one in a private group",
     [](auto& t, auto& c) {
         // Code 14 tests no private item but 17.1.
         t.sql("UPDATE Corsi SET ConteggioContrPrivato = 14 WHERE IdAttivita = 1001");
         t.sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 2");
         t.sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 16 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
         c.allievi = "20";
     },
     ""},
    {"one item's value above the trainees", [](auto&, auto& c) { c.allievi = "9"; },
     "Il Valore Atteso sulla spesa 2.1 non puo' superare il numero di allievi frequentanti."},
    {"two items' values above the trainees",
     [](auto& t, auto&) {
         t.sql("UPDATE Centri_di_Costo_Spese SET Concorre_Valore_Atteso = 'S' WHERE Cod_Gruppo = 2");
     },
     "La somma dei Valori Attesi sulle spese 2.1, 2.2 non puo' superare il numero di allievi frequentanti."},
    {"closing values above the final trainees",
     [](auto& t, auto& c) {
         t.closing();
         t.sql("UPDATE Val_Att_e_Ore_Provvi SET Quadrimestre = 99");
         c.allievi = "9";
     },
     "Il Valore Atteso finale sulla spesa 2.1 non puo' superare il numero di allievi frequentanti finali."},
    {"individual paths count each group as one",
     [](auto& t, auto& c) {
         g_CodDiret = 77;
         t.sql("UPDATE Corsi SET DenCorso = 'PERCORSI INDIVIDUALI' WHERE IdAttivita = 1001");
         t.sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 0");
         c.allievi = "0";
     },
     "Il Valore Atteso sulla spesa 2.1 non puo' superare il numero di allievi frequentanti."},
    {"a single value above the trainees",
     [](auto& t, auto&) { t.sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 11 WHERE Cod_Spesa = 2"); },
     "Il Valore Atteso sulla spesa 2.2 non puo' superare il numero di allievi frequentanti."},
    {"item 57.2 above the trainees",
     [](auto& t, auto&) {
         t.item(57, 2, "N", "N", 0);
         t.work(57, 2, "14", "0");
     },
     ""},
    {"premium hours above their base",
     [](auto& t, auto&) {
         t.item(11, 1, "N", "N", 100);
         t.item(11, 2, "N", "N", 100);
         t.work(11, 1, "0", "10");
         t.work(11, 2, "0", "20");
     },
     "Le Ore indicate sulla spesa 11.2 FORMAZIONE FRONTALE PREMIO non possono superare le ore indicate sulla spesa "
     "11.1 SPESE GEN. DI FORMAZIONE FRONTALE "},
    {"premium hours equal to their base",
     [](auto& t, auto&) {
         t.item(12, 1, "N", "N", 100);
         t.item(12, 2, "N", "N", 100);
         t.work(12, 1, "0", "20");
         t.work(12, 2, "0", "20");
     },
     ""},
    {"premium hours without their base",
     [](auto& t, auto&) {
         t.item(12, 2, "N", "N", 100);
         t.work(12, 2, "0", "20");
     },
     "Le Ore indicate sulla spesa 12.2 FORMAZIONE A DISTANZA PREMIO non possono superare le ore indicate sulla "
     "spesa 12.1 SPESE GEN. DI FORMAZIONE A DISTANZA "},
    {"second instructor above the course's hours",
     [](auto& t, auto&) {
         t.item(11, 3, "N", "N", 1000);
         t.work(11, 3, "0", "601");
     },
     "Le Ore indicate sulla spesa 11.3 QUOTA II ISTRUTTORE non possono superare il totale delle ore corso in "
     "istruttoria (600), calcolato come somma delle ore sulle spese 2.1, 2.2."},
    {"second instructor above the annual duration",
     [](auto& t, auto&) {
         t.sql("UPDATE Centri_di_Costo_Spese SET Concorre_Totale_Ore = 'N'");
         t.sql("UPDATE Corsi SET DurataAnnOre = 500 WHERE IdAttivita = 1001");
         t.item(11, 3, "N", "N", 1000);
         t.work(11, 3, "0", "501");
     },
     "Le Ore indicate sulla spesa 11.3 QUOTA II ISTRUTTORE non possono superare il totale delle ore corso in "
     "istruttoria (500)."},
    {"item hours above the approved ones",
     [](auto& t, auto&) { t.sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = 450 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1"); },
     "Dalla dichiarazione costi su questo periodo risulta un totale Ore sul centro di costo 2 - 1 pari a 450. Questo "
     "valore eccede il numero Ore in istruttoria per lo stesso centro di costo, pari a 400. Correggere la "
     "situazione."},
    {"closing item hours above the approved ones",
     [](auto& t, auto&) {
         t.closing();
         t.sql("UPDATE Val_Att_e_Ore_Provvi SET Quadrimestre = 99");
         t.sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = 201 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
     },
     "Le ore finali indicate sul centro di costo 2.2 pari a 201 eccedono il numero Ore in istruttoria per lo stesso "
     "centro di costo, pari a 200. Correggere la situazione."},
    {"total hours above the course's",
     [](auto& t, auto&) {
         // The course's hours count the approved rows of every stage.
         t.sql(
             "INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
             "Ore_Spesa) VALUES (1001, 2, 2, 60, -200)");
     },
     "Dalla dichiarazione costi su questo quadrimestre risulta un totale Ore pari a 450. Questo valore eccede il "
     "totale Ore in istruttoria, pari a 400, calcolato come somma delle ore sulle spese 2.1, 2.2, 2.2. Correggere la "
     "situazione."},
    {"a private item with a value under code 15",
     [](auto& t, auto&) {
         t.sql("UPDATE Corsi SET ConteggioContrPrivato = 15 WHERE IdAttivita = 1001");
         t.work(17, 1, "1", "0");
     },
     "Il Valore Atteso sulla spesa 17-1 (contributo privato) deve essere pari a 0"},
    {"item 17.3 with a value under code 99",
     [](auto& t, auto&) {
         t.sql("UPDATE Corsi SET ConteggioContrPrivato = 99 WHERE IdAttivita = 1001");
         t.item(17, 3, "N", "N", 0);
         t.work(17, 3, "4", "0");
     },
     ""},
    {"companies without trainees",
     [](auto& t, auto& c) {
         c.aziendeCommittenti = true;
         t.company("A", 6, "Null");
     },
     "Non è stato specificato in numero di allievi per tutte le aziende committenti. Correggere la situazione.",
     C::Committenti},
    {"companies' trainees differing from the total",
     [](auto& t, auto& c) {
         c.aziendeCommittenti = true;
         t.company("A", 6, "5");
         t.company("B", 6, "4");
     },
     "Il numero di allievi complessivi è pari a 10\r\nmentre la somma degli allievi sulle singole committenti è pari "
     "a 9\r\n Correggere la situazione."},
    {"companies planned for fewer trainees",
     [](auto& t, auto& c) {
         c.aziendeCommittenti = true;
         t.company("A", 4, "6");
         t.company("B", 4, "4");
     },
     "Il numero di allievi complessivi è pari a 10\r\nmentre la somma degli allievi previsti ad istruttoria sulle "
     "singole committenti è pari a 8\r\n Correggere la situazione."},
    {"a company over its plan",
     [](auto& t, auto& c) {
         c.aziendeCommittenti = true;
         t.company("A", 6, "7");
         t.company("B", 6, "3");
     },
     "Il numero di allievi dichiarati sulle singole aziende  \r\nnon può superare il valore previsto ad istruttoria "
     "per quella azienda.\r\nCorreggere la situazione.\r\nPer le seguenti aziende \r\nDITTA A - B - 55 - 0 v.a. "
     "istrutt.: 6   - v.a. dichiar.: 7\r\n"},
    {"companies as planned",
     [](auto& t, auto& c) {
         c.aziendeCommittenti = true;
         t.company("A", 6, "6");
         t.company("B", 6, "4");
     },
     ""},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Each case on the passing declaration, changed as it says.
class EachCheck : public DeclarationChecksTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EachCheck, RefusesWithItsMessageAndItsField) {
    const Case& c = GetParam();
    c.prepare(*this, campi);
    ScriptedDialogs dlg;
    if (!c.message.isEmpty()) dlg.expectMessage(c.message).withTitle("Verifica Dati").withIcon(kl::Icon::Critical);
    const EsitoControlli esito = ControllaDatiDichiarazione(campi);
    EXPECT_EQ(esito.superati, c.message.isEmpty());
    if (!c.message.isEmpty()) {
        EXPECT_EQ(esito.campo, c.campo);
        EXPECT_TRUE(esito.tornaACosti);
    }
    EXPECT_EQ(dlg.shown().size(), c.message.isEmpty() ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Declarations, EachCheck, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             QString nome = QString::fromLatin1(info.param.name);
                             nome.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
                             return nome.toStdString();
                         });

TEST_F(DeclarationChecksTest, ADeclaredItemWithoutItsApprovedRowEndsTheProgram) {
    work(12, 1, "0", "0");  // an item of the chart never approved for the course
    dialogs
        .expectMessage(
            "ANOMALIA: centro di costo 12 - 1 non trovato. Contattare il servizio di assistenza V.M.T. "
            "riportando questo messaggio")
        .withTitle("Verifica Dati")
        .withIcon(kl::Icon::Critical);
    EXPECT_THROW(ControllaDatiDichiarazione(campi), kl::ProgramEnded);
}

TEST_F(DeclarationChecksTest, CodeFourteenOnItem171StopsWithoutMovingTheOperator) {
    sql("UPDATE Corsi SET ConteggioContrPrivato = 14 WHERE IdAttivita = 1001");
    sql("INSERT INTO Centri_di_Costo (Cod_Gruppo, Descrizione, Concorre_Calcolo, Concorre_Fonti) VALUES (10, 'g', "
        "'S', 'S')");
    work(17, 1, "0", "0");
    ScriptedDialogs dlg;
    dlg.expectMessage(
           "Il codice conteggio privato della spesa 17-1 non è corretto.\r\nE' possibile provare a scaricare "
           "nuovamente la pratica.\r\nSe il problema persiste contattare l'assistenza riportando questo "
           "messaggio.")
        .withTitle("Spesa Privata - controllo sul codice conteggio")
        .withIcon(kl::Icon::Information);
    const EsitoControlli esito = ControllaDatiDichiarazione(campi);
    EXPECT_FALSE(esito.superati);
    EXPECT_EQ(esito.campo, C::Nessuno);
    EXPECT_FALSE(esito.tornaACosti);
    // Group 10 never carries the private contribution.
    EXPECT_EQ(rows("SELECT Concorre_Fonti FROM Centri_di_Costo WHERE Cod_Gruppo = 10"), QStringList{"N"});
}

TEST_F(DeclarationChecksTest, TraineesBeyondSixteenBitsRaiseOverflowBeforeAnyMessage) {
    campi.allievi = "40000";
    EXPECT_EQ(errorNumberOf([this] { ControllaDatiDichiarazione(campi); }), 6);
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
