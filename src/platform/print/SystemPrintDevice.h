#pragma once

#include "platform/print/PrintDevice.h"

#include <QPrinter>

namespace kl {

// A printer of the system's print service: every ended job is sent as one
// print job. The QPrinter is reachable so that the printer and page set-up
// dialogs can configure it. Without any printer of the service (none
// installed) a job raises the printer error (482) and nothing is opened.
class SystemPrintDevice : public PrintDevice {
public:
    // An empty name chooses the system's default printer.
    explicit SystemPrintDevice(const QString& printerName = QString());

    QString name() const override;
    PageGeometry geometry(Orientation orientation) const override;
    void printJob(const PrintJob& job) override;
    bool available() const override;

    QPrinter& qprinter() { return printer_; }

private:
    QPrinter printer_;
};

}  // namespace kl
