#include "ChildKillPoints.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStringList>

#include <csignal>
#include <cstdio>

#include <dlfcn.h>
#include <sqlite3.h>
#include <unistd.h>

namespace kill_points {

namespace {

const char* const kPassi[] = {"primaDelCommit", "dopoIlCommit", "primaDellaRinomina", "dopoLaRinomina",
                              "dopoLaRimozioneDelRegistro"};

// Set in the child only.
struct Armato {
    bool attivo = false;
    Passo passo = Passo::PrimaDelCommit;
    QString file;         // the database file of a commit, canonical
    QByteArray cartella;  // the program folder, canonical, with its final '/'
    QByteArray registro;  // the record, as the program names it
    int numero = 0;
    int contati = 0;
    pid_t processo = 0;  // the child armed: processes it forks (another workstation's visit) are not counted
};

Armato& armato() {
    static Armato a;
    return a;
}

void conta(Passo passo) {
    Armato& a = armato();
    if (a.attivo && a.processo == ::getpid() && a.passo == passo && ++a.contati == a.numero) ::raise(SIGKILL);
}

bool eIlFile(const char* percorso) {
    return percorso && QFileInfo(QString::fromUtf8(percorso)).canonicalFilePath() == armato().file;
}

int primaDelCommit(void* connessione) {
    if (eIlFile(sqlite3_db_filename(static_cast<sqlite3*>(connessione), "main"))) conta(Passo::PrimaDelCommit);
    return 0;
}

int suOgniConnessione(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_commit_hook(db, &primaDelCommit, db);
    return SQLITE_OK;
}

using Unlink = int (*)(const char*);
Unlink g_unlinkDiSQLite = nullptr;

// SQLite's removal of a journal: in the DELETE journal mode, the end of a
// commit.
int unlinkDiSQLite(const char* percorso) {
    const int esito = g_unlinkDiSQLite(percorso);
    const QByteArray p(percorso);
    if (esito == 0 && p.endsWith("-journal") && eIlFile(p.chopped(8).constData())) conta(Passo::DopoIlCommit);
    return esito;
}

bool nellaCartella(const char* percorso) {
    const QString p = QString::fromUtf8(percorso);
    const QString cartella = QFileInfo(QFileInfo(p).absolutePath()).canonicalFilePath() + QLatin1Char('/');
    return cartella.toUtf8() == armato().cartella;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Punto& punto) {
    return os << kPassi[int(punto.passo)] << ' ' << punto.base << ' ' << punto.numero;
}

void PrintTo(const Punto& punto, std::ostream* os) { *os << punto; }

QString testo(const Punto& punto) {
    return QString::fromLatin1(kPassi[int(punto.passo)]) + QLatin1Char(':') + QString::fromLatin1(punto.base) +
           QLatin1Char(':') + QString::number(punto.numero);
}

void armaNelFiglio(const QString& testo, const QString& kl5500, const QString& vx7310, const QString& cartella,
                   const QString& registro) {
    const QStringList parti = testo.split(QLatin1Char(':'));
    if (parti.size() != 3) return;
    Armato& a = armato();
    for (int i = 0; i < int(std::size(kPassi)); ++i)
        if (parti[0] == QLatin1String(kPassi[i])) a.passo = Passo(i);
    a.file = QFileInfo(parti[1] == QLatin1String("KL5500") ? kl5500 : vx7310).canonicalFilePath();
    a.cartella = (QFileInfo(cartella).canonicalFilePath() + QLatin1Char('/')).toUtf8();
    a.registro = QFileInfo(registro).absoluteFilePath().toUtf8();
    a.numero = parti[2].toInt();
    a.processo = ::getpid();
    a.attivo = true;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&suOgniConnessione));
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    g_unlinkDiSQLite = reinterpret_cast<Unlink>(vfs->xGetSystemCall(vfs, "unlink"));
    vfs->xSetSystemCall(vfs, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(&unlinkDiSQLite));
}

}  // namespace kill_points

using namespace kill_points;

// Every rename of the test program, Qt's included, goes through here: in a
// child with a point armed on renames, the n-th into the program folder is
// its kill point.
extern "C" int rename(const char* da, const char* a) noexcept {
    using Rename = int (*)(const char*, const char*);
    static const auto vero = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const bool contata = armato().attivo && nellaCartella(a);
    if (contata) conta(Passo::PrimaDellaRinomina);
    const int esito = vero(da, a);
    if (contata && esito == 0) conta(Passo::DopoLaRinomina);
    return esito;
}

// The removal of the run's record: its end.
extern "C" int unlink(const char* percorso) noexcept {
    using Unlink = int (*)(const char*);
    static const auto vero = reinterpret_cast<Unlink>(dlsym(RTLD_NEXT, "unlink"));
    const int esito = vero(percorso);
    if (esito == 0 && armato().attivo &&
        QFileInfo(QString::fromUtf8(percorso)).absoluteFilePath().toUtf8() == armato().registro)
        conta(Passo::DopoLaRimozioneDelRegistro);
    return esito;
}
