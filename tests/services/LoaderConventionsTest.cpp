// The field reader of downloaded record lines, the progress range, the
// working-context reset after a first load and the setting aside of files.

#include "ServicesFixture.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "services/FirstLoadSteps.h"
#include "services/LoaderRun.h"
#include "platform/db/Recordset.h"
#include "support/ErrorNumber.h"

#include <QFile>

namespace {

class LoaderConventionsTest : public ServicesFixture {};

TEST(LoaderFieldReader, SplitsFieldsLikeTheRecordLineReader) {
    struct Case {
        const char* line;
        QStringList fields;  // the first entries; every later one is empty
    };
    const Case cases[] = {
        {"#a#,#b#", {"a", "b"}},
        {"#a#,##,#c#", {"a", "", "c"}},
        {"", {}},
        {"##", {""}},
        {"#uno sharp due#", {"uno sharp due"}},  // no unescaping
        {"#12,50#,#x#", {"12,50", "x"}},         // a comma inside a field stays
    };
    FinestraRegistrata f;
    f.CampiScarico.fill(QStringLiteral("old"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScomponiRecordScarico(f, QString::fromUtf8(c.line));
        for (int k = 0; k < FinestraCaricamento::kNumCampiScarico; ++k)
            EXPECT_EQ(f.CampiScarico[k], c.fields.value(k)) << "entry " << k;
    }
}

TEST(LoaderFieldReader, MalformedLinesRaiseTheirErrors) {
    QStringList fiftyOne, fiftyTwo;
    for (int i = 1; i <= 51; ++i) fiftyOne << QStringLiteral("#%1#").arg(i);
    fiftyTwo = fiftyOne;
    fiftyTwo << QStringLiteral("##");
    FinestraRegistrata f;
    ScomponiRecordScarico(f, fiftyOne.join(QChar(',')));
    EXPECT_EQ(f.CampiScarico[50], "51");

    struct Case {
        const char* what;
        QString line;
        int error;
    };
    const Case cases[] = {
        {"52 fields, the last empty", fiftyTwo.join(QChar(',')), 9},
        {"last field not closed", QStringLiteral("#a#,#b"), 6},
        {"a line past the reader's length", QStringLiteral("#") + QString(32767, 'x') + QStringLiteral("#"), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorNumberOf([&] { ScomponiRecordScarico(f, c.line); }), c.error);
    }
}

TEST_F(LoaderConventionsTest, LinesAreCountedAndTheBarRangeCoversTheListsFiles) {
    build();
    folder.writeBytes("kl_oper.txt", "#A#\r\n#B#");          // no final line break
    folder.writeBytes("kl_compo.txt", "#1#\n#2#\r#3#\r\n");  // every line end
    folder.writeBytes("comuni.txt", "");
    folder.writeBytes("asse.txt", "#01#,#2009#,#Asse 1#\r\n");
    EXPECT_EQ(ContaRigheFile(folder.path() + "/kl_oper.txt"), 2);
    EXPECT_EQ(ContaRigheFile(folder.path() + "/kl_compo.txt"), 3);
    EXPECT_EQ(ContaRigheFile(folder.path() + "/missing.txt"), 0);

    finestra.impostaValoreBarra(7);
    ImpostaBarraCaricamento(finestra, "InstallaAggiorna");
    EXPECT_EQ(finestra.valoreBarra(), 0);
    EXPECT_EQ(finestra.massimoBarra(), 5);
    ImpostaBarraCaricamento(finestra, "AggTabel");
    EXPECT_EQ(finestra.massimoBarra(), 1);
    ImpostaBarraCaricamento(finestra, "Altro");
    EXPECT_EQ(finestra.massimoBarra(), 0);
}

TEST_F(LoaderConventionsTest, EachLineWalkedIsCutAndShownByItsCount) {
    build();
    // Every line end, blanks at a line's ends, counts past 9 and 99.
    const char* fini[] = {"\r\n", "\n", "\r"};
    QByteArray contenuto;
    QStringList attesi;
    for (int i = 1; i <= 123; ++i) {
        contenuto += (i % 7 == 0 ? "  #" : "#") + QByteArray::number(i) + "#,#x" + QByteArray::number(i % 5) + "# ";
        contenuto += fini[i % 3];
        attesi << QString::number(i) + QStringLiteral("|x") + QString::number(i % 5);
    }
    folder.writeBytes("righe.txt", contenuto);
    QStringList letti;
    const caricamento::Scorrimento esito =
        caricamento::scorriRighe(*g_dbKL5500, finestra, folder.path() + "/righe.txt", QStringLiteral("Corsi"),
                                 [&](kl::Recordset&, const std::array<QString, 51>& campi) {
                                     letti << campi[0] + QLatin1Char('|') + campi[1];
                                     return true;
                                 });
    EXPECT_EQ(letti, attesi);
    EXPECT_EQ(esito.conta, 123);
    QStringList conte{QStringLiteral("0")};
    for (int i = 1; i <= 123; ++i) conte << QString::number(i);
    EXPECT_EQ(finestra.record, conte);
}

TEST_F(LoaderConventionsTest, WorkingContextPointsAtTheLoadedDossier) {
    build();
    sql("DELETE FROM Impostazioni");
    sql("INSERT INTO Impostazioni (GrupOpe, Operatore, Quadrimestre) VALUES ('Z', 1, '3')");
    InizializzaImpostazioni(finestra);
    EXPECT_EQ(rows("SELECT GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica, Valuta "
                   "FROM Impostazioni"),
              QStringList{"A|417|2009|1|60|2009|2009/1234|EURO"});
    EXPECT_EQ(finestra.record.last(), "-----");

    sql("DELETE FROM Corsi_Spese_Approvate");
    sql("DELETE FROM Corsi");
    InizializzaImpostazioni(finestra);
    EXPECT_EQ(rows("SELECT GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, NumPratica FROM Impostazioni"),
              QStringList{"A|417|<null>|1|<null>|<null>"});

    sql("DELETE FROM Componenti");
    sql("DELETE FROM Operatore");
    InizializzaImpostazioni(finestra);
    EXPECT_EQ(number("SELECT Count(*) FROM Impostazioni"), 1) << "no operator: the row stays";
}

TEST_F(LoaderConventionsTest, FilesSetAsideSkipTheMissingOnes) {
    build();
    folder.writeText("kl_oper.txt", "#A#\n");
    folder.writeText("kl_corsi.txt", "#1#\n");
    folder.writeText("kl_CodiceCUP.txt", "#1#\n");
    ArchiviaFileNonCaricati();
    EXPECT_TRUE(programFileExists("CAR/kl_oper.not"));
    EXPECT_TRUE(programFileExists("CAR/kl_corsi.not"));
    EXPECT_FALSE(programFileExists("kl_oper.txt"));
    EXPECT_FALSE(programFileExists("CAR/kl_compo.not"));
    EXPECT_TRUE(programFileExists("kl_CodiceCUP.txt"));
}

}  // namespace

// A number field as the loaders write it into a Long, Integer or Byte
// field: plain digits and any other writing alike, the type's range and a
// field that is no number refused.
TEST(LoaderFieldValues, WholeNumberFieldsAreReadByTheNumberRules) {
    using T = kl::Variant::Type;
    struct Case {
        const char* field;
        kl::Variant (*read)(const QString&);
        T type;
        double value;  // or the error raised
    };
    const Case cases[] = {
        {"7", caricamento::inLong, T::Long, 7},
        {"007", caricamento::inLong, T::Long, 7},
        {"999999999", caricamento::inLong, T::Long, 999999999},
        {"2147483647", caricamento::inLong, T::Long, 2147483647},
        {"2147483648", caricamento::inLong, T::Empty, 6},
        {" 12 ", caricamento::inLong, T::Long, 12},
        {"2,5", caricamento::inLong, T::Long, 2},
        {"", caricamento::inLong, T::Empty, 13},
        {"x", caricamento::inLong, T::Empty, 13},
        {"32767", caricamento::inIntero, T::Integer, 32767},
        {"32768", caricamento::inIntero, T::Empty, 6},
        {"00040", caricamento::inIntero, T::Integer, 40},
        {"-3", caricamento::inIntero, T::Integer, -3},
        {"255", caricamento::inByte, T::Byte, 255},
        {"256", caricamento::inByte, T::Empty, 6},
        {"0", caricamento::inByte, T::Byte, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        if (c.type == T::Empty) {
            EXPECT_EQ(errorNumberOf([&] { c.read(QString::fromLatin1(c.field)); }), int(c.value));
            continue;
        }
        const kl::Variant v = c.read(QString::fromLatin1(c.field));
        EXPECT_EQ(v.type(), c.type);
        EXPECT_EQ(v.numberValue(), c.value);
    }
}
