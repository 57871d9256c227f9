#include "platform/print/Printer.h"

#include "platform/base/AppError.h"
#include "platform/print/PrintFileErrors.h"
#include "platform/print/PrintFonts.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kl {

namespace {

constexpr int kInvalidPropertyValue = 380;

QStringList linesOf(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

// Natural size of a picture in twips, from the resolution it carries
// (96 dots per inch when it carries none).
QSizeF naturalSize(const QImage& picture) {
    const auto dpi = [](int dotsPerMeter) { return dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0; };
    return {picture.width() * 1440.0 / dpi(picture.dotsPerMeterX()),
            picture.height() * 1440.0 / dpi(picture.dotsPerMeterY())};
}

}  // namespace

Printer::Printer(std::shared_ptr<PrintDevice> device) : device_(std::move(device)) {
    if (!device_)
        throw AppError(kPrinterError,
                       standardErrorDescription(kPrinterError) + QStringLiteral(": nessun dispositivo di stampa"));
}

Printer::~Printer() {
    try {
        killDoc();
    } catch (...) {
        // A device failing while a job is dropped must not escape a destructor.
    }
}

void Printer::setDevice(std::shared_ptr<PrintDevice> device) {
    if (!device || job_)
        throw AppError(kPrinterError,
                       standardErrorDescription(kPrinterError) + QStringLiteral(": cambio di dispositivo rifiutato"));
    device_ = std::move(device);
}

QString Printer::deviceName() const { return device_->name(); }

void Printer::setCurrentY(double y) {
    y_ = y;
    advanced_ = false;
}

void Printer::setFont(const PrintFont& font) {
    setFontSize(font.size);
    font_ = font;
}

void Printer::setFontSize(double points) {
    if (!(points > 0)) raiseError(kInvalidPropertyValue);
    font_.size = points;
}

void Printer::setDrawWidth(int pixels) {
    if (pixels < 1) raiseError(kInvalidPropertyValue);
    drawWidth_ = pixels;
}

void Printer::setOrientation(Orientation orientation) {
    if (orientation != Orientation::Portrait && orientation != Orientation::Landscape)
        raiseError(kInvalidPropertyValue);
    orientation_ = orientation;
    if (job_ && job_->pages.back().items.empty()) job_->pages.back().orientation = orientation;
}

int Printer::page() const { return job_ ? static_cast<int>(job_->pages.size()) : 1; }

double Printer::scaleWidth() const { return device_->geometry(orientation_).printable.width(); }

double Printer::scaleHeight() const { return device_->geometry(orientation_).printable.height(); }

double Printer::textWidth(const QString& text) const {
    double widest = 0;
    for (const QString& line : linesOf(text)) widest = std::max(widest, textWidthTwips(line, font_));
    return widest;
}

double Printer::textHeight(const QString& text) const { return lineHeightTwips(font_) * linesOf(text).size(); }

void Printer::print(const QString& text) {
    const QStringList lines = linesOf(text);
    for (const QString& line : lines) printLine(line, true);
}

void Printer::printInLine(const QString& text) {
    const QStringList lines = linesOf(text);
    for (qsizetype i = 0; i < lines.size(); ++i) printLine(lines[i], i + 1 < lines.size());
}

void Printer::printLine(const QString& text, bool endLine) {
    drawingPage();
    const double lineHeight = lineHeightTwips(font_);
    if (advanced_ && y_ + lineHeight > scaleHeight()) {
        const double x = x_;
        startPage();
        x_ = x;
    }
    if (!text.isEmpty()) addItem(TextItem{text, QPointF(x_, y_), font_});
    if (endLine) {
        x_ = 0;
        y_ += lineHeight;
        advanced_ = true;
    } else {
        x_ += textWidthTwips(text, font_);
    }
}

void Printer::toNextPrintZone() {
    const double zone = 14 * averageCharWidthTwips(font_);
    x_ = (std::floor(x_ / zone) + 1) * zone;
}

QString Printer::numberText(qint64 number) {
    return (number < 0 ? QString() : QStringLiteral(" ")) + QString::number(number) + QStringLiteral(" ");
}

void Printer::line(double x1, double y1, double x2, double y2, const QColor& color, LineForm form) {
    drawingPage();
    addItem(ShapeItem{form, QPointF(x1, y1), QPointF(x2, y2), color, drawWidth_});
    x_ = x2;
    setCurrentY(y2);
}

void Printer::paintPicture(const QImage& picture, double x, double y, double width, double height) {
    drawingPage();
    const QSizeF natural = naturalSize(picture);
    addItem(PictureItem{picture,
                        QRectF(x, y, width < 0 ? natural.width() : width, height < 0 ? natural.height() : height)});
}

void Printer::newPage() {
    drawingPage();  // without a job, its first page stays blank
    startPage();
}

void Printer::endDoc() {
    if (!job_) return;
    const PrintJob job = std::move(*job_);
    closeJob();
    device_->printJob(job);
}

void Printer::killDoc() {
    if (!job_) return;
    const PrintJob job = std::move(*job_);
    closeJob();
    device_->discardJob(job);
}

PrintPage& Printer::drawingPage() {
    if (!job_) {
        // The position set before the first drawing call holds for it.
        job_.emplace();
        job_->pages.push_back(PrintPage{orientation_, {}});
    }
    return job_->pages.back();
}

void Printer::startPage() {
    job_->pages.push_back(PrintPage{orientation_, {}});
    x_ = 0;
    y_ = 0;
    advanced_ = false;
}

void Printer::addItem(PageItem item) { job_->pages.back().items.push_back(std::move(item)); }

void Printer::closeJob() {
    job_.reset();
    x_ = 0;
    y_ = 0;
    advanced_ = false;
}

}  // namespace kl
