#include "PrinterTestSupport.h"

#include "platform/print/PrintFonts.h"
#include "platform/print/PrinterPaintDevice.h"

#include <QPainter>

using kl::LineForm;

TEST_F(RecordingPrinterTest, PainterDrawingBecomesPrinterTextsAndBoxesInTwips) {
    kl::PrinterPaintDevice surface(printer);
    EXPECT_EQ(surface.logicalDpiX(), 1440);
    {
        QPainter painter(&surface);
        QFont font("Courier New");
        font.setPointSizeF(9);  // 180 twips on this device
        font.setBold(true);
        painter.setFont(font);
        painter.translate(100, 200);
        painter.drawText(QPointF(1000, 3000), "Totale");
        painter.fillRect(QRectF(0, 0, 500, 5), Qt::black);
        painter.setPen(Qt::red);
        painter.drawLine(QPointF(0, 10), QPointF(400, 10));
    }
    printer.endDoc();

    const auto texts = device->texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Totale");
    EXPECT_EQ(texts[0].font.name, "Courier New");
    EXPECT_DOUBLE_EQ(texts[0].font.size, 9);
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_NEAR(texts[0].position.x(), 1100, 1e-6);
    // The painter draws on the baseline, the printer from the top of the line.
    EXPECT_NEAR(texts[0].position.y(), 3200 - kl::ascentTwips(texts[0].font), 1e-6);

    const auto shapes = device->endedJobs()[0].pages[0].shapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].form, LineForm::FilledBox);
    EXPECT_EQ(QRectF(shapes[0].from, shapes[0].to), QRectF(100, 200, 500, 5));
    EXPECT_EQ(shapes[1].form, LineForm::Line);
    EXPECT_EQ(shapes[1].color, QColor(Qt::red));
    EXPECT_EQ(shapes[1].from, QPointF(100, 210));
}

TEST_F(RecordingPrinterTest, PainterDrawingOutsideTheVisibleAreaIsLeftOut) {
    kl::PrinterPaintDevice surface(printer);
    surface.setVisibleArea(QRectF(0, 1000, 5000, 1000));
    {
        QPainter painter(&surface);
        painter.setFont(QFont("Arial"));
        painter.drawText(QPointF(10, 500), "sopra");
        painter.drawText(QPointF(10, 1500), "dentro");
        painter.drawText(QPointF(10, 2600), "sotto");
        painter.fillRect(QRectF(0, 1800, 300, 600), Qt::black);  // crosses the bottom edge
        painter.fillRect(QRectF(0, 2500, 300, 5), Qt::black);    // below
    }
    printer.endDoc();
    EXPECT_EQ(device->textStrings(), QStringList{"dentro"});
    const auto shapes = device->endedJobs()[0].pages[0].shapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(QRectF(shapes[0].from, shapes[0].to), QRectF(0, 1800, 300, 200));
}
