// The dossier's paid instalments: the RATASALDO request, its reply
// container, the loader of Pratica_Rata.txt (all lines or none) and where
// the file goes afterwards.

#include "PrintCommandFakes.h"
#include "ReleaseOfBalanceFixture.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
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
        return rows("SELECT GrupOpe, Operatore, NumPratica, AnnGest, TipoRata, ProgrRata, PercRata, ImportoRata, "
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
    dialogs.expectMessageContaining("AggPratica_Rata - ");
    dialogs.expectMessage(kNonAcquisiti);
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
    } importi[] = {{"1234.56", "1234.56"}, {"", "<null>"}, {"Null", "<null>"}, {"mille", "<null>"}, {"1,5", "<null>"}};
    for (const auto& k : importi) {
        const RataScaricata r =
            LeggiRecordRata(QString::fromLatin1("#P#,#2009#,#A#,#1#,#40.6#,#" + k.importo + "#,##,##,#Null#,##"));
        EXPECT_EQ(r.ImportoRata.isNull() ? QString("<null>") : QString::number(r.ImportoRata.numberValue(), 'f', 2),
                  k.atteso)
            << k.importo.constData();
        EXPECT_TRUE(r.DataStampaMandato.isNull());
        EXPECT_TRUE(r.DataPagamento.isNull());
        EXPECT_DOUBLE_EQ(r.PercRata.numberValue(), 40.6);
    }
    // Fields 1 to 4 and 10 keep "Null" and are cut to their columns.
    const RataScaricata r = LeggiRecordRata("#Null#,#20091#,#SS#,#3#,##,##,##,#31/12/2009#,##," +
                                            QString(25, u'X') + "#,#oltre#");
    EXPECT_EQ(r.NumPratica.stringValue(), "Null");
    EXPECT_EQ(r.AnnGest.stringValue(), "2009");
    EXPECT_EQ(r.TipoRata.stringValue(), "S");
    EXPECT_EQ(r.NumProtocollo.stringValue(), QString(20, u'X'));
    EXPECT_EQ(r.DataStampaMandato.toDateTime().date(), QDate(2009, 12, 31));
    EXPECT_THROW(LeggiRecordRata(QString("#1#,").repeated(52).chopped(1)), kl::AppError);

    // PercRata becomes a whole number in its column; the loader skips blank
    // lines and, for a dossier already loaded, reads nothing.
    const QString file = scriviFile("#2009/1234#,#2009#,#A#,#1#,#40.6#,#1#,#1#,##,##,##\r\n\r\n");
    EXPECT_TRUE(AggPratica_Rata(file, "Pratica_Rata", [](const QString&) {}));
    EXPECT_EQ(rows("SELECT PercRata FROM Pratica_Rata"), QStringList{"41"});
    QFile::remove(file);
    EXPECT_TRUE(AggPratica_Rata(file, "Pratica_Rata", [](const QString&) {}));
}

}  // namespace
