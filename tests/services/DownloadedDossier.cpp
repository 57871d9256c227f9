#include "DownloadedDossier.h"

#include "DossierDownloadFiles.h"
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
    return recordAzienda(id, ip, codice, denominazione, pubblico, allievi);
}

QStringList DownloadedDossierFixture::spesa(int id, int gruppo, int voce, int stato, const QString& parametro,
                                            const QString& ore) {
    return recordSpesa(id, gruppo, voce, stato, parametro, ore);
}

void DownloadedDossierFixture::scriviPratica() {
    for (const FileDelloScarico& f : filePraticaScaricata(coding)) download(f.nome, f.record);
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
