// The one rule of every print: before it, no printer or a PDF file that
// exists is asked about (the print dialog proposing the print's own file
// name); its jobs go into one file, whole before its closing message.

#include "core/PrinterSetup.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/PrintRun.h"
#include "platform/print/RecordingPrintDevice.h"
#include "support/PrintDoneMessage.h"
#include "support/ScriptedDialogs.h"
#include "support/UnwritablePdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A system printer of a machine that has none.
class NessunaStampante : public kl::RecordingPrintDevice {
public:
    bool available() const override { return false; }
};

// The page objects of a PDF file ("/Type /Pages" is the page tree); -1
// without the file.
int pagine(const QString& pdf) {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(pagina));
}

class PrinterSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        prima = g_PathApp;
        g_PathApp = dir.path() + QLatin1Char('/');
    }
    void TearDown() override { g_PathApp = prima; }
    QString file(const char* nome) const { return dir.filePath(QString::fromUtf8(nome)); }
    static void pagina(const QString& testo) {
        kl::printer().print(testo);
        kl::printer().endDoc();
    }

    QTemporaryDir dir;
    QString prima;
    ScriptedDialogs dialogs;
};

// No printer on the machine: the print dialog comes first, proposing the
// print's file in the program folder; a file chosen there is printed into;
// a dialog cancelled prints nothing and tells nothing (the user chose not
// to print); one accepted with nothing to print to is told.
TEST_F(PrinterSetupTest, WithoutAPrinterThePrintDialogProposesThePrintsFile) {
    enum class Scelta { File, Annullata, Vuota };
    for (const Scelta scelta : {Scelta::File, Scelta::Annullata, Scelta::Vuota}) {
        SCOPED_TRACE(static_cast<int>(scelta));
        kl::ScopedPrinter nessuna(std::make_shared<NessunaStampante>());
        auto& stampante = dialogs.expectPrinter();
        if (scelta == Scelta::File) stampante.answer(file("scelto.pdf"));
        if (scelta == Scelta::Vuota) {
            stampante.answer(kl::Answer::Ok);
            dialogs.expectMessage("Nessuna stampante installata: la stampa non è stata effettuata.")
                .withTitle("Stampa Maturati")
                .withIcon(kl::Icon::Exclamation);
        }
        const std::size_t prima = dialogs.shown().size();
        EXPECT_EQ(ConfermaFileDiStampa("Stampa Maturati", "Stampa Maturati"), scelta == Scelta::File);
        ASSERT_EQ(dialogs.shown().size(), prima + (scelta == Scelta::Vuota ? 2 : 1));
        const auto& richiesta = dialogs.shown().at(prima);
        EXPECT_EQ(richiesta.text, "Stampa Maturati");
        EXPECT_EQ(richiesta.defaultText, file("Stampa Maturati.pdf"));
        EXPECT_EQ(kl::printer().device().name(),
                  scelta == Scelta::File ? file("scelto.pdf") : QString("Recording printer"));
        dialogs.verify();
    }
}

// A PDF file that exists: replaced on Yes; on No the print dialog proposes
// the print's name beside it, and cancelling it prints nothing.
TEST_F(PrinterSetupTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    const QString vecchio = file("Mod. R1.pdf");
    QFile(vecchio).open(QIODevice::WriteOnly);
    kl::ScopedPrinter pdf(std::make_shared<kl::PdfPrintDevice>(vecchio));
    const QString domanda = "Il file " + QDir::toNativeSeparators(vecchio) + " esiste già. Sostituirlo ?";
    dialogs.expectMessage(domanda)
        .withTitle("Stampa")
        .withButtons(kl::Buttons::YesNo)
        .withDefault(kl::DefaultButton::Second)
        .answer(kl::Answer::Yes);
    EXPECT_TRUE(ConfermaFileDiStampa("Stampa", "Stampa Maturati"));
    dialogs.expectMessage(domanda).answer(kl::Answer::No);
    dialogs.expectPrinter();
    EXPECT_FALSE(ConfermaFileDiStampa("Stampa", "Stampa: Maturati"));
    EXPECT_EQ(dialogs.shown().back().defaultText, file("Stampa- Maturati.pdf"));
    dialogs.verify();
}

// A print of several jobs is one file, whole when the closing message
// comes up; a refused print runs nothing.
TEST_F(PrinterSetupTest, APrintsJobsAreOneFileWholeBeforeItsClosingMessage) {
    const QString pdf = file("maturati.pdf");
    kl::ScopedPrinter stampante(std::make_shared<kl::PdfPrintDevice>(pdf));
    int pagineAlMessaggio = -1;
    dialogs.expectMessage(kl::test::printedInto(pdf))
        .withTitle("Stampa Maturati")
        .withIcon(kl::Icon::Information)
        .andDo([&] { pagineAlMessaggio = pagine(pdf); });
    EXPECT_TRUE(EseguiStampa({.titolo = "Stampa Maturati", .nomeStampa = "Stampa Maturati", .avvisaFine = true}, [] {
        pagina("uno");
        pagina("due");
    }));
    EXPECT_EQ(pagineAlMessaggio, 2);

    dialogs.expectMessageContaining("esiste già").answer(kl::Answer::No);
    dialogs.expectPrinter();
    bool stampato = false;
    EXPECT_FALSE(EseguiStampa({.titolo = "Stampa Maturati"}, [&] { stampato = true; }));
    EXPECT_FALSE(stampato);
    EXPECT_EQ(pagine(pdf), 2);
    dialogs.verify();
}

// A box shown while the print goes on (a report's closing message, the
// question on a copy) writes nothing: the file there before stays until
// the run's end writes the whole print into it.
TEST_F(PrinterSetupTest, ABoxShownWhileThePrintGoesOnLeavesTheFileToTheRunsEnd) {
    const QString pdf = file("r1.pdf");
    kl::ScopedPrinter stampante(std::make_shared<kl::PdfPrintDevice>(pdf));
    QList<int> pagineAiMessaggi;
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte").andDo([&] {
        pagineAiMessaggi << pagine(pdf);
    });
    dialogs.expectMessage("Stampare una COPIA?").answer(kl::Answer::Yes).andDo([&] {
        pagineAiMessaggi << pagine(pdf);
    });
    dialogs.expectMessage(kl::test::printedInto(pdf)).withTitle("Stampa").andDo([&] {
        pagineAiMessaggi << pagine(pdf);
    });
    EXPECT_TRUE(EseguiStampa({.titolo = "Stampa", .nomeStampa = "r1", .avvisaFine = true}, [] {
        pagina("modello");
        pagina("quote parte");
        MessaggioDiStampa("Stampa effettuata.", kl::vbInformation, "Stampa Quote Parte");
        if (MessaggioDiStampa("Stampare una COPIA?", kl::vbYesNo, "Stampa") == kl::Answer::Yes) pagina("copia");
    }));
    EXPECT_EQ(pagineAiMessaggi, (QList<int>{-1, -1, 3}));
    dialogs.verify();
}

// The closing text names the PDF file only once the file is there whole
// with what was printed: inside the run, whose file is written at its end,
// and after a write that failed it is the print's own text.
TEST_F(PrinterSetupTest, TheClosingTextNamesTheFileOnlyOnceItIsWhole) {
    const QString pdf = file("r1.pdf");
    auto dispositivo = std::make_shared<kl::PdfPrintDevice>(pdf);
    kl::ScopedPrinter stampante(dispositivo);
    const QString proprio = QStringLiteral("Stampa MOD. R/1 eseguita.");
    QStringList testi;
    {
        kl::PrintRun run;
        testi << TestoStampaEffettuata(proprio);
        pagina("modello");
        testi << TestoStampaEffettuata(proprio);
        EXPECT_TRUE(run.end());
    }
    testi << TestoStampaEffettuata(proprio);
    // A page ended outside any run waits for the next run's end.
    pagina("dopo");
    testi << TestoStampaEffettuata(proprio);
    EXPECT_TRUE(dispositivo->finish());
    testi << TestoStampaEffettuata(proprio);
    EXPECT_EQ(testi, (QStringList{proprio, proprio, kl::test::printedInto(pdf), proprio, kl::test::printedInto(pdf)}));

    // The same device once its next write failed (a folder where the file
    // goes).
    QFile::remove(pdf);
    ASSERT_TRUE(QDir().mkpath(pdf));
    EXPECT_THROW(
        {
            kl::PrintRun run;
            pagina("modello");
            run.end();
        },
        kl::AppError);
    EXPECT_EQ(TestoStampaEffettuata(proprio), proprio);
}

// A print whose file cannot be written at its end has not been made, a box
// on the way or not: the printer error 482 with the file's name and the
// reason reaches the caller, and no closing message says it was done.
TEST_F(PrinterSetupTest, APrintWhoseFileCannotBeWrittenIsThePrintersErrorAndNotDone) {
    const QString pdf = file("maturati.pdf");
    for (const bool aUnMessaggio : {false, true}) {
        SCOPED_TRACE(aUnMessaggio);
        kl::ScopedPrinter stampante(std::make_shared<kl::PdfPrintDevice>(pdf));
        if (aUnMessaggio) dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
        QString errore;
        try {
            EseguiStampa({.titolo = "Stampa Maturati", .nomeStampa = "maturati", .avvisaFine = true}, [&] {
                pagina("uno");
                // Something takes the file's place while the print runs.
                QDir(dir.path()).mkdir("maturati.pdf");
                if (aUnMessaggio) MessaggioDiStampa("Stampa effettuata.", kl::vbInformation, "Stampa Quote Parte");
            });
        } catch (const kl::AppError& e) {
            errore = e.numberAndDescription();
        }
        EXPECT_EQ(errore, "482 - Errore della stampante: impossibile scrivere " + QDir::toNativeSeparators(pdf) +
                              ": al suo posto c'è una cartella. Ripetere la stampa e scegliere un altro file.");
        dialogs.verify();
        EXPECT_EQ(dialogs.shown().size(), aUnMessaggio ? 1u : 0u) << "no closing box";
        QDir(dir.path()).rmdir("maturati.pdf");
    }
}

// A file that could not be written is not printed into again: the next
// print, of another name, asks for its file, proposing its own name beside
// the failed one; a file chosen there is printed into, a dialog cancelled
// prints nothing and the next print asks again.
TEST_F(PrinterSetupTest, AFileThatFailedIsForgottenAndTheNextPrintAsksForItsFile) {
    const QString fallito = file("verbale.pdf");
    kl::ScopedPrinter stampante(std::make_shared<kl::test::UnwritablePdf>(fallito));
    EXPECT_THROW(EseguiStampa({.titolo = "Stampa", .nomeStampa = "verbale"}, [] { pagina("verbale"); }), kl::AppError);
    const QString scelto = file("scelto.pdf");
    for (const bool sceglie : {false, true}) {
        SCOPED_TRACE(sceglie);
        auto& richiesta = dialogs.expectPrinter();
        if (sceglie) {
            richiesta.answer(scelto);
            dialogs.expectMessage(kl::test::printedInto(scelto)).withTitle("Stampa Maturati");
        }
        bool stampato = false;
        EXPECT_EQ(EseguiStampa({.titolo = "Stampa Maturati", .nomeStampa = "Stampa Maturati", .avvisaFine = true},
                               [&] {
                                   stampato = true;
                                   pagina("maturati");
                               }),
                  sceglie);
        EXPECT_EQ(stampato, sceglie);
        dialogs.verify();
        ASSERT_FALSE(dialogs.shown().empty());
        const auto& proposta = dialogs.shown().at(dialogs.shown().size() - (sceglie ? 2 : 1));
        EXPECT_EQ(proposta.defaultText, file("Stampa Maturati.pdf"));
    }
    EXPECT_EQ(kl::printer().device().name(), scelto);
    EXPECT_EQ(pagine(scelto), 1);
}

// Each print goes into the file of its own name, beside the file the
// earlier print wrote, which it leaves alone; the same print again asks
// before replacing its own file, and a print with no name of its own stays
// in the file of the one before.
TEST_F(PrinterSetupTest, EachPrintAfterTheFirstGoesIntoAFileOfItsOwnName) {
    const QString r1 = file("Mod. R1 SEZIONI-COMPILATE.pdf");
    kl::ScopedPrinter stampante(std::make_shared<kl::PdfPrintDevice>(r1));
    const auto stampa = [](const char* nome, int quante) {
        return EseguiStampa({.titolo = "Stampa", .nomeStampa = nome}, [quante] {
            for (int i = 0; i < quante; ++i) pagina("pagina");
        });
    };
    EXPECT_TRUE(stampa("Mod. R1 SEZIONI-COMPILATE", 2));
    EXPECT_TRUE(stampa("Mod. R1 ORIGINALE", 3));
    EXPECT_TRUE(dialogs.shown().empty()) << "nothing asked";
    EXPECT_EQ(pagine(r1), 2);
    const QString originale = file("Mod. R1 ORIGINALE.pdf");
    EXPECT_EQ(pagine(originale), 3);

    const QString domanda = "Il file " + QDir::toNativeSeparators(originale) + " esiste già. Sostituirlo ?";
    dialogs.expectMessage(domanda).withDefault(kl::DefaultButton::Second).answer(kl::Answer::Yes);
    EXPECT_TRUE(stampa("Mod. R1 ORIGINALE", 1));
    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    EXPECT_TRUE(stampa("", 4));
    dialogs.verify();
    EXPECT_EQ(pagine(originale), 4);
    EXPECT_EQ(pagine(r1), 2);
}

// A print that goes into a file of the program's choice (its own name,
// beside the earlier print's file) names that file in its closing message,
// as every print into a file does; a print to a system printer says
// "Stampa effettuata." alone.
TEST_F(PrinterSetupTest, TheClosingMessageOfAPrintIntoAFileNamesTheFile) {
    const QString r1 = file("Mod. R1 SEZIONI-COMPILATE.pdf");
    const auto stampa = [](const char* nome) {
        return EseguiStampa({.titolo = "Stampa", .nomeStampa = nome, .avvisaFine = true}, [] { pagina("pagina"); });
    };
    {
        kl::ScopedPrinter stampante(std::make_shared<kl::PdfPrintDevice>(r1));
        dialogs.expectMessage(kl::test::printedInto(r1));
        EXPECT_TRUE(stampa("Mod. R1 SEZIONI-COMPILATE"));
        dialogs.expectMessage(kl::test::printedInto(file("Mod. R1 ORIGINALE.pdf")));
        EXPECT_TRUE(stampa("Mod. R1 ORIGINALE"));
        dialogs.verify();
    }
    EXPECT_EQ(TestoStampaEffettuata(), "Stampa effettuata.") << "a system printer";
}

// A file that exists, chosen in the print dialog, has been asked about
// there (the dialog asks whether to replace it): the print goes into it
// without a second question. The same print again asks, as any print into
// an existing file does.
TEST_F(PrinterSetupTest, AnExistingFileChosenInThePrintDialogIsAskedAboutOnce) {
    const QString scelto = file("scelto.pdf");
    QFile(scelto).open(QIODevice::WriteOnly);
    kl::ScopedPrinter nessuna(std::make_shared<NessunaStampante>());
    dialogs.expectPrinter().answer(scelto);
    EXPECT_TRUE(ConfermaFileDiStampa("Stampa", "Stampa Maturati"));
    dialogs.verify();
    EXPECT_EQ(kl::printer().device().name(), scelto);

    dialogs.expectMessage("Il file " + QDir::toNativeSeparators(scelto) + " esiste già. Sostituirlo ?")
        .answer(kl::Answer::Yes);
    EXPECT_TRUE(ConfermaFileDiStampa("Stampa", "Stampa Maturati"));
    dialogs.verify();
}

}  // namespace
