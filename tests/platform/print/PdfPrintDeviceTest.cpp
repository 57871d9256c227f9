#include "PrinterTestSupport.h"

#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/PrintFileErrors.h"
#include "platform/print/PrintRun.h"
#include "platform/print/SystemPrintDevice.h"
#include "platform/print/TemplateSource.h"
#include "support/FileSizeLimit.h"
#include "support/RefusingFileSystem.h"

#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

using kl::Orientation;

namespace {

void drawPage(kl::Printer& p, const QString& text) {
    p.setCurrentX(1000);
    p.setCurrentY(1000);
    p.print(text);
    p.line(0, 2000, 10000, 2005, Qt::black, kl::LineForm::FilledBox);
}

}  // namespace

TEST(PdfPrintDevice, OneRunOfSeveralJobsMakesOnePdfWithoutTheDiscardedOnes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("run.pdf");
    auto pdf = std::make_shared<kl::PdfPrintDevice>(path);
    {
        kl::Printer printer(pdf);
        drawPage(printer, "job 1 page 1");
        printer.newPage();
        drawPage(printer, "job 1 page 2");
        printer.endDoc();

        drawPage(printer, "scartata");
        printer.newPage();
        printer.killDoc();

        printer.setOrientation(Orientation::Landscape);
        drawPage(printer, "job 2 page 1");
        printer.endDoc();
    }
    pdf->finish();
    EXPECT_EQ(pdf->pageCount(), 3);
    EXPECT_EQ(pdfPageCount(path), 3);
    // The last page is A4 landscape (842 x 595 points).
    const QByteArray bytes = readFile(path);
    EXPECT_EQ(bytes.count("/MediaBox [0 0 595.000000 842.000000]"), 2);
    EXPECT_EQ(bytes.count("/MediaBox [0 0 842.000000 595.000000]"), 1);
}

TEST(PdfPrintDevice, PrintableAreaIsTheSheetLessTheImitatedPrinterMargin) {
    kl::PdfPrintDevice pdf("unused.pdf", 360);
    const auto g = pdf.geometry(Orientation::Portrait);
    EXPECT_NEAR(g.paper.width(), 11906, 1);
    EXPECT_NEAR(g.printable.left(), 360, 0.5);
    EXPECT_NEAR(g.printable.width(), 11906 - 720, 1);
    const auto l = pdf.geometry(Orientation::Landscape);
    EXPECT_NEAR(l.printable.width(), 16838 - 720, 1);
}

TEST(SystemPrintDevice, EveryEndedJobIsOnePrinterJob) {
    QTemporaryDir dir;
    const QString path = dir.filePath("printer.pdf");
    auto device = std::make_shared<kl::SystemPrintDevice>();
    device->qprinter().setOutputFileName(path);  // the print service's output, caught
    kl::Printer printer(device);
    drawPage(printer, "uno");
    printer.newPage();
    drawPage(printer, "due");
    printer.endDoc();
    EXPECT_EQ(pdfPageCount(path), 2);
}

TEST(SystemPrintDevice, WithoutAnyPrinterAJobIsAPrinterErrorAndNothingIsBegun) {
    auto device = std::make_shared<kl::SystemPrintDevice>();
    device->qprinter().setPrinterName(QString());  // as on a machine without printers
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    int error = 0;
    {
        kl::Printer printer(device);
        drawPage(printer, "uno");
        try {
            printer.endDoc();
        } catch (const kl::AppError& e) {
            error = e.number();
        }
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(error, 482);
    EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join('\n'));
}

// The jobs of a print run are written as one file when the run ends, an
// inner run ending nothing; the next run writes the file anew.
TEST(PdfPrintDevice, ARunsJobsAreWrittenAsOneFileWhenTheRunEnds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("stampa.pdf");
    kl::ScopedPrinter scoped(std::make_shared<kl::PdfPrintDevice>(path));
    for (const int lavori : {2, 1}) {
        kl::PrintRun run;
        for (int lavoro = 0; lavoro < lavori; ++lavoro) {
            kl::PrintRun interna;
            drawPage(kl::printer(), "pagina");
            kl::printer().endDoc();
            EXPECT_FALSE(interna.end());
        }
        EXPECT_TRUE(run.end());
        EXPECT_EQ(pdfPageCount(path), lavori);
        EXPECT_FALSE(run.end());
    }
}

// The program's printer is never destroyed: the jobs ended on a PDF file are
// written when the program ends, and a job still open is left out.
TEST(PdfPrintDevice, EndingTheProgramWritesTheJobsPrintedToTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("fine.pdf");
    kl::ScopedPrinter scoped(std::make_shared<kl::PdfPrintDevice>(path));
    drawPage(kl::printer(), "stampata");
    kl::printer().endDoc();
    drawPage(kl::printer(), "a metà");
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_THROW(kl::EndProgram(), kl::ProgramEnded);
    EXPECT_EQ(pdfPageCount(path), 1);
}

// A run goes into its file whole when it ends, and only then: a box that
// closes one of its parts writes nothing, so that the file there before
// stays as it was until the whole run is on the disk.
TEST(PdfPrintDevice, ARunGoesIntoItsFileWholeOnlyWhenItEnds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("in-corso.pdf");
    const QByteArray prima("la stampa di prima");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(prima);
    }
    kl::ScopedPrinter scoped(std::make_shared<kl::PdfPrintDevice>(path));
    kl::PrintRun run;
    drawPage(kl::printer(), "originale");
    kl::printer().endDoc();
    EXPECT_FALSE(kl::writePrintRunSoFar());
    EXPECT_EQ(readFile(path), prima);
    kl::printer().setOrientation(Orientation::Landscape);
    drawPage(kl::printer(), "copia");
    kl::printer().newPage();
    drawPage(kl::printer(), "copia 2");
    kl::printer().endDoc();
    EXPECT_FALSE(kl::writePrintRunSoFar());
    EXPECT_EQ(readFile(path), prima);
    EXPECT_TRUE(run.end());
    EXPECT_EQ(pdfPageCount(path), 3);
    EXPECT_TRUE(readFile(path).trimmed().endsWith("%%EOF"));
    EXPECT_EQ(readPdf(readFile(path)).pageSizes, QStringList({"595x842", "842x595", "842x595"}));
}

// A run of several parts, each closed by a box, paints each page once: the
// file written at its end holds every page in order, whole, each page with
// its embedded fonts, each font subset of the file under a name of its own.
TEST(PdfPrintDevice, ARunOfSeveralPartsPaintsEachPageOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath("definitiva.pdf");
    auto pdf = std::make_shared<kl::PdfPrintDevice>(path);
    kl::ScopedPrinter scoped(pdf);
    QStringList formati;  // of the pages printed, in order
    {
        kl::PrintRun run;
        const struct Parte {
            int pagine;
            Orientation orientamento;
        } parti[] = {{3, Orientation::Portrait},
                     {1, Orientation::Landscape},
                     {2, Orientation::Portrait},
                     {1, Orientation::Portrait}};
        for (const Parte& parte : parti) {
            kl::printer().setOrientation(parte.orientamento);
            for (int i = 0; i < parte.pagine; ++i) {
                if (i > 0) kl::printer().newPage();
                drawPage(kl::printer(), QStringLiteral("pagina %1").arg(formati.size() + 1));
                formati << (parte.orientamento == Orientation::Portrait ? "595x842" : "842x595");
            }
            kl::printer().endDoc();
            EXPECT_FALSE(kl::writePrintRunSoFar());
            EXPECT_FALSE(QFileInfo::exists(path));
        }
        EXPECT_TRUE(run.end());
    }
    EXPECT_EQ(pdf->paintedPageCount(), formati.size());
    const PdfFile file = readPdf(readFile(path));
    EXPECT_TRUE(file.whole);
    EXPECT_EQ(file.pageSizes, formati);
    for (const QStringList& fonts : file.pageFonts) EXPECT_FALSE(fonts.isEmpty());
    QStringList nomi;
    for (const auto& [object, nome] : file.subsets) nomi << nome;
    EXPECT_FALSE(nomi.isEmpty());
    EXPECT_EQ(nomi.size(), QSet<QString>(nomi.begin(), nomi.end()).size()) << qPrintable(nomi.join(' '));
    if (qEnvironmentVariableIsSet("KL_KEEP_RUN_PDF")) QFile::copy(path, qEnvironmentVariable("KL_KEEP_RUN_PDF"));
}

// A print that stops on an error, or with the program's end, in the middle
// of its run is not the print: the jobs it ended are dropped, nothing is
// written, the file there before stays byte for byte, and the next run
// writes only its own pages.
TEST(PdfPrintDevice, ARunStoppedHalfWayWritesNothingAndKeepsThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("interrotta.pdf");
    const QByteArray prima("la stampa di prima");
    const struct {
        const char* what;
        std::function<void()> stop;
    } cases[] = {
        {"an error on its way out", [] { throw kl::AppError(3043, "Errore del disco o della rete."); }},
        {"the program's end", [] { kl::EndProgram(); }},
    };
    kl::ScopedPrinter scoped(std::make_shared<kl::PdfPrintDevice>(path));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(prima);
        }
        bool stopped = false;
        try {
            kl::PrintRun run;
            drawPage(kl::printer(), "prima parte");
            kl::printer().endDoc();
            kl::writePrintRunSoFar();
            drawPage(kl::printer(), "a metà");
            c.stop();
        } catch (...) {
            stopped = true;
        }
        EXPECT_TRUE(stopped);
        EXPECT_EQ(readFile(path), prima);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"interrotta.pdf"});
    }
    kl::discardOpenPrintJob();
    kl::PrintRun run;
    drawPage(kl::printer(), "dopo");
    kl::printer().endDoc();
    EXPECT_TRUE(run.end());
    EXPECT_EQ(pdfPageCount(path), 1);
}

// A file that cannot be written is the printer's error 482, naming the file
// and the reason in Italian: at the first job when the folder does not take
// it, at the write when a folder stands where it goes. The jobs of that
// run are dropped: the next run writes only its own.
TEST(PdfPrintDevice, AFileThatCannotBeWrittenIsThePrintersErrorNamingItAndWhy) {
    QTemporaryDir dir;
    const auto error = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const kl::AppError& e) {
            return QString::number(e.number()) + " - " + e.description();
        }
        return QStringLiteral("no error");
    };
    const QString assente = dir.filePath("manca/stampa.pdf");
    {
        kl::ScopedPrinter scoped(std::make_shared<kl::PdfPrintDevice>(assente));
        drawPage(kl::printer(), "pagina");
        EXPECT_EQ(error([] { kl::printer().endDoc(); }), "482 - Errore della stampante: impossibile scrivere " +
                                                             assente + ": la cartella " + dir.filePath("manca") +
                                                             " non esiste. Ripetere la stampa e scegliere un "
                                                             "altro file.");
        EXPECT_TRUE(kl::printer().device().fileFailed());
    }
    const QString path = dir.filePath("stampa.pdf");
    kl::ScopedPrinter scoped(std::make_shared<kl::PdfPrintDevice>(path));
    {
        kl::PrintRun run;
        drawPage(kl::printer(), "pagina");
        kl::printer().endDoc();
        ASSERT_TRUE(QDir(dir.path()).mkdir("stampa.pdf"));
        EXPECT_FALSE(kl::writePrintRunSoFar()) << "written at the run's end only";
        EXPECT_EQ(error([&] { (void)run.end(); }),
                  "482 - Errore della stampante: impossibile scrivere " + path +
                      ": al suo posto c'è una cartella. Ripetere la stampa e scegliere un altro file.");
        EXPECT_TRUE(kl::printer().device().fileFailed());
        EXPECT_FALSE(run.end());
        ASSERT_TRUE(QDir(dir.path()).rmdir("stampa.pdf"));
    }
    kl::PrintRun run;
    drawPage(kl::printer(), "dopo");
    kl::printer().endDoc();
    EXPECT_FALSE(kl::printer().device().filePrinted());
    EXPECT_TRUE(run.end());
    EXPECT_EQ(pdfPageCount(path), 1);
    // Written at last: the file holds a print, and no failure is left.
    EXPECT_FALSE(kl::printer().device().fileFailed());
    EXPECT_TRUE(kl::printer().device().filePrinted());
}

// Each file the print layer writes, over the file already there, on a disk
// without room for it: the write is told (the printer's 482 with the reason
// for the prints, 75 for a template) and the previous file stays byte for
// byte. The disk takes 1,024 bytes of a file: the 900 already there, not a
// page of PDF.
TEST(PrintLayerFiles, AFullDiskIsToldAndLeavesThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("stampa.pdf");
    const QByteArray previous(900, 'p');
    const QString disco = "482 - Errore della stampante: impossibile scrivere " + path +
                          ": lo spazio sul disco è esaurito. Ripetere la stampa e scegliere un altro file.";
    const struct {
        const char* name;
        std::function<void()> write;
        QString told;
    } cases[] = {
        {"a print run into a PDF file",
         [&] {
             kl::ScopedPrinter scoped(std::make_shared<kl::PdfPrintDevice>(path));
             kl::PrintRun run;
             drawPage(kl::printer(), "pagina");
             kl::printer().endDoc();
             run.end();
         },
         disco},
        {"a received PDF kept as the file", [&] { kl::writePrintFile(path, QByteArray(5000, 'n')); }, disco},
        {"a template",
         [&] {
             kl::TemplateSource source;
             source.bodyHtml = QString(5000, u'x');
             kl::writeTemplateSource(path, source);
         },
         "75 - " + kl::standardErrorDescription(75)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(previous), previous.size());
        }
        QString told = "no error";
        {
            kl::test::FileSizeLimit full(1024);
            try {
                c.write();
            } catch (const kl::AppError& e) {
                told = QString::number(e.number()) + " - " + e.description();
            }
        }
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(readFile(path), previous);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"stampa.pdf"});
    }
}

// A print run whose first part fits on the disk and whose whole does not,
// with a box between them: the full disk is told at the run's end, and the
// earlier print stays byte for byte, never the first part in its place.
TEST(PrintLayerFiles, ARunOnADiskWithRoomForItsFirstPartOnlyKeepsThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("StampaR1.pdf");
    const auto parte = [](int pagine) {
        for (int i = 0; i < pagine; ++i) {
            if (i > 0) kl::printer().newPage();
            drawPage(kl::printer(), QString(60, QChar(u'A' + i % 26)));
        }
        kl::printer().endDoc();
    };
    qint64 primaParte = 0;
    {
        const QString misura = dir.filePath("misura.pdf");
        kl::ScopedPrinter scoped(std::make_shared<kl::PdfPrintDevice>(misura));
        kl::PrintRun run;
        parte(1);
        run.end();
        primaParte = QFileInfo(misura).size();
        QFile::remove(misura);
    }
    ASSERT_GT(primaParte, 0);
    const QByteArray prima(900, 'p');
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(prima), prima.size());
    }
    QString told = "no error";
    {
        kl::ScopedPrinter scoped(std::make_shared<kl::PdfPrintDevice>(path));
        kl::test::FileSizeLimit full{rlim_t(primaParte + 2048)};
        try {
            kl::PrintRun run;
            parte(1);
            kl::writePrintRunSoFar();
            parte(40);
            run.end();
        } catch (const kl::AppError& e) {
            told = QString::number(e.number()) + " - " + e.description();
        }
    }
    EXPECT_EQ(told, "482 - Errore della stampante: impossibile scrivere " + path +
                        ": lo spazio sul disco è esaurito. Ripetere la stampa e scegliere un altro file.");
    EXPECT_EQ(readFile(path), prima);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"StampaR1.pdf"});
}

// A print into a file whose folder is on a file system that refuses links,
// unnamed temporary files and every change of permissions (FAT, some
// network shares), and on a disk whose writes fail for want of room: the
// first is written whole, the second told with the earlier print kept; and
// while the run's pages are painted nothing stands beside the file.
TEST(PrintLayerFiles, APrintIntoAFileOnAFileSystemThatRefusesLinksOrOnADiskThatFills) {
    QTemporaryDir dir;
    const QString path = dir.filePath("StampaR1.pdf");
    const QByteArray prima(900, 'p');
    for (const bool fills : {false, true}) {
        SCOPED_TRACE(fills ? "a disk that fills" : "a file system that refuses links");
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(prima), prima.size());
        }
        QString told = "no error";
        QStringList duringTheRun;
        {
            const kl::test::RefusingFileSystem fat;
            std::optional<kl::test::FillingDisk> full;
            if (fills) full.emplace(2048);
            kl::ScopedPrinter scoped(std::make_shared<kl::PdfPrintDevice>(path));
            try {
                kl::PrintRun run;
                for (int i = 0; i < 3; ++i) {
                    if (i > 0) kl::printer().newPage();
                    drawPage(kl::printer(), QString(60, QChar(u'A' + i)));
                }
                kl::printer().endDoc();
                duringTheRun = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
                run.end();
            } catch (const kl::AppError& e) {
                told = QString::number(e.number()) + " - " + e.description();
            }
        }
        EXPECT_EQ(duringTheRun, QStringList{"StampaR1.pdf"});
        if (fills) {
            EXPECT_EQ(told, "482 - Errore della stampante: impossibile scrivere " + path +
                                ": lo spazio sul disco è esaurito. Ripetere la stampa e scegliere un altro file.");
            EXPECT_EQ(readFile(path), prima);
        } else {
            EXPECT_EQ(told, "no error");
            EXPECT_TRUE(readFile(path).startsWith("%PDF"));
            EXPECT_TRUE(readFile(path).trimmed().endsWith("%%EOF"));
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"StampaR1.pdf"});
    }
}
