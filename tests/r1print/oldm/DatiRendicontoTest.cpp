// The older M-layout form's header data: every element of the fixture
// dossier, a dossier without its QryOperRend row, and the counts this form
// takes whatever the directive.

#include "RendicontiFixture.h"

#include "r1print/oldm/DatiRendiconto.h"

#include "core/Globals.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class DatiRendiconto : public RendicontiFixture {
protected:
    void SetUp() override { buildRendiconti(); }
    void load() {
        rendiconti.DatiRendiconto.fill(QStringLiteral("stale"));
        rendiconti.RsStampa =
            g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Corsi"), kl::RecordsetType::Snapshot);
        CaricaDatiRendiconto(rendiconti);
    }
    void expectElements(const QMap<int, QString>& expected) const {
        for (int i = 0; i <= 100; ++i) EXPECT_EQ(rendiconti.DatiRendiconto.at(i), expected.value(i)) << "element " << i;
    }
};

const QMap<int, QString> kSample{
    {0, "2009/1234"},
    {1, "417"},
    {2, "Via Po 12"},
    {3, "TORINO"},
    {4, "5550123"},
    {5, "Maria Rossi"},
    {6, "1"},
    {7, "03"},
    {8, fx::kNumDetermina},
    {9, "15/01/2009"},
    {10, "1"},
    {11, "004512"},
    {12, fx::kDenominazione.left(30)},
    {13, "000012345678"},
    {14, "Banca Subalpina"},
    {15, "Agenzia 3"},
    {16, "Via Roma 1, Torino"},
    {17, "12.000,00"},
    {18, "60"},
    {19, "2009"},
    {21, "A"},
    {22, "3"},
    {23, "2"},
    {24, "2"},
    {25, fx::kDenominazione},
    {26, "NO"},
    {27, "Corso Alfieri 3"},
    {28, "ASTI"},
    {29, "4440321"},
    {30, "Giovanni Neri"},
    {31, "5550124"},
    {32, "segreteria@sangiorgio.example"},
    {33, "4440322"},
    {34, "amministrazione@sangiorgio.example"},
    {35, "20/01/2009"},
    {36, "PAOLA"},
    {37, "VERDI"},
    {38, "Studio Verdi Revisioni"},
    {39, "Corso Francia 40"},
    {40, "TORINO"},
    {41, "011/7770001"},
    {42, "011/7770002"},
    {43, "verdi@revisioni.example"},
    {44, "12345"},
    {45, "12/04/1995"},
    {46, "31-bis"},
    {47, "21/04/1995"},
};

TEST_F(DatiRendiconto, EveryElementOfTheFixtureDossier) {
    load();
    expectElements(kSample);
    EXPECT_FALSE(rendiconti.RsStampa);
}

// QryOperRend takes the directive from the dossier's activities: under
// another directive the dossier has no row, while its auditor, found
// through Rendiconti without the directive, is still there.
TEST_F(DatiRendiconto, WithoutItsQryOperRendRowTheRestLoads) {
    g_CodDiret = 61;
    load();
    QMap<int, QString> expected{{0, "2009/1234"},
                                {6, "1"},
                                {7, "03"},
                                {8, fx::kNumDetermina},
                                {9, "15/01/2009"},
                                {10, "1"},
                                {11, "004512"},
                                {17, "non specificato"},
                                {21, "A"},
                                {22, "0"},
                                {23, "0"},
                                {24, "0"},
                                {25, fx::kDenominazione},
                                {26, "NO"},
                                {35, "20/01/2009"}};
    for (int i = 36; i <= 47; ++i) expected.insert(i, kSample.value(i));
    expectElements(expected);
}

// An L2 directive with project operations makes the current form count its
// merged activities; this form counts the principal ones all the same.
TEST_F(DatiRendiconto, TheCountsTakeThePrincipalActivitiesWhateverTheDirective) {
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'");
    load();
    EXPECT_EQ(QStringList(
                  {rendiconti.DatiRendiconto[22], rendiconti.DatiRendiconto[23], rendiconti.DatiRendiconto[24]}),
              QStringList({"3", "2", "2"}));
}

// The determination is compared as the driver's section rows compare it, as
// text without its surrounding blanks: a determination with a leading zero
// counts the activities its sections print.
TEST_F(DatiRendiconto, ADeterminationWithALeadingZeroCountsItsActivities) {
    sql("UPDATE Corsi SET NumDetermina = '0123' WHERE NumDetermina = " + QStringLiteral("'%1'").arg(fx::kNumDetermina));
    g_NumDetermina = QStringLiteral("0123 ");
    load();
    EXPECT_EQ(QStringList(
                  {rendiconti.DatiRendiconto[22], rendiconti.DatiRendiconto[23], rendiconti.DatiRendiconto[24]}),
              QStringList({"3", "2", "2"}));
}

}  // namespace
