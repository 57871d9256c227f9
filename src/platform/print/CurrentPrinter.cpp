#include "platform/print/CurrentPrinter.h"

#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/print/PrintRun.h"
#include "platform/print/SystemPrintDevice.h"

namespace kl {

namespace {

std::unique_ptr<Printer>& current() {
    // Never destroyed: at exit the print system may already be gone, and an
    // open job is not to be sent anyway.
    static auto* instance = new std::unique_ptr<Printer>();
    return *instance;
}

// Ending the program discards the open job and writes the file of the jobs
// ended: a job can only be open once a printer exists, so the hooks are
// added with the first one, in that order.
void discardOnProgramEnd() {
    static const int discard = addBeforeEndHook(&discardOpenPrintJob);
    static const int toFile = addBeforeEndHook([] {
        try {
            if (PrintRun::open())
                dropPrintRunToFile();
            else
                endPrintRunToFile();
        } catch (const AppError&) {
            // The program is ending: nobody is left to read why the file
            // could not be written.
        }
    });
    (void)discard;
    (void)toFile;
}

}  // namespace

Printer& printer() {
    auto& p = current();
    if (!p) {
        discardOnProgramEnd();
        p = std::make_unique<Printer>(std::make_shared<SystemPrintDevice>());
    }
    return *p;
}

std::unique_ptr<Printer> setPrinter(std::unique_ptr<Printer> replacement) {
    discardOnProgramEnd();
    std::unique_ptr<Printer> previous = std::move(current());
    current() = std::move(replacement);
    return previous;
}

std::shared_ptr<PrintDevice> systemPrintDevice(const QString& printerName) {
    return std::make_shared<SystemPrintDevice>(printerName);
}

void discardOpenPrintJob() {
    if (auto& p = current()) p->killDoc();
}

bool endPrintRunToFile() {
    auto& p = current();
    return p && p->device().endRun();
}

void dropPrintRunToFile() {
    if (auto& p = current()) p->device().dropRun();
}

bool writePrintRunSoFar() {
    auto& p = current();
    return p && p->device().writeSoFar();
}

ScopedPrinter::ScopedPrinter(std::shared_ptr<PrintDevice> device)
    : previous_(setPrinter(std::make_unique<Printer>(std::move(device)))) {}

ScopedPrinter::~ScopedPrinter() { setPrinter(std::move(previous_)); }

}  // namespace kl
