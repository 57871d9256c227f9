#include "PrinterTestSupport.h"

#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/print/PrintFonts.h"

#include <QFontInfo>

using kl::LineForm;
using kl::Orientation;
using kl::PrintFont;

namespace {

// Liberation Mono, the twin of Courier New: every character advances 1229
// units of its 2048-unit em; a line is 1705 + 615 units high.
constexpr double kMonoAdvance = 1229.0 / 2048.0;
constexpr double kMonoLine = (1705.0 + 615.0) / 2048.0;

void useCourier(kl::Printer& p, double size) {
    p.setFontName("Courier New");
    p.setFontSize(size);
}

}  // namespace

TEST_F(RecordingPrinterTest, TextsLandAtTheCurrentPositionAndLinesAdvanceByTheFontHeight) {
    useCourier(printer, 9);
    const double line = 180 * kMonoLine;  // 9 points = 180 twips
    EXPECT_NEAR(printer.textHeight(), line, 0.5);

    printer.setCurrentX(1134);
    printer.setCurrentY(-396.9);  // an offset into the unprintable margin
    printer.print("Riga uno");
    EXPECT_DOUBLE_EQ(printer.currentX(), 0);
    EXPECT_NEAR(printer.currentY(), -396.9 + line, 0.5);
    printer.print("Riga due");
    printer.print();  // an empty line moves down all the same
    printer.print("Riga quattro");
    printer.endDoc();

    const auto texts = device->texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Riga uno");
    EXPECT_DOUBLE_EQ(texts[0].position.x(), 1134);
    EXPECT_DOUBLE_EQ(texts[0].position.y(), -396.9);
    EXPECT_DOUBLE_EQ(texts[1].position.x(), 0);
    EXPECT_NEAR(texts[1].position.y(), -396.9 + line, 0.5);
    EXPECT_EQ(texts[2].text, "Riga quattro");
    EXPECT_NEAR(texts[2].position.y(), -396.9 + 3 * line, 1.0);
    EXPECT_EQ(texts[2].font.name, "Courier New");
    EXPECT_EQ(texts[2].font.size, 9);
}

TEST_F(RecordingPrinterTest, PrintingInLineAdvancesByTheTextWidthAndKeepsTheLine) {
    useCourier(printer, 10);
    const double ch = 200 * kMonoAdvance;
    printer.setCurrentX(500);
    printer.setCurrentY(1000);
    printer.printInLine("Nome:  ");
    EXPECT_NEAR(printer.currentX(), 500 + 7 * ch, 0.5);
    EXPECT_DOUBLE_EQ(printer.currentY(), 1000);
    printer.setFontBold(true);
    printer.printInLine("Mario");
    printer.setFontBold(false);
    printer.print(" fine");  // ends the line after it
    EXPECT_DOUBLE_EQ(printer.currentX(), 0);
    EXPECT_NEAR(printer.currentY(), 1000 + 200 * kMonoLine, 0.5);
    printer.endDoc();

    const auto texts = device->texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NEAR(texts[1].position.x(), 500 + 7 * ch, 0.5);
    EXPECT_TRUE(texts[1].font.bold);
    EXPECT_NEAR(texts[2].position.x(), 500 + 12 * ch, 0.5);
    EXPECT_FALSE(texts[2].font.bold);
    for (const auto& t : texts) EXPECT_DOUBLE_EQ(t.position.y(), 1000);
}

TEST_F(RecordingPrinterTest, LineBreaksInsideATextPrintOneLineEach) {
    useCourier(printer, 10);
    const double line = 200 * kMonoLine;
    printer.setCurrentX(300);
    printer.printInLine("primo\r\nsecondo\nterzo");
    // Only the last line stays in line.
    EXPECT_NEAR(printer.currentX(), 5 * 200 * kMonoAdvance, 0.5);
    EXPECT_NEAR(printer.currentY(), 2 * line, 0.5);
    printer.endDoc();
    const auto texts = device->texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_DOUBLE_EQ(texts[0].position.x(), 300);
    EXPECT_DOUBLE_EQ(texts[1].position.x(), 0);
    EXPECT_NEAR(texts[1].position.y(), line, 0.5);
    EXPECT_NEAR(texts[2].position.y(), 2 * line, 0.5);
    EXPECT_NEAR(printer.textWidth("ab\ncdef"), 4 * 200 * kMonoAdvance, 0.5);
    EXPECT_NEAR(printer.textHeight("ab\ncdef"), 2 * line, 0.5);
}

TEST_F(RecordingPrinterTest, LinesFlowingPastTheBottomGoOnAtTheTopOfANewPage) {
    useCourier(printer, 10);
    const double line = printer.textHeight();
    const int perPage = static_cast<int>(printer.scaleHeight() / line);
    for (int n = 1; n <= perPage + 2; ++n) {
        printer.setCurrentX(567);  // each line starts at the left column
        printer.print(QString("riga %1").arg(n));
    }
    // A position the caller sets is printed at as it is, even near the bottom.
    printer.setCurrentY(printer.scaleHeight() - line / 2);
    printer.print("al fondo");
    printer.endDoc();

    ASSERT_EQ(device->endedJobs().size(), 1u);
    ASSERT_EQ(device->endedJobs()[0].pages.size(), 2u);
    const auto texts = device->texts();
    ASSERT_EQ(texts.size(), size_t(perPage + 3));
    EXPECT_EQ(texts[perPage - 1].page, 0);
    EXPECT_NEAR(texts[perPage - 1].position.y(), (perPage - 1) * line, 0.01);
    EXPECT_EQ(texts[perPage].page, 1);
    EXPECT_EQ(texts[perPage].position, QPointF(567, 0));
    EXPECT_NEAR(texts[perPage + 1].position.y(), line, 0.01);
    EXPECT_EQ(texts.back().page, 1);
    EXPECT_DOUBLE_EQ(texts.back().position.y(), printer.scaleHeight() - line / 2);
}

TEST_F(RecordingPrinterTest, PrintZonesAreFourteenCharacterWidthsFromTheLeftEdge) {
    useCourier(printer, 10);
    const double zone = 14 * 200 * kMonoAdvance;
    printer.toNextPrintZone();
    EXPECT_NEAR(printer.currentX(), zone, 0.5);
    printer.setCurrentX(396.9);
    printer.printInLine("Corso:     ");  // ends just past the first zone's end
    printer.toNextPrintZone();
    EXPECT_NEAR(printer.currentX(), 2 * zone, 0.5);
    printer.toNextPrintZone();  // from a zone's start to the next one
    EXPECT_NEAR(printer.currentX(), 3 * zone, 0.5);
    printer.printInLine(QString(20, 'x'));  // into the fifth zone
    printer.toNextPrintZone();
    EXPECT_NEAR(printer.currentX(), 5 * zone, 0.5);
}

TEST_F(RecordingPrinterTest, CourierTwinWidthGrowsLinearlySoBlankAlignedColumnsLineUp) {
    useCourier(printer, 9);
    const double one = printer.textWidth("x");
    EXPECT_NEAR(one, 180 * kMonoAdvance, 0.05);
    for (int n : {0, 1, 7, 26, 80, 200}) {
        const QString text = QString(n, ' ') + "Tot.";
        EXPECT_NEAR(printer.textWidth(text), (n + 4) * one, 1e-6 * (n + 4)) << n;
    }
    EXPECT_DOUBLE_EQ(printer.textWidth("MMMMWWWW"), printer.textWidth("iiii....")) << "fixed pitch";
    EXPECT_DOUBLE_EQ(printer.textWidth(""), 0);
}

TEST(PrintFonts, FormFontsMapToInstalledMetricTwins) {
    struct Case {
        const char* asked;
        const char* family;
    } cases[] = {{"Arial", "Liberation Sans"},
                 {"Times New Roman", "Liberation Serif"},
                 {"Courier New", "Liberation Mono"},
                 {"courier new", "Liberation Mono"}};
    for (const auto& c : cases) {
        EXPECT_EQ(kl::installedFamily(c.asked), c.family);
        EXPECT_EQ(QFontInfo(kl::twipsFont(PrintFont{c.asked, 10})).family(), c.family) << c.asked;
    }
    // Arial's advance widths: H 1479, e 1139, l 455, o 1139 units of 2048.
    const double arialHello = (1479 + 1139 + 455 + 455 + 1139) / 2048.0 * 200;
    EXPECT_NEAR(kl::textWidthTwips("Hello", PrintFont{"Arial", 10}), arialHello, 0.5);
}

TEST_F(RecordingPrinterTest, AJobOpensAtTheFirstDrawingCallOnly) {
    useCourier(printer, 9);
    printer.setCurrentX(100);
    printer.setOrientation(Orientation::Landscape);
    (void)printer.textWidth("abc");
    (void)printer.scaleWidth();
    EXPECT_FALSE(printer.jobOpen());
    printer.endDoc();  // nothing to end
    printer.killDoc();
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_TRUE(device->discardedJobs().empty());

    printer.line(0, 0, 100, 0);
    EXPECT_TRUE(printer.jobOpen());
    printer.endDoc();
    EXPECT_FALSE(printer.jobOpen());
    ASSERT_EQ(device->endedJobs().size(), 1u);
}

TEST_F(RecordingPrinterTest, KillDocThrowsTheJobAwayAndTheNextDrawingStartsAFreshOne) {
    printer.print("da scartare");
    printer.newPage();
    printer.print("anche questa");
    printer.killDoc();
    EXPECT_FALSE(printer.jobOpen());
    EXPECT_TRUE(device->endedJobs().empty());
    ASSERT_EQ(device->discardedJobs().size(), 1u);
    EXPECT_EQ(device->discardedJobs()[0].pages.size(), 2u);
    EXPECT_EQ(printer.page(), 1);

    printer.print("buona");
    printer.endDoc();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(device->textStrings(), QStringList{"buona"});
}

TEST_F(RecordingPrinterTest, NewPageCountsPagesAndPutsThePositionBackAtTheCorner) {
    EXPECT_EQ(printer.page(), 1);
    printer.setCurrentX(2000);
    printer.setCurrentY(3000);
    printer.print("p1");
    printer.newPage();
    EXPECT_EQ(printer.page(), 2);
    EXPECT_DOUBLE_EQ(printer.currentX(), 0);
    EXPECT_DOUBLE_EQ(printer.currentY(), 0);
    printer.print("p2");
    printer.endDoc();
    EXPECT_EQ(printer.page(), 1);
    const auto texts = device->texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].page, 0);
    EXPECT_EQ(texts[1].page, 1);
    EXPECT_EQ(texts[1].position, QPointF(0, 0));
}

TEST_F(RecordingPrinterTest, EveryPageEndIsAJobOfItsOwnAndFontSurvivesIt) {
    useCourier(printer, 8);
    printer.setFontBold(true);
    for (int n = 1; n <= 3; ++n) {
        printer.setCurrentX(5103);
        printer.setCurrentY(11453.4);
        printer.print("Pag.");
        printer.endDoc();
    }
    ASSERT_EQ(device->endedJobs().size(), 3u);
    for (const auto& t : device->texts()) EXPECT_EQ(t.font, (PrintFont{"Courier New", 8, true, false, false}));
    EXPECT_EQ(printer.fontName(), "Courier New");
    EXPECT_TRUE(printer.fontBold());
}

TEST_F(RecordingPrinterTest, OrientationIsKeptBetweenJobsAndSwapsThePageSize) {
    const double portraitWidth = printer.scaleWidth();
    const double portraitHeight = printer.scaleHeight();
    EXPECT_NEAR(portraitWidth, 11906 - 720, 1);
    printer.setOrientation(Orientation::Landscape);
    EXPECT_DOUBLE_EQ(printer.scaleWidth(), portraitHeight);
    EXPECT_DOUBLE_EQ(printer.scaleHeight(), portraitWidth);

    printer.print("primo");
    printer.endDoc();
    printer.print("secondo");                       // no orientation set again
    printer.setOrientation(Orientation::Portrait);  // too late for this page
    printer.newPage();
    printer.print("terzo");
    printer.endDoc();

    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(device->endedJobs()[0].pages[0].orientation, Orientation::Landscape);
    EXPECT_EQ(device->endedJobs()[1].pages[0].orientation, Orientation::Landscape);
    EXPECT_EQ(device->endedJobs()[1].pages[1].orientation, Orientation::Portrait);
    EXPECT_EQ(printer.orientation(), Orientation::Portrait);
}

TEST_F(RecordingPrinterTest, LineFormsKeepCornersColourAndPenAndMoveThePosition) {
    printer.setDrawWidth(3);
    printer.line(0, 14968.8, 11056.5, 14991.48, Qt::black, LineForm::FilledBox);
    EXPECT_DOUBLE_EQ(printer.currentX(), 11056.5);
    EXPECT_DOUBLE_EQ(printer.currentY(), 14991.48);
    printer.setDrawWidth(1);
    printer.line(5443.2, 12077.1, 11169.9, 12082.77, QColor(255, 0, 0), LineForm::Box);
    printer.line(10, 20, 30, 40);
    printer.endDoc();

    const auto shapes = device->endedJobs()[0].pages[0].shapes();
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].form, LineForm::FilledBox);
    EXPECT_EQ(shapes[0].drawWidth, 3);
    EXPECT_EQ(shapes[1].form, LineForm::Box);
    EXPECT_EQ(shapes[1].color, QColor(255, 0, 0));
    EXPECT_EQ(shapes[1].to, QPointF(11169.9, 12082.77));
    EXPECT_EQ(shapes[2].form, LineForm::Line);
    EXPECT_EQ(shapes[2].from, QPointF(10, 20));
}

TEST_F(RecordingPrinterTest, PicturesPrintAtNaturalSizeOrAtTheGivenOne) {
    QImage logo(96, 48, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    logo.setDotsPerMeterX(3780);  // 96 dots per inch
    logo.setDotsPerMeterY(3780);
    printer.paintPicture(logo, 396.9, 453.6);
    printer.paintPicture(logo, 0, 0, 500, 250);
    printer.endDoc();
    const auto pictures = device->endedJobs()[0].pages[0].pictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NEAR(pictures[0].rect.left(), 396.9, 1e-9);
    EXPECT_NEAR(pictures[0].rect.width(), 1440, 1);  // one inch
    EXPECT_NEAR(pictures[0].rect.height(), 720, 1);
    EXPECT_EQ(pictures[1].rect, QRectF(0, 0, 500, 250));
}

TEST(PrinterValues, NumbersPrintWithTheSignPlaceAndATrailingBlank) {
    EXPECT_EQ(kl::Printer::numberText(5), " 5 ");
    EXPECT_EQ(kl::Printer::numberText(0), " 0 ");
    EXPECT_EQ(kl::Printer::numberText(-12), "-12 ");
}

TEST_F(RecordingPrinterTest, InvalidPropertyValuesAreRefusedWith380) {
    for (const auto& set :
         std::vector<std::function<void()>>{[&] { printer.setFontSize(0); }, [&] { printer.setDrawWidth(0); },
                                            [&] { printer.setOrientation(static_cast<Orientation>(3)); }}) {
        try {
            set();
            ADD_FAILURE() << "accepted";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), 380);
        }
    }
    EXPECT_EQ(printer.fontSize(), 10);
    EXPECT_EQ(printer.drawWidth(), 1);
    EXPECT_EQ(printer.orientation(), Orientation::Portrait);
}

TEST_F(RecordingPrinterTest, EndingTheProgramDiscardsTheOpenJobOfTheCurrentPrinter) {
    printer.print("pagina a metà");
    EXPECT_THROW(kl::EndProgram(), kl::ProgramEnded);
    EXPECT_FALSE(printer.jobOpen());
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(device->discardedJobs().size(), 1u);
}

TEST(CurrentPrinter, ScopedPrinterPutsThePreviousPrinterBack) {
    auto outer = std::make_shared<kl::RecordingPrintDevice>(360, "outer");
    kl::ScopedPrinter o(outer);
    {
        auto inner = std::make_shared<kl::RecordingPrintDevice>(360, "inner");
        kl::ScopedPrinter i(inner);
        EXPECT_EQ(kl::printer().deviceName(), "inner");
        kl::printer().print("x");
    }
    EXPECT_EQ(kl::printer().deviceName(), "outer");
    EXPECT_FALSE(kl::printer().jobOpen());
}

TEST_F(RecordingPrinterTest, TheDeviceChangesOnlyBetweenJobsAndTheSettingsStay) {
    printer.setOrientation(Orientation::Landscape);
    printer.print("aperto");
    auto other = std::make_shared<kl::RecordingPrintDevice>(360, "altra");
    try {
        printer.setDevice(other);
        ADD_FAILURE() << "device changed under an open job";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 482);
    }
    printer.endDoc();
    printer.setDevice(other);
    printer.print("sull'altra");
    printer.endDoc();
    EXPECT_EQ(printer.deviceName(), "altra");
    EXPECT_EQ(device->textStrings(), QStringList{"aperto"});
    ASSERT_EQ(other->endedJobs().size(), 1u);
    EXPECT_EQ(other->endedJobs()[0].pages[0].orientation, Orientation::Landscape);
}
