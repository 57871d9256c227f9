#include "core/DossierFixture.h"

#include "calc/BudgetTotals.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "r1print/control/ExpenseItemTable.h"
#include "r1print/control/GeneralTraineeExpenseTable.h"
#include "r1print/control/IncomeStatementC.h"
#include "r1print/control/R1PrintGlobals.h"
#include "receipts/ReceiptsLink.h"

#include <map>
#include <string>

namespace {

using kl::Variant;
using kl::test::FixtureDossier;
using namespace kl::test::fixture;

// The fixture's paid shares on the course 1001 (000001-b1 2000, 000002-b2
// 600, the paid credit note 000003-b1 100, the flat-rate CIF share
// 000000-e31 1500 without receipt) and on the merged course 1002
// (000001-b1 500), with the receipts database open as the print flow opens
// it (exclusively, g_dbVX7310).
class PrintTablesTest : public DossierFixture {
protected:
    ~PrintTablesTest() override {
        ChiudiDbVX7310();
        g_TipoStampa.clear();
    }
    void open() {
        build();
        sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita IN (1001, 1002)");
        sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1003");
        ApriDbVX7310();
    }
    FixtureDossier::Receipt receipt(const QString& progr, int tipo, bool paid,
                                    const QString& annualita = kAnnualitaNormale) {
        return {.progr = progr,
                .annualita = annualita,
                .tipoGiustif = tipo,
                .descrizione = "Giustificativo " + progr,
                .numFattura = progr,
                .data = QDate(2009, 5, 1),
                .dataQuietanza = paid ? QDate(2009, 5, 10) : QDate(),
                .riferimento = "Fornitore",
                .riferimentoCodFisc = "",
                .imponibileEuro = 1000};
    }
    void recognise(const QString& progr, int idAttivita, const Variant& amount) {
        g_dbVX7310->execute("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = " +
                                (amount.isNull() ? QString("Null") : QString::number(amount.numberValue())) +
                                " WHERE ProgrGiustificativo = '" + progr +
                                "' AND IdAttivita = " + QString::number(idAttivita),
                            kl::FailOnError);
    }
    // The rows of a table as "key: values" texts.
    using Rows = std::map<std::string, std::string>;
    static Rows rows(kl::Database& db, const QString& sql) {
        Rows found;
        auto rs = db.openRecordset(sql, kl::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            QStringList values;
            for (int i = 1; i < rs->fieldCount(); ++i)
                values << (rs->field(i).isNull() ? QString("Null") : rs->field(i).debugString());
            found[rs->field(0).debugString().toStdString()] = values.join(" | ").toStdString();
        }
        return found;
    }
    static std::string amounts(std::initializer_list<Variant> values) {
        QStringList texts;
        for (const Variant& v : values) texts << (v.isNull() ? QString("Null") : v.debugString());
        return texts.join(" | ").toStdString();
    }
    static std::string key(const Variant& v) { return v.debugString().toStdString(); }
};

TEST_F(PrintTablesTest, GeneralAndTraineeExpensesPerActivity) {
    dossier.addReceipt(receipt("000005", 1, true));   // trainee item, paid
    dossier.addReceipt(receipt("000006", 4, false));  // trainee credit note, unpaid
    dossier.addReceipt(receipt("000007", 1, false));  // unpaid: counts nowhere
    dossier.addQuoteShare("000005", kAnnualitaNormale, kCorso, "a", 1, 300, 100);
    dossier.addQuoteShare("000006", kAnnualitaNormale, kCorso, "a", 1, 40, 100);
    dossier.addQuoteShare("000007", kAnnualitaNormale, kCorso, "b", 1, 70, 100);
    open();
    for (const auto& [progr, id, amount] :
         std::initializer_list<std::tuple<const char*, int, double>>{{"000001", kCorso, 1800},
                                                                     {"000001", kCorsoAccorpato, 450},
                                                                     {"000002", kCorso, 600},
                                                                     {"000003", kCorso, 100},
                                                                     {"000000", kCorso, 1400},
                                                                     {"000005", kCorso, 250},
                                                                     {"000006", kCorso, 40},
                                                                     {"000007", kCorso, 70}})
        recognise(progr, id, amount);
    for (const char* values :
         {"1001, 'b', '2009/1234'", "1002, 'b', '2009/1234'", "1001, 'a', '2009/1234'", "77, 'b', '1999/1'"})
        g_dbVX7310->execute(QString("INSERT INTO SommaVociCorsi (IdAttivita, CodVoceSpesa, NumPratica) VALUES (%1)")
                                .arg(values),
                            kl::FailOnError);
    sql("INSERT INTO TotaliSpeseGenerali_e_Allievi (NumPratica, IdAttivita) VALUES ('1999/1', 77)");

    CaricaTotaliSpeseGeneraliAllievi();
    const auto table = rows(*g_dbKL5500,
                            "SELECT IdAttivita, NumPratica, ProgrAccorp, DenCorso, SpeseGenerali, "
                            "SpeseGeneraliAmmissibili, SpeseAllievi, SpeseAllieviAmmissibili, TipoStampa "
                            "FROM TotaliSpeseGenerali_e_Allievi");
    const Rows expected{
        // general: 2000 + 600 + the CIF share 1500 - the credit note 100; recognised 1800 + 600 + 1400 - 100;
        // trainee: 300, the unpaid credit note not subtracted; recognised 250 - 40
        {key(Variant::fromLong(kCorso)),
         amounts({"2009/1234", Variant::fromByte(0), kDenCorso, 4000.0, 3700.0, 300.0, 210.0, "BOZZA"})},
        {key(Variant::fromLong(kCorsoAccorpato)),
         amounts({"2009/1234", Variant::fromByte(1), kDenCorsoAccorpato, 500.0, 450.0, 0.0, 0.0, "BOZZA"})},
    };
    EXPECT_EQ(table, expected);
}

TEST_F(PrintTablesTest, AnActivityWithoutCourseLeavesThePreviousTable) {
    open();
    for (const char* values : {"1001, 'b', '2009/1234'", "4242, 'b', '2009/1234'"})
        g_dbVX7310->execute(QString("INSERT INTO SommaVociCorsi (IdAttivita, CodVoceSpesa, NumPratica) VALUES (%1)")
                                .arg(values),
                            kl::FailOnError);
    sql("INSERT INTO TotaliSpeseGenerali_e_Allievi (NumPratica, IdAttivita, TipoStampa) VALUES ('1999/1', 77, 'X')");
    EXPECT_EQ(errorNumberOf([] { CaricaTotaliSpeseGeneraliAllievi(); }), 3021);
    EXPECT_EQ(rows(*g_dbKL5500, "SELECT IdAttivita, TipoStampa FROM TotaliSpeseGenerali_e_Allievi"),
              (Rows{{key(Variant::fromLong(77)), amounts({"X"})}}));
}

// The chart "fghil": two direct items with labels, the indirect item "l".
class ExpenseItemTableTest : public PrintTablesTest {
protected:
    ExpenseItemTableTest() {
        for (const char* item : {"f", "g", "h", "i", "l"}) {
            dossier.addReceipts("VociSpesa").set("CodVoceSpesa", item).set("Descrizione", QString("Voce ") + item);
            dossier.addReceipts("SottoVociSpesa")
                .set("CodVoceSpesa", item)
                .set("CodSottoVoceSpesa", 1)
                .set("Descrizione", QString("Sottovoce ") + item + "1")
                .set("AssocVoceSpesa", item);
        }
        dossier.addReceipts("SottoVociSpesa")
            .set("CodVoceSpesa", "g")
            .set("CodSottoVoceSpesa", 2)
            .set("Descrizione", "Sottovoce g2")
            .set("AssocVoceSpesa", "g");
        const struct {
            const char* progr;
            int tipo;
            bool paid;
            int id;
            const char* item;
            int sub;
            double euro;
        } shares[] = {
            {"000011", 1, true, kCorso, "f", 1, 1000},    {"000012", 1, true, kCorso, "f", 1, 10},
            {"000013", 1, true, kCorso, "g", 1, 200},     {"000014", 4, true, kCorso, "g", 1, 50},
            {"000015", 4, false, kCorso, "g", 1, 20},     {"000016", 1, true, kCorso, "h", 1, 0},
            {"000017", 1, true, kIntervento, "i", 1, 80}, {"000018", 1, true, kCorso, "l", 1, 300},
            {"000019", 1, true, kCorso, "g", 2, 0.1001},  {"000020", 1, true, kCorso, "g", 2, 0.2},
            {"000021", 4, true, kCorso, "g", 2, 0.3},
        };
        for (const auto& s : shares) {
            dossier.addReceipt(receipt(s.progr, s.tipo, s.paid));
            dossier.addQuoteShare(s.progr, kAnnualitaNormale, s.id, s.item, s.sub, s.euro, 100);
        }
    }
    void openWithChart() {
        open();
        g_dbVX7310->execute("DELETE * FROM VociSpesaDirettiva", kl::FailOnError);
        for (const char* item : {"f", "g", "h", "i", "l"})
            g_dbVX7310->execute(QString("INSERT INTO VociSpesaDirettiva (CodDocumento, AnnoGestione, CodVoceSpesa, "
                                        "CostoIndirettoFunzionamento) VALUES (60, '2009', '%1', '%2')")
                                    .arg(item, item == QString("l") ? "S" : "N"),
                                kl::FailOnError);
        // An empty receipt type counts as an ordinary receipt.
        g_dbVX7310->execute("UPDATE ElencoGiustif SET TipoGiustif = Null WHERE ProgrGiustificativo = '000012'",
                            kl::FailOnError);
        for (const auto& [progr, amount] : std::initializer_list<std::pair<const char*, double>>{{"000011", 900},
                                                                                                 {"000012", 10},
                                                                                                 {"000013", 150},
                                                                                                 {"000014", 50},
                                                                                                 {"000015", 20},
                                                                                                 {"000016", 30},
                                                                                                 {"000017", 80},
                                                                                                 {"000018", 280}})
            g_dbVX7310->execute(QString("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = %1 WHERE "
                                        "ProgrGiustificativo = '%2'")
                                    .arg(amount)
                                    .arg(progr),
                                kl::FailOnError);
    }
};

TEST_F(ExpenseItemTableTest, OneRowPerSubItemWithTheSummaryLabelsAndTotals) {
    openWithChart();
    g_TipoStampa = "Definitiva";
    sql("INSERT INTO TotaliSpeseGenerali_e_AllieviB (NumPratica, CodVoceSpesa) VALUES ('1999/1', 'x')");
    CaricaTotaliSpeseGeneraliAllieviB("l");
    const auto table = rows(*g_dbKL5500,
                            "SELECT CodVoceSpesa & CodSottoVoceSpesa, DescrizioneVoce, DescrizioneSottoVoce, "
                            "ImportoSottoVoce, ImportoSottoVoceAmmissibile, NumPratica, AnnGest, CodDiret, DenCorso, "
                            "TipoStampa FROM TotaliSpeseGenerali_e_AllieviB");
    const auto tail = [](const std::string& s) {
        return s + " | " + amounts({"2009/1234", "2009", Variant::fromByte(60), "", "Definitiva"});
    };
    const Rows expected{
        // 1000 and 10 of a receipt without type; recognised 900 + 10
        {key("f1"), tail(amounts({"B.1 - Voce f", "Sottovoce f1", 1010.0, 910.0}))},
        // 200 less the paid credit note 50; recognised 150 less both credit notes 50 and 20
        {key("g1"), tail(amounts({"B.2 - Voce g", "Sottovoce g1", 150.0, 80.0}))},
        {key("l1"), tail(amounts({"C - Voce l", "Sottovoce l1", 300.0, 280.0}))},
    };
    EXPECT_EQ(table, expected)
        << "h1 is only recognised, i1 on an activity not reported, g2 comes to a hundredth of a cent";

    const auto totals =
        rows(*g_dbKL5500,
             "SELECT DISTINCT TotaleB, TotaleBR, TotaleCostiIndiretti, TotaleCostiIndirettiR, "
             "TotaleBeC, TotaleBeCR, TotaleRicaviA, CostiOperazione FROM TotaliSpeseGenerali_e_AllieviB");
    ASSERT_EQ(totals.size(), 1) << "every row carries the same totals";
    EXPECT_EQ(totals.begin()->first, key(1160.0));
    EXPECT_EQ(totals.begin()->second, amounts({990.0, 300.0, 280.0, 1460.0, 1270.0, TotalePreventivo(), 0.0}));
}

TEST_F(ExpenseItemTableTest, ADossierWithoutReportedActivitiesAndAFailure) {
    openWithChart();
    sql("UPDATE Corsi SET Rendicontato = 'N'");
    CaricaTotaliSpeseGeneraliAllieviB("l");
    EXPECT_TRUE(rows(*g_dbKL5500, "SELECT CodVoceSpesa FROM TotaliSpeseGenerali_e_AllieviB").empty());

    sql("UPDATE Corsi SET Rendicontato = 'S'");
    CaricaTotaliSpeseGeneraliAllieviB("q");
    const auto before = rows(*g_dbKL5500,
                             "SELECT CodVoceSpesa & CodSottoVoceSpesa, DescrizioneVoce, TotaleB, "
                             "TotaleCostiIndiretti FROM TotaliSpeseGenerali_e_AllieviB");
    EXPECT_EQ(before.at(key("f1")), amounts({"Voce f", 1540.0, 0.0}))
        << "every activity reported now (i1 of the intervention counts); no label and no indirect item for \"q\"";
    g_dbVX7310->execute("DROP TABLE VociSpesaDirettiva", kl::FailOnError);
    EXPECT_EQ(errorNumberOf([] { CaricaTotaliSpeseGeneraliAllieviB("l"); }), 3078);
    EXPECT_EQ(rows(*g_dbKL5500,
                   "SELECT CodVoceSpesa & CodSottoVoceSpesa, DescrizioneVoce, TotaleB, "
                   "TotaleCostiIndiretti FROM TotaliSpeseGenerali_e_AllieviB"),
              before)
        << "a failure leaves the previous content";
}

// The chart "mnopq", whose indirect item is "q".
class MnopqChartTest : public PrintTablesTest {
protected:
    MnopqChartTest() {
        for (const char* item : {"m", "n", "o", "p", "q"}) {
            dossier.addReceipts("VociSpesa").set("CodVoceSpesa", item).set("Descrizione", QString("Voce ") + item);
            dossier.addReceipts("SottoVociSpesa")
                .set("CodVoceSpesa", item)
                .set("CodSottoVoceSpesa", 1)
                .set("Descrizione", QString("Sottovoce ") + item)
                .set("AssocVoceSpesa", item);
        }
        dossier.addReceipt(receipt("000031", 1, true));
        dossier.addReceipt(receipt("000032", 1, true));
        dossier.addQuoteShare("000031", kAnnualitaNormale, kCorso, "p", 1, 100, 100);
        dossier.addQuoteShare("000032", kAnnualitaNormale, kCorso, "q", 1, 50, 100);
    }
};

TEST_F(MnopqChartTest, TheLabelsAndTheIndirectItemOfTheChart) {
    open();
    g_dbVX7310->execute("DELETE * FROM VociSpesaDirettiva", kl::FailOnError);
    for (const char* item : {"m", "n", "o", "p", "q"})
        g_dbVX7310->execute(QString("INSERT INTO VociSpesaDirettiva (CodDocumento, AnnoGestione, CodVoceSpesa, "
                                    "CostoIndirettoFunzionamento) VALUES (60, '2009', '%1', 'N')")
                                .arg(item),
                            kl::FailOnError);
    CaricaTotaliSpeseGeneraliAllieviB("q");
    EXPECT_EQ(rows(*g_dbKL5500,
                   "SELECT CodVoceSpesa, DescrizioneVoce, TotaleB, TotaleCostiIndiretti, TotaleBeC "
                   "FROM TotaliSpeseGenerali_e_AllieviB"),
              (Rows{{key("p"), amounts({"B.4 - Voce p", 100.0, 50.0, 150.0})},
                    {key("q"), amounts({"C - Voce q", 100.0, 50.0, 150.0})}}));
}

TEST_F(PrintTablesTest, IncomeStatementCByAssociatedItemAndByItem) {
    open();
    // The tutoring sub-item is printed under item "c".
    g_dbVX7310->execute(
        "UPDATE SottoVociSpesa SET AssocVoceSpesa = 'c' WHERE CodVoceSpesa = 'b' AND "
        "CodSottoVoceSpesa = 2",
        kl::FailOnError);
    for (const auto& [progr, id, amount] :
         std::initializer_list<std::tuple<const char*, int, double>>{{"000001", kCorso, 1800},
                                                                     {"000001", kCorsoAccorpato, 450},
                                                                     {"000002", kCorso, 550},
                                                                     {"000003", kCorso, 100}})
        recognise(progr, id, amount);
    const QString sums =
        "SELECT AssocVoceSpesa, NumPratica, CodDiret, AnnGest, Descrizione, SommaQQPP, SommaQQPPric "
        "FROM StampaContoEconomicoC";
    const auto row = [](const char* description, double charged, const Variant& recognised) -> std::string {
        return amounts({"2009/1234", Variant::fromByte(60), "2009", description, Variant::fromCurrency(charged),
                        recognised.isNull() ? recognised : Variant::fromCurrency(recognised.numberValue())});
    };

    CaricaStampaContoEconomicoC();
    EXPECT_EQ(rows(*g_dbVX7310, sums), (Rows{{key("b"), row("Realizzazione", 2400.0, 2150.0)},
                                             {key("c"), row("Diffusione dei risultati", 600.0, 550.0)}}))
        << "the flat-rate CIF share has no receipt and counts nowhere";
    CaricaStampaContoEconomicoC();
    EXPECT_EQ(rows(*g_dbVX7310, sums).size(), 2) << "built twice, the same";

    recognise("000003", kCorso, Variant::null());
    CaricaStampaContoEconomicoCPratica();
    EXPECT_EQ(rows(*g_dbVX7310, sums), (Rows{{key("b"), row("Realizzazione", 3000.0, Variant::null())}}))
        << "by the item itself; a credit note without recognised amount leaves none";

    const auto before = rows(*g_dbVX7310, sums);
    g_dbVX7310->execute("DROP TABLE VociSpesa", kl::FailOnError);
    EXPECT_NE(errorNumberOf([] { CaricaStampaContoEconomicoCPratica(); }), 0);
    EXPECT_EQ(rows(*g_dbVX7310, sums), before) << "a failure leaves the tables as they were";

    sql("UPDATE Corsi SET Rendicontato = 'N'");
    CaricaStampaContoEconomicoC();
    EXPECT_EQ(rows(*g_dbVX7310, sums), before) << "no reported activity: nothing rebuilt";
}

TEST_F(PrintTablesTest, IndirectOperatingCostsCountEachReceiptOfACifYearOnce) {
    // The same receipt number in two CIF years, each with its share of item "e".
    dossier.addReceipt(receipt("000008", 1, true, "2008"));
    dossier.addReceipt(receipt("000008", 1, true, "2009"));
    dossier.addQuoteShare("000008", "2008", kCorso, "e", 1, 100, 100);
    dossier.addQuoteShare("000008", "2009", kCorso, "e", 1, 200, 100);
    dossier.addReceipt(receipt("000009", 4, true));  // a paid credit note of item "e"
    dossier.addQuoteShare("000009", kAnnualitaNormale, kCorso, "e", 1, 30, 100);
    open();
    EXPECT_DOUBLE_EQ(ImportoCostiIndirettiFunzionamentoS().value(), 270.0);
    // The direct items: paid 2000 + 600 + 500 less the paid credit note 100.
    EXPECT_DOUBLE_EQ(ImportoCostiIndirettiFunzionamento("N").value(), 3000.0);
    EXPECT_DOUBLE_EQ(ImportoCostiIndirettiFunzionamento("X").value(), 0.0);

    sql("UPDATE Corsi SET Rendicontato = 'N'");
    EXPECT_DOUBLE_EQ(ImportoCostiIndirettiFunzionamentoS().value(), 0.0);
    sql("UPDATE Corsi SET Rendicontato = 'S'");
    g_dbVX7310->execute("DROP TABLE ElencoGiustif", kl::FailOnError);
    dialogs.expectMessageContaining("3078 - ");
    EXPECT_EQ(ImportoCostiIndirettiFunzionamentoS(), std::nullopt) << "a failure: its message, and no amount";
    // The summary's parameters are then not set with a made-up amount.
    g_ParametriReport.clear();
    dialogs.expectMessageContaining("3078 - ");
    EXPECT_FALSE(ImpostaParametriRiepilogoC());
    EXPECT_TRUE(g_ParametriReport.empty());
}

}  // namespace
