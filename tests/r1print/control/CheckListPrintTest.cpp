#include "core/DossierFixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramVersion.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/print/TemplateSource.h"
#include "platform/ui/RunMode.h"
#include "r1print/control/CheckListPrint.h"
#include "support/UnwritablePdf.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

namespace {

// Three operations of the dossier: 501 (the course) with two items of
// period "R" and one of period "I", 502 (the merged course) with an item of
// period "I" only, 503 (the intervention) with one item of period "R".
class CheckListPrintTest : public DossierFixture {
protected:
    CheckListPrintTest() : scopedClock(clock) { impostaVersioneProgramma({3, 1, 25}); }
    ~CheckListPrintTest() override {
        kl::setRawCommandLine(QString());
        resetVersioneProgramma();
    }
    void open(bool withTemplate = true) {
        build();
        if (withTemplate) {
            ASSERT_TRUE(QFile::copy(KL_CHECKLIST_TEMPLATE, QDir(program.folder()).filePath("ModelloR1-CheckList.dat")));
        }
        sql("UPDATE Corsi SET Rendicontato = 'S', ModuloApprendistato = 'N', IdOperazione = IdAttivita - 500");
        for (const auto& [id, name] : std::initializer_list<std::pair<int, const char*>>{{501, "Corso^base"},
                                                                                         {502, "Corso accorpato"},
                                                                                         {503, "Sostegno"}})
            sql(QString("INSERT INTO OperazioneNumCheckList (IdOperazione, Periodo, NumCheckList, AssePor4, "
                        "IdConvenzione, Denominazione, PeriodoAttuazIni, PeriodoAttuazFine, ImportoApprovato) "
                        "VALUES (%1, 'R', 7, 'D3', 1, '%2', '01/2009', '12/2009', 1000)")
                    .arg(id)
                    .arg(name));
        item(501, "R", 1, 2, "Registro presenze", "PR", "VOU", "N");
        item(501, "R", 2, 1, "Contratti docenti", "", "VOU", "N");
        item(501, "I", 3, 1, "Verifica intermedia", "PO", "VOU", "N");
        item(502, "I", 1, 1, "Locali", "PO", "CAP", "N");
        item(503, "R", 1, 1, "Sostegno allievi", "NE", "vou", "N");
    }
    void item(int operation, const char* period, int code, int sequence, const char* control, const char* outcome,
              const char* kind, const char* printed) {
        sql(QString("INSERT INTO OperazioneCheckList (IdOperazione, Periodo, CodItem, DescControllo, NumSequenzaItem, "
                    "IdIndice, CodIndice, IdIndicatore, CodIndicatore, NumCheckList, CodTipoCheckList, "
                    "FlagLuogoControllo, DataCreazione, Id_Convenzione, Verifica, Esito, Motivazione, "
                    "Raccomandazioni, FlagStampata, FlagBloccante, VoceCompleta) VALUES (%1, '%2', %3, '%4', %5, 1, "
                    "'A', 1, 'A1', 7, '%6', 'S', #3/4/2009#, 1, 'SI', '%7', 'Motivo %4', 'Racc %4', '%8', 'N', 'S')")
                .arg(operation)
                .arg(period)
                .arg(code)
                .arg(control)
                .arg(sequence)
                .arg(kind)
                .arg(outcome)
                .arg(printed));
    }
    // The plain text of a saved check list's main text.
    QString savedText(const QString& name) const {
        const QString path = QDir(program.folder()).filePath(name);
        if (!QFile::exists(path)) return "<missing " + name + ">";
        QTextDocument body;
        body.setHtml(kl::readTemplateSource(path).bodyHtml);
        return body.toPlainText();
    }
    int startPage(const QString& name) const {
        const auto source = kl::readTemplateSource(QDir(program.folder()).filePath(name));
        return source.numbering ? source.numbering->start : -1;
    }
    QStringList savedFiles() const {
        return QDir(program.folder()).entryList({"CheckList-*"}, QDir::Files, QDir::Name);
    }
    std::map<std::string, std::string> marks() {
        std::map<std::string, std::string> found;
        auto rs = g_dbKL5500->openRecordset(
            "SELECT IdOperazione & Periodo & CodItem, FlagStampata & ' ' & Format(DataStampa, 'dd/mm/yyyy') "
            "FROM OperazioneCheckList");
        for (; !rs->eof(); rs->moveNext())
            found[rs->field(0).stringValue().toStdString()] = rs->field(1).stringValue().toStdString();
        return found;
    }

    kl::ManualClock clock{QDateTime(QDate(2026, 12, 15), QTime(14, 5, 9))};
    kl::ScopedClock scopedClock;
};

TEST_F(CheckListPrintTest, TheDefinitivePrintOfADossierSavedToFiles) {
    open();
    sql("UPDATE OperazioneCheckList SET FlagStampata = 'S', DataStampa = #1/2/2020# WHERE IdOperazione = 501 AND "
        "CodItem = 3");
    kl::setRawCommandLine("STAMPA_SU_FILE");
    StampaCheckListPratica("2009/1234", "X", "Definitiva");

    const QStringList files = savedFiles();
    ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString();
    // CheckList-<time>-<the next check list's first page> .doc
    const auto pageOf = [](const QString& name) { return name.mid(19, name.size() - 19 - 5).toInt(); };
    const QString first = pageOf(files[0]) < pageOf(files[1]) ? files[0] : files[1];
    const QString second = first == files[0] ? files[1] : files[0];
    const int afterFirst = pageOf(first);
    EXPECT_GT(afterFirst, 1);
    EXPECT_EQ(startPage(first), 1);
    const QString text = savedText(first);
    for (const char* expected :
         {"ORIGINALE", "2009/1234", "501 - D3 - 01/2009 - 12/2009", "Corsobase", "VOUCHER", "7 del 04/03/2009",
          "Contratti docenti", "Registro presenze", "Positivo con Raccomandazione", "Motivo Registro presenze",
          "Stampato il 15/12/2026 - ver. 3.1.25"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    EXPECT_LT(text.indexOf("Contratti docenti"), text.indexOf("Registro presenze")) << "in the items' order";
    EXPECT_FALSE(text.contains("Verifica intermedia")) << "period R only";
    EXPECT_FALSE(text.contains("<tag")) << "every tag replaced";

    EXPECT_EQ(startPage(second), afterFirst) << "the pages run on";
    EXPECT_TRUE(savedText(second).contains("CHIAMATA A PROGETTO")) << "\"vou\" is no voucher";
    EXPECT_TRUE(savedText(second).contains("Negativo"));
    EXPECT_EQ(g_PaginaCheckList, pageOf(second));
    EXPECT_GT(pageOf(second), afterFirst);

    // Only the operations whose check list was saved are marked; a mark keeps its first date.
    const std::map<std::string, std::string> expected{{"501R1", "S 15/12/2026"},
                                                      {"501R2", "S 15/12/2026"},
                                                      {"501I3", "S 02/01/2020"},
                                                      {"502I1", "N "},
                                                      {"503R1", "S 15/12/2026"}};
    EXPECT_EQ(marks(), expected);
}

TEST_F(CheckListPrintTest, PrintKindsAndTheirTexts) {
    open();
    kl::setRawCommandLine("STAMPA_SU_FILE");
    const struct {
        const char* kind;
        const char* text;
    } kinds[] = {{"Bozza", "BOZZA"}, {"SEZIONI-COMPILATE", "BOZZA"}, {"MODULO-VUOTO", ""}};
    for (const auto& k : kinds) {
        for (const QString& f : savedFiles()) QFile::remove(QDir(program.folder()).filePath(f));
        StampaCheckListPratica("2009/1234", "R", k.kind);
        ASSERT_FALSE(savedFiles().isEmpty()) << k.kind;
        const QString firstLine = savedText(savedFiles().first()).section('\n', 0, 0).trimmed();
        EXPECT_EQ(firstLine, k.text) << k.kind;
        clock.advance(1000);
    }
    for (const auto& [key, mark] : marks()) EXPECT_EQ(mark, "N ") << key << ": only a definitive print marks";
}

TEST_F(CheckListPrintTest, PrintedOnTheProgramsPrinterOrRefused) {
    open(false);
    dialogs
        .expectMessage(righeMessaggio({"Il file ModelloR1-CheckList.dat contenente il modello di stampa della check "
                                       "list non è presente nella cartella ",
                                       QDir::toNativeSeparators(program.folder()),
                                       "Il file è contenuto nella patch di aggiornamento quindi è possibile "
                                       "eseguirla nuovamente",
                                       "dopo avere chiuso l'applicativo."}))
        .withIcon(kl::Icon::Information)
        .withTitle("Stampa Check List non effettuabile");
    g_PaginaCheckList = 5;
    EXPECT_FALSE(StampaCheckList(501, "R", "Bozza", 1));
    EXPECT_EQ(g_PaginaCheckList, 5);
    EXPECT_FALSE(StampaCheckList(502, "R", "Bozza", 1)) << "no item of the period: nothing, no message";

    ASSERT_TRUE(QFile::copy(KL_CHECKLIST_TEMPLATE, QDir(program.folder()).filePath("ModelloR1-CheckList.dat")));
    auto device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter printer(device);
    EXPECT_TRUE(StampaCheckList(501, "R", "Bozza", 1));
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(device->textStrings().join(" ").contains("Registro presenze"));
    EXPECT_GT(g_PaginaCheckList, 1);
    EXPECT_TRUE(savedFiles().isEmpty()) << "printed, not saved";
}

// A definitive print whose PDF file cannot be written marks nothing as
// printed: the printer's error reaches the caller first.
TEST_F(CheckListPrintTest, ADefinitivePrintWhoseFileCannotBeWrittenMarksNothing) {
    open();
    const QString pdf = QDir(program.folder()).filePath("checklist.pdf");
    kl::ScopedPrinter printer(std::make_shared<kl::test::UnwritablePdf>(pdf));
    int errore = 0;
    try {
        StampaCheckListPratica("2009/1234", "R", "Definitiva");
    } catch (const kl::AppError& e) {
        errore = e.number();
    }
    EXPECT_EQ(errore, 482);
    for (const auto& [key, mark] : marks()) EXPECT_EQ(mark, "N ") << key;
}

// A template that lost its bookmark, or whose bookmark is no longer in the
// items' table, is told in Italian, naming the template.
TEST_F(CheckListPrintTest, ADamagedTemplateIsToldInItalian) {
    open();
    const QString modello = QDir(program.folder()).filePath("ModelloR1-CheckList.dat");
    QFile originale(KL_CHECKLIST_TEMPLATE);
    ASSERT_TRUE(originale.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(originale.readAll());
    const QString cella = R"(<td><bookmark name="PrimaVoceLista"/></td>)";
    ASSERT_TRUE(testo.contains(cella));
    const QString finale = ": il file del modello è danneggiato o non è quello della versione installata.";
    const struct {
        QString modello;
        QString messaggio;
    } casi[] = {
        {QString(testo).replace(cella, R"(<td><bookmark name="AltraVoce"/></td>)"),
         "5941 - Il modello di stampa " + QDir::toNativeSeparators(modello) +
             " non contiene il segnalibro \"PrimaVoceLista\"" + finale},
        {QString(testo)
             .replace(cella, "<td></td>")
             .replace("<p align=\"right\">", R"(<p><bookmark name="PrimaVoceLista"/></p><p align="right">)"),
         "4605 - Il modello di stampa " + QDir::toNativeSeparators(modello) +
             " non ha una tabella nel punto in cui vanno scritte le righe" + finale},
    };
    auto device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter printer(device);
    for (const auto& c : casi) {
        QFile file(modello);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.modello.toUtf8());
        file.close();
        dialogs.expectMessage(c.messaggio);
        EXPECT_FALSE(StampaCheckList(501, "R", "Bozza", 1));
        dialogs.verify();
    }
    EXPECT_TRUE(device->endedJobs().empty());
}

TEST_F(CheckListPrintTest, CourseKeysInTheProgramsDateOrder) {
    build();
    const struct {
        const char* date;
        const char* shown;
    } cases[] = {
        {"05/03/2019", "05/03/2019"},  // the pattern begins with the day
        {"15/12/2026", "15/12/2026"},  // today
        {"12/15/2019", "15/12/2019"},  // today's day and month written month first
    };
    for (const auto& c : cases) EXPECT_EQ(LeggiChiaveCorso(c.date), c.shown) << c.date;
}

}  // namespace
