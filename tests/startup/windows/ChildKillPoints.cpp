#include "ChildKillPoints.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <csignal>
#include <cstdio>

#include <dlfcn.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kill_points {

namespace {

const char* const kPassi[] = {"primaDelCommit",       "dopoIlCommit",       "primaDellaRinomina",  "dopoLaRinomina",
                              "primaDelCollegamento", "dopoIlCollegamento", "primaDellaRimozione", "dopoLaRimozione"};

// Set in the child only.
struct Armato {
    bool attivo = false;
    Passo passo = Passo::PrimaDelCommit;
    QString file;              // the database file of a commit, canonical
    QList<QByteArray> luoghi;  // the places of the run's files, canonical, each with its final '/'
    int numero = 0;
    int contati = 0;
    pid_t processo = 0;  // the child armed: processes it forks (another workstation's visit) are not counted
    bool ferma = false;  // stopped at the point instead of killed
};

Armato& armato() {
    static Armato a;
    return a;
}

void conta(Passo passo) {
    Armato& a = armato();
    if (a.attivo && a.processo == ::getpid() && a.passo == passo && ++a.contati == a.numero)
        ::raise(a.ferma ? SIGSTOP : SIGKILL);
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

// A path as given to a call relative to the folder `cartella` (AT_FDCWD: the
// current folder).
QString percorsoDa(int cartella, const char* percorso) {
    const QString p = QString::fromUtf8(percorso);
    if (cartella == AT_FDCWD || p.startsWith(QLatin1Char('/'))) return QFileInfo(p).absoluteFilePath();
    return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(cartella)).canonicalFilePath() + QLatin1Char('/') + p;
}

// Whether the file `percorso` (relative to `cartella`) lies in the places of
// the run's files.
bool neiLuoghi(int cartella, const char* percorso) {
    const Armato& a = armato();
    if (!a.attivo || !percorso) return false;
    const QByteArray sua =
        (QFileInfo(QFileInfo(percorsoDa(cartella, percorso)).absolutePath()).canonicalFilePath() + QLatin1Char('/'))
            .toUtf8();
    for (const QByteArray& luogo : a.luoghi)
        if (sua.startsWith(luogo)) return true;
    return false;
}

// A durable step on `a` (relative to `cartella`): counted before and, when
// `passo` succeeds, after it.
template <typename Chiamata>
int contato(Passo prima, Passo dopo, int cartella, const char* a, bool daContare, Chiamata chiamata) {
    const bool contata = daContare && neiLuoghi(cartella, a);
    if (contata) conta(prima);
    const int esito = chiamata();
    if (contata && esito == 0) conta(dopo);
    return esito;
}

template <typename Funzione>
Funzione vera(const char* nome) {
    return reinterpret_cast<Funzione>(dlsym(RTLD_NEXT, nome));
}

bool esiste(int cartella, const char* percorso) {
    struct stat s {};
    return ::fstatat(cartella, percorso, &s, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(s.st_mode);
}

// SQLite's own files beside a database: their removal is the commit's (or
// the connection's) business, counted as the commit's end.
bool diSQLite(const char* percorso) {
    const QByteArray p(percorso);
    return p.endsWith("-journal") || p.endsWith("-wal") || p.endsWith("-shm");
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
                   bool ferma) {
    const QStringList parti = testo.split(QLatin1Char(':'));
    if (parti.size() != 3) return;
    Armato& a = armato();
    for (int i = 0; i < int(std::size(kPassi)); ++i)
        if (parti[0] == QLatin1String(kPassi[i])) a.passo = Passo(i);
    a.file = QFileInfo(parti[1] == QLatin1String("KL5500") ? kl5500 : vx7310).canonicalFilePath();
    for (const QString& luogo : {cartella, QFileInfo(vx7310).absolutePath()})
        a.luoghi << (QFileInfo(luogo).canonicalFilePath() + QLatin1Char('/')).toUtf8();
    a.numero = parti[2].toInt();
    a.processo = ::getpid();
    a.ferma = ferma;
    a.attivo = true;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&suOgniConnessione));
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    g_unlinkDiSQLite = reinterpret_cast<Unlink>(vfs->xGetSystemCall(vfs, "unlink"));
    vfs->xSetSystemCall(vfs, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(&unlinkDiSQLite));
}

}  // namespace kill_points

using namespace kill_points;

// Every rename, link and removal of the test program, Qt's included, goes
// through here (the program's writers call them through kl::sys, whose
// entries are these names): in a child with a point armed, those whose file
// lies in the places of the run's files are its durable steps.
extern "C" int rename(const char* da, const char* a) noexcept {
    static const auto f = vera<int (*)(const char*, const char*)>("rename");
    return contato(Passo::PrimaDellaRinomina, Passo::DopoLaRinomina, AT_FDCWD, a, true, [&] { return f(da, a); });
}

extern "C" int renameat(int daCartella, const char* da, int aCartella, const char* a) noexcept {
    static const auto f = vera<int (*)(int, const char*, int, const char*)>("renameat");
    return contato(Passo::PrimaDellaRinomina, Passo::DopoLaRinomina, aCartella, a, true,
                   [&] { return f(daCartella, da, aCartella, a); });
}

extern "C" int renameat2(int daCartella, const char* da, int aCartella, const char* a, unsigned int modo) noexcept {
    static const auto f = vera<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return contato(Passo::PrimaDellaRinomina, Passo::DopoLaRinomina, aCartella, a, true,
                   [&] { return f(daCartella, da, aCartella, a, modo); });
}

extern "C" int link(const char* da, const char* a) noexcept {
    static const auto f = vera<int (*)(const char*, const char*)>("link");
    return contato(Passo::PrimaDelCollegamento, Passo::DopoIlCollegamento, AT_FDCWD, a, true, [&] { return f(da, a); });
}

// A second name given relative to a folder: the program's own writers make
// none (a file set aside is linked by link(), or copied where the file
// system refuses links), a library's might.
extern "C" int linkat(int daCartella, const char* da, int aCartella, const char* a, int modo) noexcept {
    static const auto f = vera<int (*)(int, const char*, int, const char*, int)>("linkat");
    return contato(Passo::PrimaDelCollegamento, Passo::DopoIlCollegamento, aCartella, a, true,
                   [&] { return f(daCartella, da, aCartella, a, modo); });
}

// The removal of a file (the run's record, the load's copy): SQLite's own
// files beside a database are left to the commit's points.
extern "C" int unlink(const char* percorso) noexcept {
    static const auto f = vera<int (*)(const char*)>("unlink");
    return contato(Passo::PrimaDellaRimozione, Passo::DopoLaRimozione, AT_FDCWD, percorso,
                   armato().attivo && percorso && !diSQLite(percorso) && esiste(AT_FDCWD, percorso),
                   [&] { return f(percorso); });
}

extern "C" int unlinkat(int cartella, const char* percorso, int modo) noexcept {
    static const auto f = vera<int (*)(int, const char*, int)>("unlinkat");
    return contato(Passo::PrimaDellaRimozione, Passo::DopoLaRimozione, cartella, percorso,
                   armato().attivo && percorso && !(modo & AT_REMOVEDIR) && !diSQLite(percorso) &&
                       esiste(cartella, percorso),
                   [&] { return f(cartella, percorso, modo); });
}
