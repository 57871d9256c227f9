#include "PrinterTestSupport.h"

#include "platform/base/AppError.h"
#include "platform/print/PrintFonts.h"
#include "platform/print/TemplateDocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <numeric>

using kl::PageNumberPlace;
using kl::TemplateDocument;

namespace {

const QString kTemplate = QStringLiteral(KL_PRINT_TEST_DATA "/checklist.xml");
const kl::ReplacementFormat kArial10{"Arial", 10, false};

QTextTable* itemTable(const TemplateDocument& doc) {
    for (QTextFrame* f : doc.body().rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) return t;
    return nullptr;
}

QString cellText(QTextTable* table, int row, int column) {
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    return c.selectedText();
}

// Types `items` rows of five values from the bookmark, each value followed by
// a move to the next cell, as the check-list print does.
void fillItems(TemplateDocument& doc, int items) {
    doc.goToBookmark("PrimaVoceLista");
    for (int i = 1; i <= items; ++i) {
        for (const char* field : {"Controllo", "Verifica", "Esito", "Motivo", "Racc"}) {
            doc.typeText(QStringLiteral("%1 %2").arg(QLatin1String(field)).arg(i));
            doc.moveToNextCell();
        }
    }
}

int expectError(int number, const std::function<void()>& call) {
    try {
        call();
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), number) << e.description().toStdString();
        return e.number();
    }
    ADD_FAILURE() << "no error " << number;
    return 0;
}

}  // namespace

TEST(TemplateDocument, ReplaceFindsTheNextTagInTheMainTextAndSetsTheFont) {
    TemplateDocument doc = TemplateDocument::open(kTemplate);
    EXPECT_TRUE(doc.replace("<DenCorso>", "Corsobase", kArial10));
    // The earlier tag is found by going on from the start of the text.
    EXPECT_TRUE(doc.replace("<tagNumPratica>", "2019-123", kArial10));
    EXPECT_TRUE(doc.replace("<tagTipoStampa>", "BOZZA", kArial10));
    EXPECT_FALSE(doc.replace("<tagTipoStampa>", "di nuovo", kArial10));
    EXPECT_FALSE(doc.replace("<tagnumpratica>", "x", kArial10)) << "case matters";

    const QString text = doc.body().toPlainText();
    EXPECT_TRUE(text.contains("CHECK LIST DI CONTROLLO BOZZA"));
    EXPECT_TRUE(text.contains("Pratica: 2019-123"));
    EXPECT_TRUE(text.contains("<ChiaveCorso> - Corsobase"));
    // The header is not the main text: its tag stays.
    EXPECT_TRUE(doc.header().toPlainText().contains("<tagTipoStampa>"));

    const QTextCursor at = doc.body().find("2019-123");
    ASSERT_FALSE(at.isNull());
    const QTextCharFormat f = at.charFormat();
    EXPECT_EQ(f.fontFamilies().toStringList().value(0), "Arial");
    EXPECT_EQ(f.fontPointSize(), 10);
    EXPECT_EQ(f.fontWeight(), QFont::Normal);
}

TEST(TemplateDocument, ItemsTypedFromTheBookmarkFillTheTableRowByRowAddingRows) {
    TemplateDocument doc = TemplateDocument::open(kTemplate);
    fillItems(doc, 3);
    QTextTable* table = itemTable(doc);
    ASSERT_NE(table, nullptr);
    // Heading, three items, and the row the last move added, as in a word processor.
    EXPECT_EQ(table->rows(), 5);
    EXPECT_EQ(cellText(table, 0, 0), "Controllo");
    EXPECT_EQ(cellText(table, 1, 0), "Controllo 1");
    EXPECT_EQ(cellText(table, 1, 4), "Racc 1");
    EXPECT_EQ(cellText(table, 3, 2), "Esito 3");
    EXPECT_EQ(cellText(table, 4, 0), "");
}

TEST(TemplateDocument, MovingToACellSelectsItsTextSoTypingReplacesIt) {
    TemplateDocument doc = TemplateDocument::open(kTemplate);
    fillItems(doc, 1);
    doc.goToBookmark("PrimaVoceLista");  // the bookmark keeps its place at the cell's start
    doc.moveToNextCell();
    doc.typeText("Verifica nuova");
    EXPECT_EQ(cellText(itemTable(doc), 1, 1), "Verifica nuova");
    EXPECT_EQ(cellText(itemTable(doc), 1, 0), "Controllo 1");
}

TEST(TemplateDocument, MissingBookmarkTableFileOrTemplateRaiseErrors) {
    TemplateDocument doc = TemplateDocument::open(kTemplate);
    expectError(5941, [&] { doc.goToBookmark("NonCe"); });
    expectError(4605, [&] { doc.moveToNextCell(); });  // at the start of the text
    expectError(53, [] { TemplateDocument::open(KL_PRINT_TEST_DATA "/assente.dat"); });

    QTemporaryDir dir;
    const QString bad = dir.filePath("bad.dat");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<documento><body/></documento>");
    f.close();
    expectError(5, [&] { TemplateDocument::open(bad); });
}

class TemplatePrintTest : public RecordingPrinterTest {};

TEST_F(TemplatePrintTest, PrintingShowsEveryTextOnTheRecordingDeviceAsOneJob) {
    TemplateDocument doc = TemplateDocument::open(kTemplate);
    doc.replace("<tagTipoStampa>", "ORIGINALE", kArial10);
    fillItems(doc, 2);
    printer.setOrientation(kl::Orientation::Landscape);
    doc.print(printer);

    EXPECT_EQ(printer.orientation(), kl::Orientation::Landscape) << "put back";
    ASSERT_EQ(device->endedJobs().size(), 1u);
    const kl::PrintJob& job = device->endedJobs()[0];
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].orientation, kl::Orientation::Portrait);

    const auto texts = device->texts();
    const auto find = [&](const QString& s) {
        for (const auto& t : texts)
            if (t.text.contains(s)) return t;
        ADD_FAILURE() << "not printed: " << s.toStdString();
        return kl::RecordedText{};
    };
    const auto title = find("CHECK LIST DI CONTROLLO");
    EXPECT_TRUE(title.font.bold);
    // The top margin is 20 mm from the paper edge; the printable area starts 360 twips in.
    EXPECT_NEAR(title.position.y(), 20 * 56.6929 - 360, 40);
    const auto mark = find("ORIGINALE");
    EXPECT_EQ(mark.font.name, "Arial");
    EXPECT_DOUBLE_EQ(mark.font.size, 10);
    EXPECT_GT(mark.position.x(), title.position.x());
    const auto first = find("Controllo 1");
    const auto second = find("Controllo 2");
    EXPECT_GT(second.position.y(), first.position.y());
    EXPECT_NEAR(second.position.x(), first.position.x(), 1);
    EXPECT_GT(find("Racc 1").position.x(), find("Motivo 1").position.x());
    const auto header = find("(header)");
    EXPECT_LT(header.position.y(), title.position.y());
    EXPECT_GT(find("Modello check list").position.y(), second.position.y());
    EXPECT_FALSE(job.pages[0].shapes().empty()) << "table borders";
}

TEST_F(TemplatePrintTest, PageNumbersRunOnFromOneDocumentToTheNext) {
    int nextPage = 1;
    std::vector<int> pagesPerDocument;
    for (int items : {60, 10}) {
        TemplateDocument doc = TemplateDocument::open(kTemplate);
        fillItems(doc, items);
        doc.numberPages(PageNumberPlace::Footer, nextPage, Qt::AlignHCenter);
        pagesPerDocument.push_back(doc.pageCount());
        nextPage += doc.pageCount();
        doc.print(printer);
    }
    ASSERT_GE(pagesPerDocument[0], 2);
    ASSERT_EQ(device->endedJobs().size(), 2u);

    // Every page carries its number, centred in the footer, below all else.
    std::vector<int> numbers;
    for (const auto& t : device->texts()) {
        bool isNumber = false;
        const int n = t.text.toInt(&isNumber);
        if (!isNumber) continue;
        numbers.push_back(n);
        EXPECT_EQ(t.page, int(numbers.size()) - 1 - (t.job == 1 ? pagesPerDocument[0] : 0));
        const double width = kl::textWidthTwips(t.text, t.font);
        const double paperCentre = 11906 / 2.0 - 360;  // margins are equal left and right
        EXPECT_NEAR(t.position.x() + width / 2, paperCentre, 30);
        EXPECT_GT(t.position.y(), 15000);
    }
    std::vector<int> expected(pagesPerDocument[0] + pagesPerDocument[1]);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(numbers, expected);

    // No text of the main part runs into the footer.
    for (const auto& job : device->endedJobs()) {
        for (const auto& page : job.pages) {
            const auto texts = page.texts();
            const auto footer =
                std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "Modello check list"; });
            ASSERT_NE(footer, texts.end());
            for (auto t = texts.begin(); t != footer; ++t)
                EXPECT_LE(t->position.y() + kl::lineHeightTwips(t->font), footer->position.y())
                    << t->text.toStdString();
        }
    }
}

TEST_F(TemplatePrintTest, SavedDocumentReopensWithItsTextBookmarksFontsAndNumbers) {
    const QByteArray templateBefore = readFile(kTemplate);
    QTemporaryDir dir;
    const QString saved = dir.filePath("CheckList-14-05-09-4 .doc");
    {
        TemplateDocument doc = TemplateDocument::open(kTemplate);
        doc.replace("<tagNumPratica>", "2019-123 ]]> & <x>", kArial10);
        fillItems(doc, 2);
        doc.numberPages(PageNumberPlace::Footer, 4, Qt::AlignHCenter);
        doc.saveAs(saved);
    }
    EXPECT_EQ(readFile(kTemplate), templateBefore) << "the template never changes";

    TemplateDocument again = TemplateDocument::open(saved);
    EXPECT_TRUE(again.body().toPlainText().contains("Pratica: 2019-123 ]]> & <x>"));
    EXPECT_TRUE(again.footer().toPlainText().contains("Modello check list"));
    ASSERT_TRUE(again.numbering().has_value());
    EXPECT_EQ(again.numbering()->start, 4);
    EXPECT_EQ(again.pageSetup().margins, QMarginsF(15, 20, 15, 15));
    EXPECT_EQ(cellText(itemTable(again), 2, 3), "Motivo 2");
    again.goToBookmark("PrimaVoceLista");
    again.typeText("X");
    EXPECT_EQ(cellText(itemTable(again), 1, 0), "XControllo 1");

    again.print(printer);
    std::map<QString, kl::PrintFont> fonts;
    for (const auto& t : device->texts()) fonts[t.text] = t.font;
    EXPECT_EQ(fonts["Pratica: "], (kl::PrintFont{"Times New Roman", 11}));
    EXPECT_EQ(fonts["2019-123 ]]> & <x>"], (kl::PrintFont{"Arial", 10}));
    EXPECT_TRUE(fonts["Controllo"].bold);
    EXPECT_EQ(fonts.count("4"), 1u);
}

// Without a font, a size or a bold setting the replacement takes the found
// text's formatting; a bold setting alone changes only the weight.
TEST(TemplateDocument, AReplacementWithoutAFormatKeepsTheFoundTextsOwn) {
    TemplateDocument doc = TemplateDocument::open(kTemplate);
    const QTextCharFormat prima = doc.body().find("<tagNumPratica>").charFormat();
    ASSERT_TRUE(doc.replace("<tagNumPratica>", "2019-123", {}));
    const QTextCharFormat dopo = doc.body().find("2019-123").charFormat();
    EXPECT_EQ(dopo.fontFamilies(), prima.fontFamilies());
    EXPECT_EQ(dopo.fontPointSize(), prima.fontPointSize());
    EXPECT_EQ(dopo.fontWeight(), prima.fontWeight());

    ASSERT_TRUE(doc.replace("<DenCorso>", "Corsobase", {QString(), 0, true}));
    const QTextCharFormat grassetto = doc.body().find("Corsobase").charFormat();
    EXPECT_EQ(grassetto.fontWeight(), QFont::Bold);
    EXPECT_EQ(grassetto.fontFamilies(), prima.fontFamilies());
}
