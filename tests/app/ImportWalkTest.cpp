// The import of an external declaration file as a user runs it in the
// program on the sample folder: the main menu's command, the file chosen in
// the file dialog, the import with its messages, the declarations written.

#include "ProgramCopy.h"

#include "platform/base/VbConvert.h"
#include "platform/base/Windows1252.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using kl::test::ProgramCopy;

QStringList declared(const ProgramCopy& copy) {
    const auto db = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
    QStringList rows;
    for (auto rs = db->openRecordset(QStringLiteral("SELECT IdAttivita, Euro, Allievi_Maschi FROM Spese_Sostenute "
                                                    "WHERE AnnoSolare = 2009 AND Quadrimestre = 3 ORDER BY "
                                                    "IdAttivita"));
         !rs->eof(); rs->moveNext())
        rows << QStringLiteral("%1 %2 %3").arg(kl::CStr(rs->field(0)), kl::CStr(rs->field(1)), kl::CStr(rs->field(2)));
    return rows;
}

TEST(ImportWalk, TheMenuOpensTheImportWhichImportsAFileOfTheSampleDossier) {
    ProgramCopy copy;
    // The sample course's third period of 2009, with its approved items.
    const QStringList lines{
        "#Z#,#INIZIO IMPORTA DATI ESTERNI DICHIARAZIONE DI SPESA#",
        "#A#,#A#,#417#,##,#*E#",
        "#B#,#1#,#2009#,#0#,#2009#,#2009#,#3#,#12#,#1500.00#,#001272#,#10121#,#Via Po 1#,#011#,#555123#",
        "#C#,#1#,#2009#,#0#,#2009#,#2009#,#3#,#2#,#1#,#0#,#40#",
        "#C#,#1#,#2009#,#0#,#2009#,#2009#,#3#,#2#,#2#,#0#,#20#",
        "#C#,#1#,#2009#,#0#,#2009#,#2009#,#3#,#4#,#1#,#10#,#60#",
        "#C#,#1#,#2009#,#0#,#2009#,#2009#,#3#,#5#,#1#,#0#,#0#",
        "#C#,#1#,#2009#,#0#,#2009#,#2009#,#3#,#17#,#1#,#0#,#0#",
        "#Z#,#FINE IMPORTA DATI ESTERNI DICHIARAZIONE DI SPESA#",
    };
    ASSERT_TRUE(QDir(copy.folder()).mkpath("dati"));
    const QString file = QDir(copy.folder()).filePath("dati/import.ds");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kl::windows1252::encode(lines.join("\r\n") + "\r\n"));
    }
    qputenv("KL_IMPORT_FILE", file.toUtf8());
    const auto run = copy.start(QStringLiteral("importa"));
    ASSERT_TRUE(run->waitForFinished(120000));
    qunsetenv("KL_IMPORT_FILE");
    const QString out = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(run->exitCode(), 0) << out.toStdString();
    const QStringList said{"menu up: opening the import",
                           "file dialog: choosing the file",
                           "import window: " + file + ": importing",
                           "box \"AVVERTENZA\": IMPORTANTE:",
                           "box \"AVVERTENZA\": IMPORTANTE:",
                           "box \"Importazione\": Effettuata una copia di sicurezza della base dati.",
                           "box \"Importazione avvenuta\": Operazione completata con successo.",
                           "menu up again: clicking Esci"};
    qsizetype from = 0;
    for (const QString& line : said) {
        const qsizetype at = out.indexOf(line, from);
        ASSERT_GE(at, 0) << "never said, in this order: " << line.toStdString() << "\n" << out.toStdString();
        from = at + line.size();
    }
    // The course's paid quote shares, its merged course's included.
    EXPECT_EQ(declared(copy), QStringList({"1001 34300 12"}));
    EXPECT_FALSE(QFile::exists(QDir(copy.folder()).filePath("KL5500.mdb_IMPORT")));
}

}  // namespace
