// The final-report loaders find the stored row of a line as their search
// conditions compare it: a tax code in other letters' case is the same,
// one with a blank at an end (kept in the row) is another.

#include "RendFixture.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "rendiconto/AttendanceHours.h"
#include "rendiconto/EnrolmentChangeList.h"
#include "rendiconto/EnrolmentCompanies.h"
#include "rendiconto/EnrolmentReload.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendicontoGlobals.h"
#include "rendiconto/TeacherReload.h"
#include "rendiconto/TraineeReload.h"
#include "support/ErrorNumber.h"

#include <functional>

namespace {

using namespace persone;

// A tax code stored with a blank at its end.
const QString kConSpazio = "VRDNNA88C43A479 ";

QString minuscolo(const Person& p) { return p.codFiscale.toLower(); }

class LineRowKeysTest : public RendFixture {
protected:
    void SetUp() override {
        dossier.addTrainee(kRossi, 1001);
        dossier.addTrainee(kBianchi, 1002);
        dossier.addTeacher(kVerdi, 1001, 0, 30.0, 1);
        build();
        sql("UPDATE AllieviIscrizioni SET OreAssenzaAnnue = 0, OreRiduzione = 0, OreCredForm = 0");
        sql("INSERT INTO AllieviAnagrafica (CodFiscale, Cognome) VALUES ('" + kConSpazio + "', 'Verde')");
        sql("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, AzGruppoOperatore, "
            "AzCodOperatore, AzCompSubCodice, StatoAvanzamento) VALUES (1001, '2009/1234', '2009', 'AB', 12, 'A', "
            "417, 3, 18)");
    }
};

TEST_F(LineRowKeysTest, ATaxCodeIsFoundWhateverItsLettersCaseButNotWithAnotherBlank) {
    const auto allievo = [](const QString& cf, const QString& cognome) {
        return QStringList{cf,    cognome, "Mario", "01011985", "L219",     "",      "", "M", "I",
                           "000", "L219",  "",      "",         "Via Po 1", "10100", "", "",  "S"};
    };
    const auto iscrizione = [](const QString& id, const QString& cf) {
        return QStringList{id, cf, "", "S", "N", "", "7", "2", "1", "", "", ""};
    };
    const auto docente = [](const QString& cf) {
        return QStringList{cf, "Verdini", "Giuseppe", "03031970", "L219", "", "", "M", "L219",
                           "", "",        "Via Po 3", "10100",    "",     "", "", ""};
    };
    struct Case {
        const char* what;
        QString file;
        QList<QStringList> lines;
        std::function<bool()> load;
        QString query;
        QStringList expected;
    };
    const Case cases[] = {
        {"trainees",
         "RenAnag.tx1",
         {allievo(minuscolo(kRossi), "Rossini"), allievo(kConSpazio.toLower(), "Verdone")},
         [&] { return CaricaAnag(contesto); },
         "SELECT CodFiscale & '|' & Cognome FROM AllieviAnagrafica ORDER BY CodFiscale",
         {"BNCLGU90B02A479Y|Bianchi", "RSSMRA85A01L219X|Rossini", "vrdnna88c43a479|Verdone", kConSpazio + "|Verde"}},
        {"new enrolments listed",
         "RenIscri.tx1",
         {iscrizione("1001", minuscolo(kRossi)), iscrizione("1001", minuscolo(kBianchi))},
         [&] {
             g_ElencoIscrizioniVariate.clear();
             return CaricaStringaIscriPiu(contesto);
         },
         "",
         {"nuova iscrizione:  1001 - bnclgu90b02a479y"}},
        {"enrolments",
         "RenIscri.tx1",
         {iscrizione("1001", minuscolo(kRossi)), iscrizione("1002", " " + minuscolo(kBianchi))},
         [&] { return CaricaIscri(contesto); },
         "SELECT IdAttivita & '|' & CodFiscale & '|' & EsitoFinale & '|' & OreAssenzaAnnue FROM AllieviIscrizioni "
         "ORDER BY IdAttivita",
         {"1001|RSSMRA85A01L219X|NON IDONEO|7", "1002|BNCLGU90B02A479Y|NON IDONEO|7"}},
        {"module hours",
         "OrePresenzaModuli.tx1",
         {{"1001", "x", "y", minuscolo(kRossi), "100"}},
         [&] { return CaricaOrePresenzaModuli(contesto); },
         "SELECT IdAttivita & '|' & OreModulo FROM AllieviIscrizioni ORDER BY IdAttivita",
         {"1001|100", "1002|"}},
        {"enrolment companies",
         "RenIscriAZ.tx1",
         {{"1001", minuscolo(kRossi), "AB", "12", "3"}},
         [&] { return CaricaIscriAzi(contesto); },
         "SELECT IdAttivita & '|' & AzIpAddress FROM AllieviIscrizioni ORDER BY IdAttivita",
         {"1001|AB", "1002|"}},
        {"teachers",
         "RenDOCENTI.tx1",
         {docente(minuscolo(kVerdi))},
         [&] { return CaricaDocentiR140(contesto, "RenDOCENTI.tx1", "DocentiAnagrafica"); },
         "SELECT CodFiscale & '|' & Cognome FROM DocentiAnagrafica",
         {"VRDGPP70C03L219K|Verdini"}},
        {"teachings",
         "RenDOCENZE.tx1",
         {{"1001", minuscolo(kVerdi), "", "20"}},
         [&] { return CaricaDocenzeR140(contesto, "RenDOCENZE.tx1", "DocentiCorsi"); },
         "SELECT IdAttivita & '|' & CodFiscale & '|' & OreDocenza FROM DocentiCorsi",
         {"1001|VRDGPP70C03L219K|20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        download(c.file, c.lines);
        ASSERT_TRUE(c.load()) << contesto.ErroreCaricamento.toStdString();
        if (c.query.isEmpty())
            EXPECT_EQ(g_ElencoIscrizioniVariate.split("\r\n", Qt::SkipEmptyParts), c.expected);
        else
            EXPECT_EQ(rows(c.query), c.expected);
    }
}

// A text field as the loaders write it: the same value, type and null-ness
// as the field conversion of type "S" gives, which it stands for.
TEST(RendTextField, IsTheTextConversionOfTheField) {
    const QString cases[] = {
        QString(),   "",       " ",           "   ",           "Rossi",    "  Rossi ", "De Luca",
        "\tRossi\t", " \r\n ", "Citt\u00e0 ", "\u00a0x\u00a0", "\u20ac 5", "#",        QString(300, u'x') + ' ',
    };
    for (const QString& field : cases) {
        SCOPED_TRACE(field.toStdString());
        const kl::Variant general = ConvertiValore(field, "S");
        const kl::Variant written = rendiconto::testoS(field);
        EXPECT_EQ(written.type(), general.type());
        EXPECT_EQ(written, general);
        EXPECT_EQ(written.stringValue().isNull(), general.stringValue().isNull());
    }
}

}  // namespace
