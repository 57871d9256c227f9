#pragma once

#include "platform/print/PrintDevice.h"
#include "platform/print/PrintJob.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace kl {

// The printer object that the print windows draw on directly. Positions are
// twips from the corner of the printable area (negative values reach into the
// unprintable margin). A job opens at the first drawing call (print, line,
// picture, new page) and ends with endDoc() (handed to the device) or
// killDoc() (thrown away). Font, orientation and pen width are kept from one
// job to the next; the position goes back to (0, 0) on a new page and when a
// job ends or is discarded.
class Printer {
public:
    explicit Printer(std::shared_ptr<PrintDevice> device);
    ~Printer();  // an open job is discarded, never sent
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    PrintDevice& device() const { return *device_; }
    // Redirects later jobs to another device; refused (482) while a job is open.
    void setDevice(std::shared_ptr<PrintDevice> device);
    QString deviceName() const;

    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double x) { x_ = x; }
    void setCurrentY(double y);

    const PrintFont& font() const { return font_; }
    void setFont(const PrintFont& font);
    QString fontName() const { return font_.name; }
    double fontSize() const { return font_.size; }
    bool fontBold() const { return font_.bold; }
    bool fontItalic() const { return font_.italic; }
    bool fontUnderline() const { return font_.underline; }
    void setFontName(const QString& name) { font_.name = name; }
    void setFontSize(double points);  // 380 when not positive
    void setFontBold(bool on) { font_.bold = on; }
    void setFontItalic(bool on) { font_.italic = on; }
    void setFontUnderline(bool on) { font_.underline = on; }

    // Pen width of lines and boxes in device pixels (at least 1).
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels);  // 380 when below 1

    // Applies to the page being drawn when nothing is on it yet, otherwise
    // from the next page on; kept between jobs.
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation);

    // Number of the page being drawn in the current job (1 outside a job).
    int page() const;
    bool jobOpen() const { return job_.has_value(); }

    // Printable width and height of the page in the current orientation.
    double scaleWidth() const;
    double scaleHeight() const;

    // Width of the longest line and height of all lines of a text in the
    // current font (an empty text is one line high).
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QString()) const;

    // Prints at the current position and moves to the start of the next line
    // (x back to 0, y down one line of the current font). Lines that the
    // printer's own advance takes past the bottom of the printable area go on
    // at the top of a new page; a position set by the caller is printed at as
    // it is.
    void print(const QString& text = QString());
    // Prints at the current position and stays on the line: x moves to the
    // end of the text, y is unchanged.
    void printInLine(const QString& text);
    // Moves x to the start of the next print zone (zones are 14 average
    // character widths of the current font, counted from the left edge).
    void toNextPrintZone();

    // A number as printing it shows it: a blank in place of the sign of a
    // positive number, the digits, one trailing blank (" 5 ", "-5 ").
    static QString numberText(qint64 number);

    // The line operation from (x1, y1) to (x2, y2); afterwards the current
    // position is (x2, y2).
    void line(double x1, double y1, double x2, double y2, const QColor& color = Qt::black,
              LineForm form = LineForm::Line);

    // Draws a picture with its top-left corner at (x, y); without a width and
    // height (in twips) at its natural size.
    void paintPicture(const QImage& picture, double x, double y, double width = -1, double height = -1);

    void newPage();
    void endDoc();   // the job goes to the device; nothing happens without one
    void killDoc();  // the job is thrown away; nothing happens without one

private:
    PrintPage& drawingPage();  // opens the job when needed
    void startPage();
    void addItem(PageItem item);
    void printLine(const QString& text, bool endLine);
    void closeJob();

    std::shared_ptr<PrintDevice> device_;
    std::optional<PrintJob> job_;
    PrintFont font_;
    Orientation orientation_ = Orientation::Portrait;
    int drawWidth_ = 1;
    double x_ = 0;
    double y_ = 0;
    bool advanced_ = false;  // y_ comes from the printer's own line advance
};

}  // namespace kl
