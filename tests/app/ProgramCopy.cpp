#include "ProgramCopy.h"

#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

namespace kl::test {

namespace {

// A sample folder, laid out at its first use; every copy is made from it.
QString layOut(const QStringList& options) {
    static QTemporaryDir parent(QStringLiteral(KL_WORK_DIR "/sample-XXXXXX"));
    const QString path = parent.filePath(options.isEmpty() ? QStringLiteral("sample") : options.join(QString()));
    QProcess tool;
    tool.start(QStringLiteral(KL_MAKE_SAMPLE_FOLDER), QStringList{path} + options);
    const bool laidOut =
        tool.waitForFinished(120000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!laidOut) ADD_FAILURE() << "the sample folder was not laid out: " << tool.readAll().toStdString();
    return path;
}

// A run of the program that, when the test lets it go, puts what the
// program wrote on its standard error (Qt's warnings, a sanitizer's report)
// and the test has not read into the test's own, so that the test's log
// keeps it.
class RunKeepingItsErrors : public QProcess {
public:
    ~RunKeepingItsErrors() override {
        if (state() != NotRunning) {
            kill();
            waitForFinished(30000);
        }
        QStringList lines;
        for (const QString& line : QString::fromUtf8(readAllStandardError()).split(u'\n', Qt::SkipEmptyParts))
            if (!offscreenNotice(line)) lines << line;
        if (lines.isEmpty()) return;
        std::fprintf(stderr, "--- the program's standard error (%s):\n%s\n---\n",
                     qPrintable(QFileInfo(workingDirectory()).fileName()), qPrintable(lines.join(u'\n')));
        std::fflush(stderr);
    }
};

QString sampleFolder(ProgramCopy::Sample sample) {
    if (sample == ProgramCopy::Sample::ClientCompanies) {
        static const QString folder = layOut({QStringLiteral("--client-companies")});
        return folder;
    }
    if (sample == ProgramCopy::Sample::OlderRules) {
        static const QString folder = layOut({QStringLiteral("--older-rules")});
        return folder;
    }
    if (sample == ProgramCopy::Sample::OlderPLayout) {
        static const QString folder = layOut({QStringLiteral("--older-p-layout")});
        return folder;
    }
    if (sample == ProgramCopy::Sample::PLayout) {
        static const QString folder = layOut({QStringLiteral("--p-layout")});
        return folder;
    }
    if (sample == ProgramCopy::Sample::CompletePLayout) {
        static const QString folder = layOut({QStringLiteral("--complete-final-report"), QStringLiteral("--p-layout")});
        return folder;
    }
    if (sample == ProgramCopy::Sample::CompleteFinalReport) {
        static const QString folder = layOut({QStringLiteral("--complete-final-report")});
        return folder;
    }
    if (sample == ProgramCopy::Sample::AuditorPhase) {
        static const QString folder = layOut({QStringLiteral("--auditor-phase")});
        return folder;
    }
    if (sample == ProgramCopy::Sample::AuditorPhaseCheckLists) {
        static const QString folder = layOut({QStringLiteral("--auditor-phase"), QStringLiteral("--check-lists")});
        return folder;
    }
    if (sample == ProgramCopy::Sample::AuditorRequest) {
        static const QString folder = layOut({QStringLiteral("--auditor-request")});
        return folder;
    }
    if (sample == ProgramCopy::Sample::ClientCompaniesAuditorPhase) {
        static const QString folder = layOut({QStringLiteral("--client-companies"), QStringLiteral("--auditor-phase")});
        return folder;
    }
    if (sample == ProgramCopy::Sample::HiredTraineesAuditorPhase) {
        static const QString folder = layOut({QStringLiteral("--hired-trainees"), QStringLiteral("--auditor-phase")});
        return folder;
    }
    static const QString folder = layOut({});
    return folder;
}

// A hard link where the file system allows it: the program is large.
void placeProgram(const QString& to) {
    const QByteArray from = QFile::encodeName(QStringLiteral(KL_SCRIPTED_PROGRAM));
    if (::link(from.constData(), QFile::encodeName(to).constData()) == 0) return;
    if (!QFile::copy(QString::fromLocal8Bit(from), to))
        ADD_FAILURE() << "cannot place the program in " << qPrintable(to);
}

// The resources as the program folder holds them: the source's folders,
// with the report definitions made by the build (some of them are made
// from one source for several reports).
void placeResources(const QString& to) {
    const QDir source(QStringLiteral(KL_RESOURCES_DIR));
    QDir().mkpath(to);
    for (const QString& name : source.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString from = name == QLatin1String("reports") ? QStringLiteral(KL_REPORTS_DIR) : source.filePath(name);
        if (!QFile::link(from, QDir(to).filePath(name))) ADD_FAILURE() << "cannot place " << qPrintable(from);
    }
}

}  // namespace

ProgramCopy::ProgramCopy(Sample from) : dir_(QStringLiteral(KL_WORK_DIR "/program-XXXXXX")) {
    const QDir sample(sampleFolder(from));
    for (const QString& name : sample.entryList(QDir::Files))
        if (!name.endsWith(QLatin1String(".lock"))) QFile::copy(sample.filePath(name), dir_.filePath(name));
    IniFile(dir_.filePath(QStringLiteral("KL5500.ini")))
        .write(QStringLiteral("DATABASE ESTERNI"), QStringLiteral("MDB_VX7310"), dir_.filePath("TenutaDoc.mdb"));
    placeResources(dir_.filePath(QStringLiteral("resources")));
    // The print templates the installation puts beside the program.
    for (const char* modello : {"ModelloR1-CheckList.dat", "ModelloR1-Consuntivo.dat"})
        if (!QFile::copy(QStringLiteral(KL_RESOURCES_DIR "/templates/") + QLatin1String(modello),
                         dir_.filePath(QLatin1String(modello))))
            ADD_FAILURE() << "cannot place " << modello;
    placeProgram(dir_.filePath(QStringLiteral("KL5500")));
}

std::unique_ptr<QProcess> ProgramCopy::start(const QString& script, const QStringList& arguments) const {
    const QDir home(dir_.filePath(QStringLiteral("home")));
    home.mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (screen_.isValid()) {
        // The offscreen platform's screens come from a configuration file.
        const QString config = dir_.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(QStringLiteral(R"({"screens": [{"name": "walk", "x": 0, "y": 0, "width": %1, "height": %2, )"
                                      R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                           .arg(screen_.width())
                           .arg(screen_.height())
                           .toUtf8()) < 0)
            ADD_FAILURE() << "cannot write " << qPrintable(config);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    }
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("KL_SCRIPTED_USER"), script);
    std::unique_ptr<QProcess> run = std::make_unique<RunKeepingItsErrors>();
    run->setProcessEnvironment(env);
    run->setWorkingDirectory(dir_.path());
    run->start(dir_.filePath(QStringLiteral("KL5500")), arguments);
    return run;
}

bool offscreenNotice(const QString& line) {
    static const QRegularExpression notice(QStringLiteral("^This plugin does not support \\w+\\(\\)$"));
    return notice.match(line).hasMatch();
}

void closingDeclarationsSent(const ProgramCopy& copy, int codDiret) {
    const auto local = ProgramFolderBuilder(copy.folder()).openLocal();
    local->execute(QStringLiteral("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Euro) "
                                  "VALUES (1004, '2009', 99, 0, 0)"),
                   kl::FailOnError);
    for (const char* table : {"Stampati (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, "
                              "NumPratica, DataStampa) VALUES ('A', 417, '2009', 'C', %1, '2009', '2009/1234', "
                              "'01/12/2009')",
                              "Trasmessi (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, "
                              "NumPratica, NumTrasm) VALUES ('A', 417, '2009', 'C', %1, '2009', '2009/1234', 1)"})
        local->execute(QStringLiteral("INSERT INTO ") + QString::fromLatin1(table).arg(codDiret), kl::FailOnError);
}

QStringList printFileAtBoxes(const QString& out, const QString& title) {
    const QString box = QStringLiteral("box \"%1\": ").arg(title);
    const QString file = QStringLiteral("print file at the box: ");
    QStringList states;
    const QStringList lines = out.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The walk's own remarks on a box's layout are no box.
        if (!lines[i].startsWith(box) || lines[i].mid(box.size()).startsWith(QStringLiteral("layout of "))) continue;
        const QString next = i + 1 < lines.size() ? lines[i + 1] : QString();
        states << (next.startsWith(file) ? next.mid(file.size()).trimmed() : QStringLiteral("not told"));
    }
    return states;
}

}  // namespace kl::test
