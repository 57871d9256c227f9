// The external declaration file: its whole-file checks, the splitting of its
// lines and the value rules of its fields.

#include "import/DeclarationFile.h"
#include "import/FieldValues.h"

#include "../core/QStringPrinting.h"
#include "core/LireEuro.h"
#include "support/ErrorNumber.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

const QString kPrima = "#Z#,#INIZIO IMPORTA DATI ESTERNI DICHIARAZIONE DI SPESA#";
const QString kUltima = "#Z#,#FINE IMPORTA DATI ESTERNI DICHIARAZIONE DI SPESA#";
const QString kA = "#A#,#G1#,#123#,#qualsiasi, anche con virgola#,#*E#";
const QString kB = "#B#,#12#,#2003#,#0#,#2003#,#2004#,#99#,#10#,#1234.50#,#L219#,#10100#,#Via Roma 1#,#011#,#123456#";
const QString kC = "#C#,#12#,#2003#,#0#,#2003#,#2004#,#99#,#1#,#2#,#8#,#40#";

const QString kVuoto = "il file è vuoto.";
const QString kSeparatori =
    "il separatore dei campi non è sempre ','\r\noppure\n\ril delimitatore dei campi non è sempre '#'";
const QString kPrimaUltima =
    "la prima riga del file non è '" + kPrima + "'\r\noppure\n\rl'ultima riga del file non è '" + kUltima + "'";
const QString kOperatore =
    "la seconda riga del file non presenta tipo record A, oppure il file non si riferisce all'Operatore G1 - 123";
const QString kValuta = "la seconda riga del file non presenta come ultimo campo l'indicazione della valuta (*L o *E).";
const QString kZ = "Le righe con tipo record 'Z' devono essere solo 2";
const QString kAA = "Le righe con tipo record 'A' devono essere solo 1";
const QString kBC =
    "Si è verificato il seguente errore: le righe con tipo record 'C' sono in numero inferiore a quelle "
    "con tipo record 'B'; oppure queste ultime sono 0 mentre c'è almeno una riga con tipo record 'C'.";

// The lines joined by CR LF, the last one ended too.
QByteArray righe(const QStringList& linee) { return (linee.join("\r\n") + "\r\n").toLatin1(); }
QByteArray conCorpo(const QStringList& corpo, const QString& a = kA) {
    return righe(QStringList{kPrima, a} + corpo + QStringList{kUltima});
}

struct CasoFile {
    const char* nome;
    QByteArray contenuto;
    QString motivo;
};

TEST(DeclarationFileChecks, EachFileIsRefusedWithTheReasonOfTheFirstCheckItFails) {
    const QList<CasoFile> casi = {
        {"empty file", QByteArray(), kVuoto},
        {"a line without #,#", conCorpo({kB, "#C#;#12#", kC}), kSeparatori},
        {"a field holding a #", conCorpo({"#B#,#1#2#", kC}), kSeparatori},
        {"an empty line at the end", righe({kPrima, kA, kUltima, ""}), kSeparatori},
        {"leading blanks are not part of the line", "   " + conCorpo({kB, kC}), QString()},
        {"wrong first line", righe({"#Z#,#INIZIO#", kA, kUltima}), kPrimaUltima},
        {"EOF in place of the closing line", righe({kPrima, kA, "#Z#,#EOF#"}), kPrimaUltima},
        {"another operator group", conCorpo({}, "#A#,#G2#,#123#,#x#,#*E#"), kOperatore},
        {"the group in another case", conCorpo({}, "#A#,#g1#,#123#,#x#,#*E#"), kOperatore},
        {"another operator number", conCorpo({}, "#A#,#G1#,#124#,#x#,#*E#"), kOperatore},
        {"line 2 not an A record", conCorpo({}, "#X#,#G1#,#123#,#x#,#*E#"), kOperatore},
        {"a lower-case currency", conCorpo({}, "#A#,#G1#,#123#,#x#,#*e#"), kValuta},
        {"a mixed currency", conCorpo({}, "#A#,#G1#,#123#,#x#,#*LE#"), kValuta},
        {"no currency", conCorpo({}, "#A#,#G1#,#123#,#x#"), kValuta},
        {"a third Z line", conCorpo({"#Z#,#ALTRO#"}), kZ},
        {"two A lines", conCorpo({kA}), kAA},
        {"3 B with 2 C", conCorpo({kB, kB, kB, kC, kC}), kBC},
        {"0 B with a C line", conCorpo({kC}), kBC},
        {"3 B with 5 C", conCorpo({kB, kC, kB, kC, kB, kC, kC, kC}), QString()},
        {"a BX line counts as B", conCorpo({"#BX#,#1#", kC}), QString()},
        {"only the Z lines and the A line", conCorpo({}), QString()},
    };
    TempFolder folder;
    ScriptedDialogs dialogs;
    for (const CasoFile& caso : casi) {
        const QString percorso = folder.writeBytes("dati.ds", caso.contenuto);
        Importazione imp;
        EXPECT_EQ(MotivoRifiutoFile(imp, percorso, "G1", 123), caso.motivo) << caso.nome;
    }
}

TEST(DeclarationFileChecks, AnAcceptedFileGivesItsLineTotalAndCurrency) {
    TempFolder folder;
    Importazione imp;
    const QString euro = folder.writeBytes("euro.ds", conCorpo({kB, kC}));
    EXPECT_EQ(MotivoRifiutoFile(imp, euro, "G1", 123), QString());
    EXPECT_EQ(imp.NumeroRigheFile, 5);
    EXPECT_EQ(imp.ValutaImport, "EURO");
    // A last line without its line end counts.
    const QString lire = folder.writeBytes("lire.ds", righe({kPrima, "#A#,#G1#,#123#,##,#*L#"}) + kUltima.toLatin1());
    EXPECT_EQ(MotivoRifiutoFile(imp, lire, "G1", 123), QString());
    EXPECT_EQ(imp.NumeroRigheFile, 3);
    EXPECT_EQ(imp.ValutaImport, "LIRE");
    // A lone CR ends a line as CR LF does.
    const QString cr = folder.writeBytes("cr.ds", (QStringList{kPrima, kA, kUltima}.join("\r")).toLatin1());
    EXPECT_EQ(MotivoRifiutoFile(imp, cr, "G1", 123), QString());
    EXPECT_EQ(imp.NumeroRigheFile, 3);
    // A lone LF inside a field stays in its line, for the line total too.
    QString indirizzo = kB;
    indirizzo.replace("Via Roma 1", "Via Roma 1\nscala B");
    QStringList lette;
    const QString lf = folder.writeBytes("lf.ds", conCorpo({indirizzo, kC}));
    EXPECT_EQ(MotivoRifiutoFile(imp, lf, "G1", 123, &lette), QString());
    EXPECT_EQ(imp.NumeroRigheFile, 5);
    ASSERT_EQ(lette.size(), 5) << "the lines read are handed on";
    EXPECT_EQ(lette.at(2), indirizzo);
}

TEST(DeclarationFileChecks, AFileThatCannotBeReadOrIsTooLongIsRefusedWithItsOwnReason) {
    TempFolder folder;
    Importazione imp;
    EXPECT_EQ(MotivoRifiutoFile(imp, folder.filePath("manca.ds"), "G1", 123), "il file non può essere letto.");
    QStringList molte(32766, kB);
    molte.prepend(kPrima);
    molte.append(kUltima);
    const QString lungo = folder.writeBytes("lungo.ds", righe(molte));
    EXPECT_EQ(MotivoRifiutoFile(imp, lungo, "G1", 123), "il file contiene più di 32767 righe.");
    molte.removeAt(1);
    const QString limite = folder.writeBytes("limite.ds", righe(molte));
    EXPECT_EQ(MotivoRifiutoFile(imp, limite, "G1", 123), kOperatore) << "32,767 lines reach the operator check";
}

TEST(DeclarationFileChecks, AnOperatorThatIsNoNumberShowsTheCheckErrorAndRefuses) {
    TempFolder folder;
    ScriptedDialogs dialogs;
    const QString percorso = folder.writeBytes("dati.ds", conCorpo({}, "#A#,#G1#,#1.2.3#,#x#,#*E#"));
    dialogs.expectMessageContaining("Ctrl_Operatore - 13 - ")
        .withTitle("DICHIARAZIONE DI SPESA")
        .withIcon(kl::Icon::Critical);
    Importazione imp;
    EXPECT_EQ(MotivoRifiutoFile(imp, percorso, "G1", 123), kOperatore);
}

TEST(DeclarationFileChecks, TheRefusalNamesTheFileAndItsReason) {
    ScriptedDialogs dialogs;
    dialogs.expectMessage("File: /dati/import.ds\r\nil file è vuoto.\r\n\r\nImpossibile importare il file")
        .withTitle("Controllo File di importazione")
        .withIcon(kl::Icon::Critical)
        .withButtons(kl::Buttons::Ok);
    MostraRifiutoFile("/dati/import.ds", kVuoto);
}

TEST(DeclarationFileLines, FieldsAreCutAtEveryHashCommaHash) {
    Importazione imp;
    imp.CampiRecordImporta[20] = "vecchio";
    ScomponiRecordImporta(imp, u"#B#,#a,b#,##,#x y#");
    EXPECT_EQ(imp.CampiRecordImporta[0], "B");
    EXPECT_EQ(imp.CampiRecordImporta[1], "a,b");
    EXPECT_EQ(imp.CampiRecordImporta[2], "");
    EXPECT_EQ(imp.CampiRecordImporta[3], "x y");
    EXPECT_EQ(imp.CampiRecordImporta[20], "") << "a field missing at the end reads as empty";

    QStringList campi(51, "v");
    ScomponiRecordImporta(imp, QString("#" + campi.join("#,#") + "#"));
    EXPECT_EQ(imp.CampiRecordImporta[50], "v");
    campi.append("w");
    EXPECT_EQ(kl::test::errorNumberOf([&] { ScomponiRecordImporta(imp, QString("#" + campi.join("#,#") + "#")); }), 9);
}

struct CasoTipo {
    kl::Variant valore;
    const char* tipo;
    bool valido;
};

TEST(DeclarationFileValues, TypeWordsAcceptTheirValuesOnly) {
    const QList<CasoTipo> casi = {
        {"32767", "integer", true},
        {"32768", "integer", false},
        {"255", "byte", true},
        {"256", "byte", false},
        {"0", "byte", true},
        {"-1", "integer", false},
        {"-1", "byte", false},
        {"1.0", "integer", false},
        {"1.0", "byte", false},
        {"", "integer", false},
        {"", "byte", false},
        {"1,5", "integer", false},
        {" 12 ", "integer", true},
        {"+7", "byte", true},
        {"1e3", "integer", false},
        {"12.5", "double", true},
        {".5", "double", true},
        {"1,5", "double", false},
        {"1.5.0", "double", false},
        {"-0.5", "double", false},
        {"", "double", false},
        {"70000", "long", true},
        {"", "testo", true},
        {"a#b", "testo", true},
        {"abc", "intero", true},
        {kl::Variant::null(), "testo", false},
        {kl::Variant(3.0), "byte", true},
        {kl::Variant(3.5), "integer", false},
    };
    for (const CasoTipo& caso : casi)
        EXPECT_EQ(VerificaTipoValore(caso.valore, caso.tipo), caso.valido)
            << caso.valore.debugString().toStdString() << " " << caso.tipo;
}

// The staging tests each field as the text it reads: the same answers.
TEST(DeclarationFileValues, AFieldsTextIsTestedAsItsValueWouldBe) {
    const struct {
        const char* testo;
        const char* tipo;
        bool valido;
    } casi[] = {
        {"32767", "integer", true},
        {"32768", "integer", false},
        {"256", "byte", false},
        {"-1", "byte", false},
        {"1.0", "integer", false},
        {"1,5", "integer", false},
        {" 12 ", "integer", true},
        {"+7", "byte", true},
        {"", "integer", false},
        {"12.5", "double", true},
        {"-0.5", "double", false},
        {"1e3", "long", false},
        {"", "testo", true},
        {"abc", "intero", true},
        {"-0", "byte", true},
        {"007", "byte", true},
        {"1 2", "long", false},
        {"+", "integer", false},
        {"  ", "byte", false},
        {"-5", "long", false},
        {"99999999999999999999", "long", true},
        {"99999999999999999999", "integer", false},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(VerificaTipoTesto(QString::fromLatin1(caso.testo), QString::fromLatin1(caso.tipo)), caso.valido)
            << caso.testo << " " << caso.tipo;
        EXPECT_EQ(VerificaTipoValore(kl::Variant(QString::fromLatin1(caso.testo)), caso.tipo), caso.valido);
    }
}

// A number of the file with decimals is the double the C reading of its
// text gives, to the last bit, however many digits it has and wherever its
// point stands.
TEST(DeclarationFileValues, ADecimalIsReadAsTheCReadingOfItsText) {
    QStringList testi{"0.1",
                      "0.7",
                      ".5",
                      "-0.00",
                      "1936.27",
                      "123456789012.345",
                      "999999999999999.9",
                      "-.25",
                      "12.",
                      "+1.5",
                      " 3.75 ",
                      "0.30000000000000004",
                      "100000000000000.1"};
    // Digits whose quotient by a power of ten a naive reading rounds apart.
    for (qint64 cifre = 1; cifre < 2000000; cifre = cifre * 7 + 3) {
        for (int decimali = 1; decimali <= 9; ++decimali) {
            const QString tutte = QString::number(cifre).rightJustified(decimali + 1, u'0');
            testi << tutte.left(tutte.size() - decimali) + u'.' + tutte.right(decimali);
        }
    }
    for (const QString& testo : testi) {
        bool ok = false;
        const double atteso = testo.trimmed().toDouble(&ok);
        const std::optional<double> letto = NumeroDelFile(testo);
        ASSERT_EQ(letto.has_value(), ok) << testo.toStdString();
        if (ok) {
            EXPECT_EQ(std::bit_cast<quint64>(*letto), std::bit_cast<quint64>(atteso)) << testo.toStdString();
        }
    }
}

struct CasoImporto {
    const char* valore;
    const char* valuta;
    bool valido;
};

TEST(DeclarationFileValues, AmountsFollowTheCurrencyOfTheFile) {
    const QList<CasoImporto> casi = {
        {"1234.50", "EURO", true},   {"0.00", "EURO", true},      {"1234.5", "EURO", false}, {"1234", "EURO", false},
        {"1,234.50", "EURO", false}, {"1.234.50", "EURO", false}, {"12.5a", "EURO", false},  {"12.", "EURO", false},
        {"1234", "LIRE", true},      {"1234.00", "LIRE", false},  {"12,5", "LIRE", false},   {"abc", "LIRE", false},
        {"", "LIRE", false},
    };
    for (const CasoImporto& caso : casi)
        EXPECT_EQ(VerificaImportoValuta(caso.valore, caso.valuta), caso.valido) << caso.valore << " " << caso.valuta;
}

TEST(DeclarationFileValues, AnAmountIsKeptInLireAndEuro) {
    const ImportoImportato euro = ImportoDelFile("12.50", "EURO");
    EXPECT_EQ(euro.euro, 12.5);
    EXPECT_EQ(euro.lire, 24203);  // 24203.375 rounded to the lira
    const ImportoImportato lire = ImportoDelFile("100000", "LIRE");
    EXPECT_EQ(lire.lire, 100000);
    EXPECT_DOUBLE_EQ(lire.euro, 100000 / 1936.27);
    EXPECT_NE(lire.euro, 51.65) << "not rounded";
}

}  // namespace
