#include "services/DownloadContainer.h"

#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "platform/base/DurableFile.h"
#include "platform/base/ProgramPath.h"
#include "platform/base/TextFile.h"
#include "platform/base/Windows1252.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <optional>

namespace download_container {

const QString kContenitore = QStringLiteral("tmpFiles.tx1");
// The folder a download's files are written into before they are moved into
// place, one of its own for each download.
const QString kCartellaScarico = QStringLiteral("scarico-XXXXXX");

// A plain file name of the program folder: no leading dot, no separator or
// drive, no control character or wildcard.
bool nomeSemplice(const QString& nome) {
    if (nome.isEmpty() || nome.startsWith(u'.')) return false;
    for (const QChar c : nome)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32 || QStringLiteral("*?\"<>|").contains(c))
            return false;
    return true;
}

bool rigaDiChiusura(const QString& riga) {
    const QString nuda = riga.trimmed();
    return nuda.isEmpty() || nuda == QLatin1String("EOF");
}

QString nomeDelBlocco(QString riga) {
    while (riga.endsWith(u' ')) riga.chop(1);
    return riga;
}

// Writes every block into `cartella`; the reason of a failure, else nullopt.
std::optional<QString> scriviInCartella(const QString& cartella, const QList<FileContenitore>& file) {
    for (const FileContenitore& f : file) {
        QFile uscita(QDir(cartella).filePath(f.nome));
        if (!uscita.open(QIODevice::WriteOnly)) return uscita.errorString();
        QString testo;
        for (const QString& r : f.righe) testo += r + QStringLiteral("\r\n");
        const QByteArray byte = kl::windows1252::encode(testo);
        // The system's reason is read at once: a full disk is told as such.
        const bool scritto = uscita.write(byte) == byte.size() && uscita.flush();
        int errore = errno;
        if (scritto) {
            uscita.close();
            // A close that fails (a share that writes only then) has its own reason.
            if (uscita.error() != QFileDevice::NoError) errore = errno;
        }
        if (!scritto || uscita.error() != QFileDevice::NoError)
            return kl::fullDisk(errore) ? QStringLiteral("lo spazio sul disco è esaurito") : uscita.errorString();
    }
    return std::nullopt;
}

// The names inside a download's folder. "precedenti" holds the files the
// moves replace, from the first move until every move succeeded (or every
// move was undone): while it is there, the program folder may hold a mix of
// new and previous files. Renamed to "sostituiti" in one step once every
// move succeeded, so that a kill while the folder is then removed is never
// taken for moves cut short. The list of the moves is written whole before
// "precedenti" is made: it is what tells, after a kill, which files the
// download put where no file was (those are no longer in the folder); its
// name begins with a dot, which no downloaded file's name may.
const QString kPrecedenti = QStringLiteral("precedenti");
const QString kSostituiti = QStringLiteral("sostituiti");
const QString kElenco = QStringLiteral(".spostamenti");

// One file to put in place from the download's folder.
struct Spostamento {
    QString nome;              // in the download's folder, and in "precedenti" once replaced
    QString destinazione;      // the file's name in the program folder (letter case as found there)
    bool sostituisce = false;  // a file was there, moved into "precedenti" first
};

QString inCartella(const QString& cartella, const QString& nome) { return QDir(cartella).filePath(nome); }
QString precedente(const QString& cartella, const Spostamento& s) {
    return inCartella(cartella, kPrecedenti + QLatin1Char('/') + s.nome);
}
QString destinazione(const Spostamento& s) { return kl::programpath::join(kl::programFolder(), s.destinazione); }

QByteArray testoElenco(const QList<Spostamento>& elenco) {
    QByteArray testo;
    for (const Spostamento& s : elenco)
        testo += (s.sostituisce ? "1\t" : "0\t") + s.nome.toUtf8() + '\t' + s.destinazione.toUtf8() + '\n';
    return testo;
}

// The list a download wrote in `cartella`; nullopt when it is missing, a
// link or not as the download writes it (then nothing of the folder is
// touched: it may hold the only previous versions of the files).
std::optional<QList<Spostamento>> leggiElenco(const QString& cartella) {
    const QString percorso = inCartella(cartella, kElenco);
    if (QFileInfo(percorso).isSymLink()) return std::nullopt;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray testo = file.readAll();
    if (!testo.endsWith('\n')) return std::nullopt;
    QList<Spostamento> elenco;
    for (const QByteArray& riga : testo.chopped(1).split('\n')) {
        const QList<QByteArray> campi = riga.split('\t');
        if (campi.size() != 3 || (campi[0] != "0" && campi[0] != "1")) return std::nullopt;
        Spostamento s{QString::fromUtf8(campi[1]), QString::fromUtf8(campi[2]), campi[0] == "1"};
        if (!nomeSemplice(s.nome) || s.destinazione.compare(s.nome, Qt::CaseInsensitive) != 0) return std::nullopt;
        elenco.append(s);
    }
    return elenco;
}

// Puts the program folder back as it was before the moves of `elenco` out
// of `cartella`, whichever of them were done: by the download whose move
// failed, or at the next start by one killed. It may run again after it was
// cut short: a replaced file still in "precedenti" goes back over its
// place; a file that replaced none and is no longer in the folder was moved
// in, and goes. True when every file is back: "precedenti" then goes too.
bool annulla(const QString& cartella, const QList<Spostamento>& elenco) {
    bool tutti = true;
    for (auto it = elenco.crbegin(); it != elenco.crend(); ++it) {
        const QString posto = destinazione(*it);
        if (it->sostituisce) {
            const QString vecchio = precedente(cartella, *it);
            if (!QFileInfo::exists(vecchio)) continue;
            QFile::remove(posto);
            if (!QFile::rename(vecchio, posto)) tutti = false;
        } else if (!QFileInfo::exists(inCartella(cartella, it->nome))) {
            if (QFileInfo::exists(posto) && !QFile::remove(posto)) tutti = false;
        }
    }
    return tutti && QDir(cartella).rmdir(kPrecedenti);
}

std::optional<QString> sposta(const QString& cartella, const QList<FileContenitore>& file) {
    QList<Spostamento> elenco;
    for (const FileContenitore& f : file) {
        const QString posto = kl::programpath::inFolder(kl::programFolder(), f.nome);
        elenco.append({f.nome, QFileInfo(posto).fileName(), QFileInfo::exists(posto)});
    }
    const kl::FileWrite scritto = kl::writeWholeFile(inCartella(cartella, kElenco), testoElenco(elenco));
    if (!scritto) return scritto.reason;
    if (!QDir(cartella).mkdir(kPrecedenti))
        return QStringLiteral("impossibile creare la cartella ") + inCartella(cartella, kPrecedenti);
    for (const Spostamento& s : elenco) {
        if (s.sostituisce && !QFile::rename(destinazione(s), precedente(cartella, s))) {
            annulla(cartella, elenco);
            return QStringLiteral("impossibile sostituire il file ") + s.nome;
        }
        if (!QFile::rename(inCartella(cartella, s.nome), destinazione(s))) {
            annulla(cartella, elenco);
            return QStringLiteral("impossibile scrivere il file ") + s.nome;
        }
    }
    if (!QDir(cartella).rename(kPrecedenti, kSostituiti)) {
        annulla(cartella, elenco);
        return QStringLiteral("impossibile completare la sostituzione dei file");
    }
    return std::nullopt;
}

// At the start, a download's folder left by a kill: when its moves were
// under way they are undone. True when the folder may go.
bool rimettiInterrotto(const QString& cartella) {
    const QFileInfo precedenti(inCartella(cartella, kPrecedenti));
    if (!precedenti.exists() && !precedenti.isSymLink()) return true;
    if (precedenti.isSymLink() || !precedenti.isDir()) return false;
    const std::optional<QList<Spostamento>> elenco = leggiElenco(cartella);
    return elenco && annulla(cartella, *elenco);
}

void avvisaScartati(const QStringList& scartati, const QString& titolo) {
    kl::MsgBox(righeMessaggio(
                   {QStringLiteral("Il server ha inviato i seguenti file, che lo scarico non prevede e che "
                                   "non sono stati salvati:"),
                    scartati.join(QStringLiteral(", ")),
                    QStringLiteral("Contattare il servizio di assistenza VMT riportando questo messaggio.")}),
               kl::vbExclamation, titolo);
}

void avvisaNonSalvato(const QString& motivo, const QString& titolo) {
    kl::MsgBox(righeMessaggio({motivo, QStringLiteral("Nessun file scaricato è stato salvato."),
                               QStringLiteral("E' possibile ritentare l'operazione; se il problema persiste "
                                              "contattare il servizio di assistenza VMT riportando questo "
                                              "messaggio.")}),
               kl::vbCritical, titolo);
}

}  // namespace download_container

QString ContenitoreDallaRisposta(const QString& risposta) {
    const qsizetype cancelletto = risposta.indexOf(u'#');
    return cancelletto < 0 ? risposta : risposta.mid(cancelletto + 1);
}

bool NomeFileScaricoAmmesso(const QString& nome, const QStringList& previsti) {
    if (!download_container::nomeSemplice(nome)) return false;
    if (previsti.contains(nome, Qt::CaseInsensitive)) return true;
    const QString minuscolo = nome.toLower();
    return (minuscolo.endsWith(QLatin1String(".txt")) && minuscolo.size() > 4) ||
           minuscolo == QLatin1String("installa.tab") || minuscolo == QLatin1String("aggiorna.tab");
}

ContenitoreLetto LeggiContenitoreScarico(const QString& contenitore, const QStringList& previsti) {
    ContenitoreLetto letto;
    QHash<QString, qsizetype> posizioni;  // lower-case name -> index in letto.file
    std::optional<qsizetype> aperto;      // the block being read (index), when kept
    bool bloccoInCorso = false;           // a block is open, kept or dropped
    QString nomeInCorso;
    for (const QString& riga : kl::textfile::splitLines(contenitore)) {
        if (download_container::rigaDiChiusura(riga)) {
            bloccoInCorso = false;
            aperto.reset();
        } else if (riga.startsWith(u'#')) {
            if (aperto) letto.file[*aperto].righe.append(riga);
        } else {
            if (bloccoInCorso) {
                letto.integro = false;
                letto.bloccoAperto = nomeInCorso;
                return letto;
            }
            bloccoInCorso = true;
            nomeInCorso = download_container::nomeDelBlocco(riga);
            aperto.reset();
            if (!NomeFileScaricoAmmesso(nomeInCorso, previsti)) {
                if (!letto.scartati.contains(nomeInCorso)) letto.scartati.append(nomeInCorso);
                continue;
            }
            const QString chiave = nomeInCorso.toLower();
            if (posizioni.contains(chiave)) {
                aperto = posizioni.value(chiave);
                letto.file[*aperto] = {nomeInCorso, {}};
            } else {
                aperto = letto.file.size();
                posizioni.insert(chiave, *aperto);
                letto.file.append({nomeInCorso, {}});
            }
        }
    }
    if (bloccoInCorso) {
        letto.integro = false;
        letto.bloccoAperto = nomeInCorso;
    }
    return letto;
}

bool SalvaContenitoreScarico(const QString& contenitore, const QString& titolo, const QStringList& previsti) {
    const QString lavoro = kl::programpath::inFolder(kl::programFolder(), download_container::kContenitore);
    if (QFileInfo::exists(lavoro)) QFile::remove(lavoro);

    const ContenitoreLetto letto = LeggiContenitoreScarico(contenitore, previsti);
    if (!letto.integro) {
        download_container::avvisaNonSalvato(QStringLiteral("Lo scarico dei dati non è stato completato: il file ") +
                                                 letto.bloccoAperto +
                                                 QStringLiteral(" ricevuto dal server è incompleto."),
                                             titolo);
        return false;
    }
    if (!letto.scartati.isEmpty()) download_container::avvisaScartati(letto.scartati, titolo);
    if (letto.file.isEmpty()) return true;

    QTemporaryDir cartella(kl::inProgramFolder(download_container::kCartellaScarico));
    std::optional<QString> errore;
    if (!cartella.isValid())
        errore = cartella.errorString();
    else
        errore = download_container::scriviInCartella(cartella.path(), letto.file);
    if (!errore) errore = download_container::sposta(cartella.path(), letto.file);
    if (errore) {
        download_container::
            avvisaNonSalvato(QStringLiteral(
                                 "Lo scarico dei dati non è stato completato: non è stato possibile salvare i file "
                                 "ricevuti (") +
                                 *errore + QStringLiteral(")."),
                             titolo);
        // The moves not all undone: the next start tries again.
        if (cartella.isValid() && QFileInfo::exists(cartella.filePath(download_container::kPrecedenti)))
            cartella.setAutoRemove(false);
        return false;
    }
    return true;
}

void RimuoviScarichiInterrotti() {
    // The names QTemporaryDir gives the folder: the template's six places
    // each a letter or a digit.
    static const QRegularExpression nome(QStringLiteral("^scarico-[A-Za-z0-9]{6}$"));
    const QDir cartella(kl::programFolder());
    for (const QString& trovata :
         cartella.entryList({QStringLiteral("scarico-??????")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        if (nome.match(trovata).hasMatch() && download_container::rimettiInterrotto(cartella.filePath(trovata)))
            QDir(cartella.filePath(trovata)).removeRecursively();
}
