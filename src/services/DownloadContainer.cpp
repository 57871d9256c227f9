#include "services/DownloadContainer.h"

#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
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

#include <optional>

namespace download_container {

const QString kContenitore = QStringLiteral("tmpFiles.tx1");
// The folder a download's files are written into before they are moved into
// place, one of its own for each download.
const QString kCartellaScarico = QStringLiteral("scarico-XXXXXX");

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
        if (uscita.write(byte) != byte.size() || !uscita.flush()) return uscita.errorString();
        uscita.close();
    }
    return std::nullopt;
}

// One file put in place, and what it replaced (kept in the temporary
// folder until every move succeeded).
struct Spostamento {
    QString destinazione;
    QString precedente;  // empty when no file was there
};

void annulla(const QList<Spostamento>& fatti) {
    for (auto it = fatti.crbegin(); it != fatti.crend(); ++it) {
        QFile::remove(it->destinazione);
        if (!it->precedente.isEmpty()) QFile::rename(it->precedente, it->destinazione);
    }
}

std::optional<QString> sposta(const QString& cartella, const QList<FileContenitore>& file) {
    QDir(cartella).mkdir(QStringLiteral("precedenti"));
    QList<Spostamento> fatti;
    for (const FileContenitore& f : file) {
        Spostamento s{kl::programpath::inFolder(kl::programFolder(), f.nome), QString()};
        if (QFileInfo::exists(s.destinazione)) {
            s.precedente = QDir(cartella).filePath(QStringLiteral("precedenti/") + f.nome);
            if (!QFile::rename(s.destinazione, s.precedente)) {
                annulla(fatti);
                return QStringLiteral("impossibile sostituire il file ") + f.nome;
            }
        }
        if (!QFile::rename(QDir(cartella).filePath(f.nome), s.destinazione)) {
            if (!s.precedente.isEmpty()) QFile::rename(s.precedente, s.destinazione);
            annulla(fatti);
            return QStringLiteral("impossibile scrivere il file ") + f.nome;
        }
        fatti.append(s);
    }
    return std::nullopt;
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
    if (nome.isEmpty() || nome.startsWith(u'.')) return false;
    for (const QChar c : nome)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32 || QStringLiteral("*?\"<>|").contains(c))
            return false;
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
        if (nome.match(trovata).hasMatch()) QDir(cartella.filePath(trovata)).removeRecursively();
}
