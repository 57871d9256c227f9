#include "DownloadedDossier.h"

#include "CourseLineBuilder.h"
#include "core/Globals.h"
#include "core/cFileINI.h"
#include "platform/db/Database.h"

#include <QDir>

const QStringList DownloadedDossierFixture::kFileDossier{"kl_oper.txt",  "kl_compo.txt",        "kl_corsi.txt",
                                                         "kl_spese.txt", "kl_AziendeCorsi.txt", "kl_CodiceCUP.txt"};

void DownloadedDossierFixture::SetUp() {
    build();
    coding = rows("SELECT CodAsse, CodMisura, CodAzione FROM Corsi WHERE IdAttivita = 1001").value(0).split('|');
    g_PathMdb = program.localDatabasePath();
    g_cFileINI.setNomeFile(program.iniPath());
}

DownloadedDossierFixture::~DownloadedDossierFixture() {
    g_cFileINI = cFileINI();
    g_PathMdb.clear();
}

QStringList DownloadedDossierFixture::azienda(const QString& id, const QString& ip, const QString& codice,
                                              const QString& denominazione, const QString& pubblico,
                                              const QString& allievi) {
    return {id,   ip,   codice,  "A", "900", denominazione, "0",  "",  "01234567890", "PI",   pubblico, "200", "1200",
            "01", "12", allievi, "A", "",    "10",          "18", "S", "2009/1234",   "2009", "0.5"};
}

QStringList DownloadedDossierFixture::spesa(int id, int gruppo, int voce, int stato, const QString& parametro,
                                            const QString& ore) {
    return {QString::number(id),
            QString::number(gruppo),
            QString::number(voce),
            QString::number(stato),
            QString::number(id),
            parametro,
            "0",
            "1000",
            ore,
            "E"};
}

void DownloadedDossierFixture::scriviPratica() {
    download("kl_oper.txt", {QStringList{"A", "417", "Ente San Giorgio", "EN", "L219", "10100", "Via Roma 1", "011",
                                         "5551234", "Rossi", "Ente", "123", "Banca", "Ag. 1", "Via Po 2"}});
    download("kl_compo.txt", {{"A", "417", "1", "SE", "Sede centrale", "L219", "Via Roma 1"}});
    RigaCorso corso(1001);
    for (int k = 0; k < 3; ++k) corso.set(14 + k, coding.value(k) == "<null>" ? QString() : coding.value(k));
    download("kl_corsi.txt", {corso.fields()});
    download("kl_spese.txt", {spesa(1001, 2, 1), spesa(1001, 35, 6, 18, "5", "4")});
    download("kl_AziendeCorsi.txt", {azienda("1001", "10.0.0.1", "55", "Alfa srl")});
    download("kl_CodiceCUP.txt", {{"1001", "x", "y", "CUP0001"}});
}

void DownloadedDossierFixture::riapri() { g_dbKL5500 = program.openLocal(); }

QStringList DownloadedDossierFixture::fileIn(const QString& cartella) const {
    // Folder names are matched ignoring letter case, as the program does.
    QString trovata = cartella;
    for (const QString& nome : QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (nome.compare(cartella, Qt::CaseInsensitive) == 0) trovata = nome;
    QStringList nomi = QDir(folder.filePath(trovata)).entryList(QDir::Files);
    nomi.sort();
    return nomi;
}

QStringList DownloadedDossierFixture::fileInAttesa() const {
    QStringList presenti;
    for (const QString& nome : kFileDossier + QStringList{"kl_ribaltAPP.txt"})
        if (QFile::exists(folder.filePath(nome))) presenti << nome;
    return presenti;
}
