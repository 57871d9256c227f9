// The dossier's paid instalments: the RATASALDO request, its reply
// container, the loader of Pratica_Rata.txt (all lines or none) and where
// the file goes afterwards.

#include "PrintCommandFakes.h"
#include "ReleaseOfBalanceFixture.h"

#include "../../services/BothDatabasesPicture.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/ReplyFields.h"
#include "platform/base/TextFile.h"
#include "rendiconto/recognition/BalanceInstalments.h"

#include <QDir>
#include <QFile>

namespace {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;

const QByteArray kRata1 = "#2009/1234#,#2009#,#A#,#1#,#40#,#6000.50#,#6000.50#,#15/03/2010#,#20/03/2010#,#P-1#";
const QByteArray kRata2 = "#2009/1234#,#2009#,#A#,#2#,#Null#,#2000#,#8000.50#,#Null#,##,##";
const QString kNonAcquisiti = "Non è stato possibile acquisire i dati relativi alla rata di saldo per la pratica.";

class BalanceInstalmentsTest : public ReleaseOfBalanceFixture {
protected:
    void SetUp() override {
        prepara();
        services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                        ScriptedReply::text("RISPOSTA: OK;12345678901"));
    }
    void rispondi(const QList<QByteArray>& righe) {
        services.rescript(percorso("RATASALDO"),
                          ScriptedReply::text("0#\r\n" + kl::test::replyContainer({{"Pratica_Rata.txt", righe}})));
    }
    QStringList rate() {
        return rows(
            "SELECT GrupOpe, Operatore, NumPratica, AnnGest, TipoRata, ProgrRata, PercRata, ImportoRata, "
            "TotaleProgrAnticipo, Format(DataStampaMandato, 'dd/mm/yyyy'), Format(DataPagamento, "
            "'dd/mm/yyyy'), NumProtocollo FROM Pratica_Rata ORDER BY TipoRata, ProgrRata");
    }
    static bool inCartella(const QString& nome) { return QFile::exists(kl::inProgramFolder(nome)); }
    QString scriviFile(const QString& testo) {
        const QString percorso = kl::inProgramFolder("Pratica_Rata.txt");
        kl::textfile::writeAll(percorso, testo);
        return percorso;
    }

    FinestraStampaProva f;
};

TEST_F(BalanceInstalmentsTest, TheInstalmentsAreDownloadedLoadedAndFiledAway) {
    rispondi({kRata1, kRata2});
    EXPECT_TRUE(ScaricaDatiRataSaldo(f));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(rate(), (QStringList{"A|417|2009/1234|2009|A|1|40|6000,5|6000,5|15/03/2010|20/03/2010|P-1",
                                   "A|417|2009/1234|2009|A|2|<null>|2000|8000,5|<null>|<null>|"}));
    EXPECT_FALSE(inCartella("Pratica_Rata.txt"));
    EXPECT_TRUE(inCartella("CARICATI/Pratica_Rata.car"));
    EXPECT_FALSE(inCartella("tmpFiles.tx1"));
    EXPECT_EQ(f.eventi.first(), "Scarico dati rata di saldo. Attendere...");
    EXPECT_TRUE(f.eventi.contains("Acquisizione Record: 2"));
    EXPECT_EQ(f.eventi.last(), "nascondi");
    QList<kl::test::ReceivedRequest> r;
    for (const auto& req : services.requests())
        if (!req.path.contains("brina")) r << req;
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].viaBridge);
    EXPECT_EQ(r[0].servicePath.toStdString(), percorso("RATASALDO").toStdString());
    EXPECT_EQ(r[0].query, "v_anno=2009&v_pratica1=2009/1234&brina_id=12345678901&gruppo=A&codice=417");

    // Loaded once per dossier: a later download does not read its file.
    rispondi({"#2009/1234#,#2009#,#S#,#1#,#20#,#1#,#1#,##,##,##"});
    EXPECT_TRUE(ScaricaDatiRataSaldo(f));
    EXPECT_EQ(rate().size(), 2);
    EXPECT_TRUE(inCartella("CARICATI/Pratica_Rata.car"));
}

TEST_F(BalanceInstalmentsTest, ARefusedLineRefusesTheWholeFileAndALaterDownloadLoads) {
    rispondi({kRata1, kRata1});  // the second repeats the first's key
    dialogs.expectMessageContaining("AggPratica_Rata - 3022 - ");
    dialogs.expectMessage(kNonAcquisiti).withTitle("KL5500").withIcon(kl::Icon::Critical);
    EXPECT_FALSE(ScaricaDatiRataSaldo(f));
    dialogs.verify();
    EXPECT_EQ(rate(), QStringList{});
    EXPECT_TRUE(inCartella("BAD/Pratica_Rata.bad"));
    EXPECT_FALSE(inCartella("Pratica_Rata.txt"));

    rispondi({kRata1, "#2009/1234#,#2009#,#A#,##,#1#,#1#,#1#,##,##,##"});  // no sequence number
    dialogs.expectMessage(kNonAcquisiti + "\r\nIl campo ProgrRata del servizio RATASALDO riporta \"\", che è vuoto.");
    EXPECT_FALSE(ScaricaDatiRataSaldo(f));
    dialogs.verify();
    EXPECT_EQ(rate(), QStringList{});

    rispondi({kRata1});
    EXPECT_TRUE(ScaricaDatiRataSaldo(f));
    EXPECT_EQ(rate().size(), 1);
}

TEST_F(BalanceInstalmentsTest, RefusedRepliesAndMissingFilesStoreNothing) {
    dialogs.expectMessageContaining("pratica bloccata");
    services.script(percorso("RATASALDO"), ScriptedReply::text("errore: pratica bloccata"));
    EXPECT_FALSE(ScaricaDatiRataSaldo(f));
    dialogs.verify();

    services.rescript(percorso("RATASALDO"),
                      ScriptedReply::text("0#\r\n" + kl::test::replyContainer({{"Altro.txt", {"#1#"}}})));
    dialogs.expectMessage("Dati rata di saldo non scaricati, impossibile acquisirli.").withTitle("KL5500");
    EXPECT_FALSE(ScaricaDatiRataSaldo(f));
    dialogs.verify();

    rispondi({});
    dialogs.expectMessage("Il file contenente i dati della rata di saldo per la pratica è vuoto.")
        .withTitle("KL5500")
        .withIcon(kl::Icon::Critical);
    dialogs.expectMessage(kNonAcquisiti);
    EXPECT_FALSE(ScaricaDatiRataSaldo(f));
    dialogs.verify();
    EXPECT_TRUE(inCartella("BAD/Pratica_Rata.bad"));

    services.rescript(QUrl(program.setting("CONNESSIONE", "BRINA")).path(), ScriptedReply::text("RISPOSTA: KO"));
    services.clearRequests();
    dialogs.expectMessage("Autenticazione non riuscita");
    EXPECT_FALSE(ScaricaDatiRataSaldo(f));
    dialogs.verify();
    EXPECT_EQ(rate(), QStringList{});
    EXPECT_EQ(f.eventi.last(), "nascondi");
}

TEST_F(BalanceInstalmentsTest, TheFieldsOfALineBecomeTheRowsValues) {
    const struct {
        QByteArray importo;
        QString atteso;
    } importi[] = {{"1234.56", "1234.56"}, {"", "<null>"},     {"Null", "<null>"},
                   {" 7 ", "7.00"},        {"0.0001", "0.00"}, {"0", "0.00"}};
    for (const auto& k : importi) {
        const RataScaricata r = LeggiRecordRata(
            QString::fromLatin1("#2009/1234#,#2009#,#A#,#1#,#40.6#,#" + k.importo + "#,##,##,#Null#,##"));
        EXPECT_EQ(r.ImportoRata.isNull() ? QString("<null>") : QString::number(r.ImportoRata.numberValue(), 'f', 2),
                  k.atteso)
            << k.importo.constData();
        EXPECT_TRUE(r.DataStampaMandato.isNull());
        EXPECT_TRUE(r.DataPagamento.isNull());
        EXPECT_DOUBLE_EQ(r.PercRata.numberValue(), 40.6);
    }
    // Fields 1 to 4 and 10 are texts taken whole; "Null" is a text there.
    const RataScaricata r = LeggiRecordRata("#2009/1234#,#2009#,#S#,#3#,#100.0#,##,##,#31/12/2009#,#1/2/2010#,#" +
                                            QString(20, u'X') + "#,#oltre#");
    EXPECT_EQ(r.NumPratica.stringValue(), "2009/1234");
    EXPECT_EQ(r.AnnGest.stringValue(), "2009");
    EXPECT_EQ(r.TipoRata.stringValue(), "S");
    EXPECT_EQ(r.ProgrRata.numberValue(), 3);
    EXPECT_EQ(r.PercRata.numberValue(), 100);
    EXPECT_EQ(r.NumProtocollo.stringValue(), QString(20, u'X'));
    EXPECT_EQ(r.DataStampaMandato.toDateTime().date(), QDate(2009, 12, 31));
    EXPECT_EQ(r.DataPagamento.toDateTime().date(), QDate(2010, 2, 1));
    EXPECT_EQ(LeggiRecordRata("#2009/1234#,#2009#,#S#,#3#,##,##,##,##,##,#Null#").NumProtocollo.stringValue(), "Null");
    EXPECT_THROW(LeggiRecordRata(QString("#1#,").repeated(52).chopped(1)), kl::AppError);

    // PercRata becomes a whole number in its column; the loader skips blank
    // lines and, for a dossier already loaded, reads nothing.
    const QString file = scriviFile("#2009/1234#,#2009#,#A#,#1#,#40.6#,#1#,#1#,##,##,##\r\n\r\n");
    EXPECT_TRUE(AggPratica_Rata(file, "Pratica_Rata", [](const QString&) {}));
    EXPECT_EQ(rows("SELECT PercRata FROM Pratica_Rata"), QStringList{"41"});
    QFile::remove(file);
    EXPECT_TRUE(AggPratica_Rata(file, "Pratica_Rata", [](const QString&) {}));
}

// A field of any line in a form its reader refuses fails the whole file
// before a row is written: one box, the download's own, names the service
// and the field; neither database changes and the file goes to BAD. Texts
// are never cut to their columns; a number or a date that does not read is
// never taken for an absent one.
TEST_F(BalanceInstalmentsTest, AFieldItsReaderRefusesStoresNothingAndNamesTheField) {
    const QByteArray lungo(10000, '4');
    const QByteArray
        nul("1\0"
            "2",
            3);
    const QString intero = "non è un numero intero";
    const QString progressivo = "non è un numero intero da 0 a 2147483647";
    const QString decimale = "non è un numero decimale";
    const QString importo = "non è un importo";
    const QString forma = "non è una data nella forma gg/mm/aaaa";
    const QString chiave = "non è la chiave richiesta";
    const QString nonAmmesso = "contiene un carattere non ammesso";
    const struct {
        int campo;
        QByteArray testo;
        QString motivo;
    } casi[] = {
        {1, "", "è vuoto"},
        {1, "2009/9999", chiave},
        {1, "Null", chiave},
        {1, "2009/1234" + QByteArray(11, 'X'), chiave},
        {1, QByteArray("2009/1234\0", 10), chiave},
        {2, "2010", chiave},
        {2, "20091", chiave},
        {2, "", "è vuoto"},
        {3, "", "è vuoto"},
        {3, "SS", "supera i 1 caratteri"},
        {3, QByteArray("\0", 1), nonAmmesso},
        {4, "", "è vuoto"},
        {4, "Null", intero},
        {4, "-5", progressivo},
        {4, "abc", intero},
        {4, "1e3", intero},
        {4, "1.5", intero},
        {4, "1234567890123456789", progressivo},
        {4, "2147483648", progressivo},
        {4, lungo, progressivo},
        {4, nul, intero},
        {4, "\xff\xfe", intero},
        {5, "-5", "è negativo"},
        {5, "abc", decimale},
        {5, "1e3", decimale},
        {5, "40,6", decimale},
        {5, "100.5", "non è una percentuale da 0 a 100"},
        {5, "1234567890123456789", "ha più di 15 cifre"},
        {5, lungo, "ha più di 15 cifre"},
        {5, nul, decimale},
        {5, "\xff\xfe", decimale},
        {6, "-5", "è negativo"},
        {6, "mille", importo},
        {6, "1e3", importo},
        {6, "1,5", "non è un importo con il punto per i decimali"},
        {6, "1.23456", "ha più di quattro decimali"},
        {6, "1e300", importo},
        {6, "1234567890123456789", "è fuori dall'intervallo degli importi"},
        {6, lungo, "è fuori dall'intervallo degli importi"},
        {6, nul, importo},
        {6, "\xff\xfe", importo},
        {7, "-5", "è negativo"},
        {7, "abc", importo},
        {7, "1.234.567", importo},
        {8, "31/02/2010", "non è una data esistente"},
        {8, "31/12/09", forma},
        {8, "2010-03-15", forma},
        {8, "31/12/0009", "ha un anno prima del 100"},
        {8, "15/03/2010 10:00", forma},
        {8, "oggi", forma},
        {8, lungo, forma},
        {8, nul, forma},
        {9, "32/01/2010", "non è una data esistente"},
        {9, "1/13/2010", "non è una data esistente"},
        {9, "20100320", forma},
        {10, QByteArray(21, 'P'), "supera i 20 caratteri"},
        {10, nul, nonAmmesso},
    };
    const QString prima = immagineDueDatabase();
    for (const auto& k : casi) {
        const QString nome = QString::fromUtf16(kTracciatoPraticaRata[std::size_t(k.campo - 1)]);
        SCOPED_TRACE((nome + " " + QString::fromLatin1(k.testo.left(40))).toStdString());
        QList<QByteArray> campi{"2009/1234", "2009",     "A",          "2",          "60",
                                "4000",      "10000.50", "16/03/2010", "21/03/2010", "P-2"};
        campi[k.campo - 1] = k.testo;
        rispondi({kRata1, "#" + campi.join("#,#") + "#"});
        QFile::remove(kl::inProgramFolder("BAD/Pratica_Rata.bad"));
        dialogs
            .expectMessage(kNonAcquisiti + "\r\n" +
                           RigaCampoRifiutato("RATASALDO", nome, QString::fromLatin1(k.testo), k.motivo) + ".")
            .withTitle("KL5500")
            .withIcon(kl::Icon::Critical);
        EXPECT_FALSE(ScaricaDatiRataSaldo(f));
        dialogs.verify();
        EXPECT_EQ(immagineDueDatabase(), prima);
        EXPECT_TRUE(inCartella("BAD/Pratica_Rata.bad"));
        EXPECT_FALSE(inCartella("Pratica_Rata.txt"));
    }

    // The same line in its sound form is stored exactly.
    rispondi({kRata1, "#2009/1234#,#2009#,#A#,#2#,#60#,#4000#,#10000.50#,#16/03/2010#,#21/03/2010#,#P-2#"});
    EXPECT_TRUE(ScaricaDatiRataSaldo(f));
    EXPECT_EQ(rate(), (QStringList{"A|417|2009/1234|2009|A|1|40|6000,5|6000,5|15/03/2010|20/03/2010|P-1",
                                   "A|417|2009/1234|2009|A|2|60|4000|10000,5|16/03/2010|21/03/2010|P-2"}));
}

}  // namespace
