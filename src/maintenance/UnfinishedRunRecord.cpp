#include "maintenance/UnfinishedRunRecord.h"

#include "core/DossierFileName.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/DurableFile.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/ChangeCounter.h"
#include "platform/db/CommitMark.h"
#include "platform/db/DbErrors.h"
#include "platform/db/InterruptedWrite.h"
#include "platform/sys/LocalPath.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <array>

namespace {

const QString kIntestazione = QStringLiteral("KL5500 operazione in corso");
const QString kVersione = QStringLiteral("2");
// The previous version: the same lines up to the receipts copy, no counter.
const QString kVersionePrecedente = QStringLiteral("1");
constexpr std::size_t kChiaviPrecedente = 7;
const QString kFine = QStringLiteral("fine");
// The line after the counter when the run is past InCorso.
const QString kChiaveStato = QStringLiteral("stato");
QString nomeStato(StatoCorsa stato) {
    switch (stato) {
    case StatoCorsa::InCorso: break;
    case StatoCorsa::RicevuteRipristinate: return QStringLiteral("ricevuteRipristinate");
    case StatoCorsa::Terminata: return QStringLiteral("terminata");
    case StatoCorsa::RipristinoDellaCorsa: return QStringLiteral("ripristinoDellaCorsa");
    }
    return QString();
}
// The keys of the record, in the order of its lines after the heading.
const std::array<QString, 8> kChiavi{QStringLiteral("versione"),    QStringLiteral("operazione"),
                                     QStringLiteral("pratica"),     QStringLiteral("kl5500"),
                                     QStringLiteral("copiaKL5500"), QStringLiteral("vx7310"),
                                     QStringLiteral("copiaVX7310"), QStringLiteral("contatoreVX7310")};
constexpr qsizetype kMassimoValore = 2048;
constexpr qsizetype kMassimoPratica = 64;

constexpr std::array<CorsaDueBasiDati, 4> kCorse{CorsaDueBasiDati::ScaricoDPS99, CorsaDueBasiDati::ScaricoR140,
                                                 CorsaDueBasiDati::CorrezioneCIF40,
                                                 CorsaDueBasiDati::RiallineamentoCIF};

// A character a record's value never holds: controls (line ends
// included), format characters, surrogates, unassigned code points.
bool carattereAmmesso(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    default: return true;
    }
}

bool valoreAmmesso(const QString& valore, qsizetype massimo) {
    if (valore.isEmpty() || valore.size() > massimo) return false;
    for (const QChar c : valore)
        if (!carattereAmmesso(c)) return false;
    return true;
}

bool percorsoAmmesso(const QString& percorso) {
    return valoreAmmesso(percorso, kMassimoValore) && QDir::isAbsolutePath(percorso) &&
           QDir::cleanPath(percorso) == percorso && !percorso.endsWith(QLatin1Char('/'));
}

QString percorsoPulito(const QString& percorso) { return QDir::cleanPath(QFileInfo(percorso).absoluteFilePath()); }

// The name of a copy of the run for the dossier: `tipo` is "KL5500" or
// "VX7310".
QRegularExpression nomeCopia(CorsaDueBasiDati corsa, const QString& pratica, const QString& tipo) {
    const QString dossier = QRegularExpression::escape(SostituisciBarre(pratica));
    // CreaBackupVX7310's name: the dossier is not part of it.
    if (corsa == CorsaDueBasiDati::RiallineamentoCIF)
        return QRegularExpression(QStringLiteral("^KL5500[0-9]{8}_[0-9]{6}_TenutaDoc\\.mdb$"));
    if (corsa == CorsaDueBasiDati::CorrezioneCIF40)
        return QRegularExpression(
            QStringLiteral("^CIF_40_") + dossier + QStringLiteral("[0-9]{8}_[0-9]{6}") +
            (tipo == QLatin1String("KL5500") ? QStringLiteral("KL5500") : QStringLiteral("TenutaDoc")) +
            QStringLiteral("\\.mdb$"));
    // NomeCopiaScarico: dossier, mark, database, date "dd-MM-yyyy", time
    // "hh.mm.ss", ".MDB".
    return QRegularExpression(QLatin1Char('^') + dossier + QLatin1Char('-') + SiglaCorsa(corsa) + QLatin1Char('-') +
                              tipo +
                              QStringLiteral("-[0-9]{2}-[0-9]{2}-[0-9]{4}-[0-9]{2}\\.[0-9]{2}\\.[0-9]{2}\\.MDB$"));
}

// Empty when `copia` is a file (not a link) in `cartella` whose name
// `nome` accepts; with `mancanti`, also when nothing is at its name, which
// then goes into `mancanti`.
QString controllaCopia(const QString& copia, const QString& cartella, const QRegularExpression& nome,
                       QStringList* mancanti) {
    const QFileInfo file(copia);
    const QString cartellaCopia = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (!nome.match(file.fileName()).hasMatch() || cartellaCopia.isEmpty() ||
        cartellaCopia != QFileInfo(cartella).canonicalFilePath())
        return QStringLiteral("la copia ") + copia +
               QStringLiteral(" non ha il nome o la cartella delle copie di questa operazione");
    if (mancanti && !file.exists() && !file.isSymLink()) {
        *mancanti << copia;
        return QString();
    }
    if (file.isSymLink() || !file.isFile()) return QStringLiteral("la copia ") + copia + QStringLiteral(" non esiste");
    return QString();
}

// The same file: the same clean path, or two ways of writing the path of
// one file that is there (a linked folder, another mount of the share).
bool stessoFile(const QString& registrato, const QString& percorso) {
    if (registrato == percorsoPulito(percorso)) return true;
    const QString a = QFileInfo(registrato).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(percorso).canonicalFilePath();
}

}  // namespace

QString FileRegistroCorsa() { return kl::inProgramFolder(QStringLiteral("KL5500-OperazioneInCorso.txt")); }

QString SiglaCorsa(CorsaDueBasiDati corsa) {
    switch (corsa) {
    case CorsaDueBasiDati::ScaricoDPS99: return QStringLiteral("acqDPS99");
    case CorsaDueBasiDati::ScaricoR140: return QStringLiteral("acqR140");
    case CorsaDueBasiDati::CorrezioneCIF40: return QStringLiteral("CIF_40");
    case CorsaDueBasiDati::RiallineamentoCIF: return QStringLiteral("riallineamentoCIF");
    }
    return QString();
}

QString DescrizioneCorsa(CorsaDueBasiDati corsa) {
    switch (corsa) {
    case CorsaDueBasiDati::ScaricoDPS99: return QStringLiteral("Lo scarico dei dati della DPS di chiusura");
    case CorsaDueBasiDati::ScaricoR140: return QStringLiteral("Lo scarico dei dati di Consuntivo");
    case CorsaDueBasiDati::CorrezioneCIF40: return QStringLiteral("La correzione automatica del Consuntivo");
    case CorsaDueBasiDati::RiallineamentoCIF:
        return QStringLiteral("Il riallineamento delle quote parte CIF a forfait");
    }
    return QString();
}

QString MarcaCorsa(const RegistroCorsa& registro) { return QFileInfo(registro.copiaVX7310).fileName(); }

QString MarcaUltimoCommitCorsa(const RegistroCorsa& registro) {
    return MarcaCorsa(registro) + QStringLiteral(" ultimo");
}

QByteArray TestoRegistroCorsa(const RegistroCorsa& r) {
    const bool precedente = !r.contatoreVX7310.has_value();
    const std::array<QString, 8> valori{precedente ? kVersionePrecedente : kVersione,
                                        SiglaCorsa(r.corsa),
                                        r.pratica,
                                        r.kl5500,
                                        r.copiaKL5500,
                                        r.vx7310,
                                        r.copiaVX7310,
                                        QString::number(r.contatoreVX7310.value_or(0))};
    QString testo = kIntestazione + QLatin1Char('\n');
    for (std::size_t i = 0; i < (precedente ? kChiaviPrecedente : kChiavi.size()); ++i)
        testo += kChiavi[i] + QLatin1Char('=') + valori[i] + QLatin1Char('\n');
    if (!precedente && r.stato != StatoCorsa::InCorso)
        testo += kChiaveStato + QLatin1Char('=') + nomeStato(r.stato) + QLatin1Char('\n');
    testo += kFine + QLatin1Char('\n');
    return testo.toUtf8();
}

std::optional<RegistroCorsa> LeggiRegistroCorsa(QByteArrayView testo, QString* errore) {
    const auto rifiuta = [&](const QString& perche) -> std::optional<RegistroCorsa> {
        if (errore) *errore = perche;
        return std::nullopt;
    };
    if (testo.size() > kMassimoRegistroCorsa) return rifiuta(QStringLiteral("il file è troppo grande"));
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString decodificato = utf8(testo);
    if (utf8.hasError()) return rifiuta(QStringLiteral("il file contiene caratteri non validi"));
    if (!decodificato.endsWith(QLatin1Char('\n'))) return rifiuta(QStringLiteral("il file è incompleto"));
    QStringList righe = decodificato.chopped(1).split(QLatin1Char('\n'));
    // The previous version's nine lines, or this version's ten, or eleven
    // with the state after the counter.
    const bool precedente = righe.size() == static_cast<qsizetype>(kChiaviPrecedente) + 2 &&
                            righe.value(1) == kChiavi[0] + QLatin1Char('=') + kVersionePrecedente;
    StatoCorsa stato = StatoCorsa::InCorso;
    if (!precedente && righe.size() == static_cast<qsizetype>(kChiavi.size()) + 3 &&
        righe[righe.size() - 2].startsWith(kChiaveStato + QLatin1Char('='))) {
        const QString riga = righe.takeAt(righe.size() - 2);
        bool noto = false;
        for (const StatoCorsa s :
             {StatoCorsa::RicevuteRipristinate, StatoCorsa::Terminata, StatoCorsa::RipristinoDellaCorsa})
            if (riga == kChiaveStato + QLatin1Char('=') + nomeStato(s)) {
                stato = s;
                noto = true;
            }
        if (!noto) return rifiuta(QStringLiteral("la voce \"stato\" non ha un valore valido"));
    }
    const std::size_t chiavi = precedente ? kChiaviPrecedente : kChiavi.size();
    if (righe.size() != static_cast<qsizetype>(chiavi) + 2 || righe.front() != kIntestazione || righe.back() != kFine)
        return rifiuta(QStringLiteral("il file non è nella forma prevista"));

    std::array<QString, 8> valori;
    for (std::size_t i = 0; i < chiavi; ++i) {
        const QString& riga = righe[static_cast<qsizetype>(i) + 1];
        const QString prefisso = kChiavi[i] + QLatin1Char('=');
        if (!riga.startsWith(prefisso))
            return rifiuta(QStringLiteral("alla riga %1 manca la voce \"%2\"").arg(i + 2).arg(kChiavi[i]));
        valori[i] = riga.mid(prefisso.size());
        // The realignment has no local copy.
        if (i == 4 && valori[i].isEmpty() && valori[1] == SiglaCorsa(CorsaDueBasiDati::RiallineamentoCIF)) continue;
        if (!valoreAmmesso(valori[i], kMassimoValore))
            return rifiuta(QStringLiteral("la voce \"%1\" non ha un valore valido").arg(kChiavi[i]));
    }
    if (valori[0] != (precedente ? kVersionePrecedente : kVersione))
        return rifiuta(QStringLiteral("la versione del file non è prevista"));
    RegistroCorsa r;
    bool nota = false;
    for (const CorsaDueBasiDati corsa : kCorse)
        if (valori[1] == SiglaCorsa(corsa)) {
            r.corsa = corsa;
            nota = true;
        }
    if (!nota) return rifiuta(QStringLiteral("l'operazione \"%1\" non è prevista").arg(valori[1]));
    if (valori[2].size() > kMassimoPratica) return rifiuta(QStringLiteral("il numero di pratica non è valido"));
    r.pratica = valori[2];
    const bool soloRicevute = r.corsa == CorsaDueBasiDati::RiallineamentoCIF;
    for (const std::size_t i : {3u, 4u, 5u, 6u})
        if (i == 4 && soloRicevute ? !valori[i].isEmpty() : !percorsoAmmesso(valori[i]))
            return rifiuta(QStringLiteral("la voce \"%1\" non è un percorso completo").arg(kChiavi[i]));
    r.kl5500 = valori[3];
    r.copiaKL5500 = valori[4];
    r.vx7310 = valori[5];
    r.copiaVX7310 = valori[6];
    if (precedente) return r;
    // Decimal digits as QString::number writes them: no sign, no leading
    // zero, within 32 bits.
    static const QRegularExpression contatore(QStringLiteral("^(0|[1-9][0-9]{0,9})$"));
    bool numero = false;
    const qulonglong valore = valori[7].toULongLong(&numero);
    if (!contatore.match(valori[7]).hasMatch() || !numero || valore > 0xffffffffULL)
        return rifiuta(QStringLiteral("la voce \"contatoreVX7310\" non è un numero valido"));
    r.contatoreVX7310 = static_cast<quint32>(valore);
    r.stato = stato;
    return r;
}

QString ControllaRegistroCorsa(const RegistroCorsa& r, const QString& cartellaProgramma, const QString& kl5500,
                               const QString& vx7310, QStringList* copieMancanti) {
    if (!stessoFile(r.kl5500, kl5500))
        return QStringLiteral("la base dati locale indicata (") + r.kl5500 +
               QStringLiteral(") non è quella del programma (") + percorsoPulito(kl5500) + QLatin1Char(')');
    if (vx7310.isEmpty() || !stessoFile(r.vx7310, vx7310))
        return QStringLiteral("la base dati di VX7310 indicata (") + r.vx7310 +
               QStringLiteral(") non è quella impostata (") + (vx7310.isEmpty() ? QString() : percorsoPulito(vx7310)) +
               QLatin1Char(')');
    if (r.kl5500 == r.vx7310) return QStringLiteral("le due basi dati indicate sono lo stesso file");
    const bool soloRicevute = r.corsa == CorsaDueBasiDati::RiallineamentoCIF;
    if (soloRicevute != r.copiaKL5500.isEmpty())
        return QStringLiteral("la copia della base dati locale non è quella di questa operazione");
    if (!soloRicevute) {
        const QString esito = controllaCopia(r.copiaKL5500, cartellaProgramma,
                                             nomeCopia(r.corsa, r.pratica, QStringLiteral("KL5500")), copieMancanti);
        if (!esito.isEmpty()) return esito;
    }
    const bool nelProgramma = r.corsa == CorsaDueBasiDati::CorrezioneCIF40 || soloRicevute;
    const QString cartellaVX = nelProgramma ? cartellaProgramma : QFileInfo(r.vx7310).absolutePath();
    return controllaCopia(r.copiaVX7310, cartellaVX, nomeCopia(r.corsa, r.pratica, QStringLiteral("VX7310")),
                          copieMancanti);
}

namespace {

// The run in progress, as its record was last written.
std::optional<RegistroCorsa>& corsaInCorso() {
    static std::optional<RegistroCorsa> corsa;
    return corsa;
}

// The receipts database's change counter, for the record.
quint32 contatoreRicevute(const QString& vx7310) {
    const std::optional<quint32> contatore = kl::db::committedChangeCounter(vx7310);
    // The program's own openings leave the file in rollback-journal mode:
    // one in WAL mode has been changed by another program since.
    if (!contatore) kl::raiseDbError(kl::dberr::CannotOpenFile, vx7310);
    return *contatore;
}

// The commits of the run `corsa` to either file are no longer marked.
void nonPiuMarcate(const RegistroCorsa& corsa) {
    kl::db::stopMarkingCommits(corsa.vx7310);
    if (!corsa.copiaKL5500.isEmpty()) kl::db::stopMarkingCommits(corsa.kl5500);
}

void scriviRegistro(const RegistroCorsa& completo) {
    const QString percorso = FileRegistroCorsa();
    // On the disk before the rename: a power cut leaves the whole record or
    // none. A disk without room is told as such (61 "Disco pieno"), any
    // other failure as 70. The run goes on only once the record's new name
    // is on the disk too (the write's own sync of the folder).
    const kl::FileWrite scritto = kl::writeWholeFile(percorso, TestoRegistroCorsa(completo));
    if (!scritto) {
        const int numero = scritto.diskFull ? kl::err::DiskFull : kl::err::PermissionDenied;
        throw kl::AppError(numero, kl::standardErrorDescription(numero), percorso);
    }
    if (scritto.folderSyncError != 0) kl::raiseFileError(scritto.folderSyncError, QFileInfo(percorso).absolutePath());
}

}  // namespace

void RegistraCorsa(const RegistroCorsa& registro) {
    const QString percorso = FileRegistroCorsa();
    if (QFileInfo::exists(percorso) || QFileInfo(percorso).isSymLink())
        throw kl::AppError(kl::err::FileAlreadyExists, kl::standardErrorDescription(kl::err::FileAlreadyExists),
                           percorso);
    RegistroCorsa completo = registro;
    for (QString* p : {&completo.kl5500, &completo.copiaKL5500, &completo.vx7310, &completo.copiaVX7310})
        if (!p->isEmpty()) *p = percorsoPulito(kl::localPath(*p));
    completo.contatoreVX7310 = contatoreRicevute(completo.vx7310);
    completo.stato = StatoCorsa::InCorso;
    scriviRegistro(completo);
    corsaInCorso() = completo;
    kl::db::markCommits(completo.vx7310, MarcaCorsa(completo), *completo.contatoreVX7310);
    // The local database, which only this process commits to, has its
    // counter followed from now on, its commits unmarked (a mark would make a
    // real commit of one that changes nothing) until the run's last; one
    // whose counter cannot be read (a file in WAL mode) is not, and its last
    // commit then proves nothing.
    if (!completo.copiaKL5500.isEmpty() && QFileInfo(completo.kl5500).isFile())
        if (const std::optional<quint32> locale = kl::db::committedChangeCounter(completo.kl5500))
            kl::db::markCommits(completo.kl5500, QString(), *locale);
}

void UltimoCommitCorsa(const QString& baseDati) {
    const std::optional<RegistroCorsa>& corsa = corsaInCorso();
    if (corsa) kl::db::markCommitsAs(baseDati, MarcaUltimoCommitCorsa(*corsa));
}

void AggiornaRegistroCorsa() {
    std::optional<RegistroCorsa>& corsa = corsaInCorso();
    if (!corsa) return;
    // While the run's commits are marked, the mark of the last of them
    // proves the file as the run left it against the counter the record
    // holds (the next start reads both): the record need not follow each.
    if (kl::db::commitsMarked(corsa->vx7310, MarcaCorsa(*corsa)) ||
        kl::db::commitsMarked(corsa->vx7310, MarcaUltimoCommitCorsa(*corsa)))
        return;
    RegistroCorsa aggiornato = *corsa;
    aggiornato.contatoreVX7310 = contatoreRicevute(aggiornato.vx7310);
    if (aggiornato == *corsa) return;
    scriviRegistro(aggiornato);
    corsa = aggiornato;
}

void RegistraRicevuteRipristinate(const RegistroCorsa& registro) {
    RegistroCorsa ripristinato = registro;
    ripristinato.contatoreVX7310 = contatoreRicevute(ripristinato.vx7310);
    ripristinato.stato = StatoCorsa::RicevuteRipristinate;
    scriviRegistro(ripristinato);
}

void RicevuteRipristinateDallaCorsa() {
    std::optional<RegistroCorsa>& corsa = corsaInCorso();
    if (!corsa) return;
    nonPiuMarcate(*corsa);
    RegistroCorsa ripristinato = *corsa;
    ripristinato.contatoreVX7310 = contatoreRicevute(ripristinato.vx7310);
    ripristinato.stato = StatoCorsa::RicevuteRipristinate;
    scriviRegistro(ripristinato);
    corsa = ripristinato;
}

namespace {

// The run's record written again with `stato`. A record that cannot be
// written keeps the state it had (the next start reads that one), and the
// failure goes to the log under `chi`.
void registraStato(std::optional<RegistroCorsa>& corsa, StatoCorsa stato, const QString& chi) {
    RegistroCorsa nuovo = *corsa;
    nuovo.stato = stato;
    try {
        scriviRegistro(nuovo);
        corsa = nuovo;
    } catch (const kl::AppError& e) {
        kl::logError(e, chi);
    }
}

}  // namespace

void TerminaCorsa() {
    std::optional<RegistroCorsa>& corsa = corsaInCorso();
    if (!corsa) return;
    nonPiuMarcate(*corsa);
    registraStato(corsa, StatoCorsa::Terminata, QStringLiteral("TerminaCorsa"));
}

bool CorsaNonTerminataPresente() {
    // This process's own record counts too: a run whose restore failed left
    // it for the next start, and a new run would take it for its own.
    const QFileInfo file(FileRegistroCorsa());
    return file.exists() || file.isSymLink();
}

void AvvisoCorsaNonTerminata() {
    kl::MsgBox(righeMessaggio({QStringLiteral("Non è possibile eseguire l'operazione: il file"), FileRegistroCorsa(),
                               QStringLiteral("segnala un'operazione sulle basi dati non terminata, che all'avvio "
                                              "non è stato possibile concludere."),
                               QStringLiteral("Finché il file è presente nessuna operazione che modifica le basi "
                                              "dati con copie di backup può essere eseguita: le copie indicate nel "
                                              "file sono le sole che contengono le basi dati come erano prima "
                                              "dell'operazione interrotta."),
                               QStringLiteral("Le basi dati non sono state modificate. Riavviare il programma e, se "
                                              "il messaggio si ripete, contattare l'assistenza tecnica riportando "
                                              "questo messaggio.")}),
               kl::vbExclamation, QStringLiteral("Operazione sulle basi dati non terminata"));
}

bool CorsaNonTerminataImpedisce() {
    if (!CorsaNonTerminataPresente()) return false;
    AvvisoCorsaNonTerminata();
    return true;
}

void FineModificheCorsa() {
    std::optional<RegistroCorsa>& corsa = corsaInCorso();
    if (!corsa) return;
    const QString ultimo = MarcaUltimoCommitCorsa(*corsa);
    const bool annunciato = kl::db::commitsMarked(corsa->vx7310, ultimo) ||
                            (!corsa->copiaKL5500.isEmpty() && kl::db::commitsMarked(corsa->kl5500, ultimo));
    nonPiuMarcate(*corsa);
    if (!annunciato || corsa->stato != StatoCorsa::InCorso) return;
    registraStato(corsa, StatoCorsa::RipristinoDellaCorsa, QStringLiteral("FineModificheCorsa"));
}

namespace {

// Whether the record on the disk is not the one `corsa` wrote: a record that
// reads as one and names another run or other copies. What cannot be read
// as a record is no other run's: its removal is tried, and told when it
// fails.
bool registroDiUnAltraCorsa(const RegistroCorsa& corsa) {
    QFile file(FileRegistroCorsa());
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray testo = file.read(kMassimoRegistroCorsa + 1);
    const std::optional<RegistroCorsa> letto = LeggiRegistroCorsa(testo, nullptr);
    return letto && (letto->corsa != corsa.corsa || letto->copiaKL5500 != corsa.copiaKL5500 ||
                     letto->copiaVX7310 != corsa.copiaVX7310 || letto->vx7310 != corsa.vx7310);
}

}  // namespace

void LasciaRegistroCorsa() {
    if (corsaInCorso()) nonPiuMarcate(*corsaInCorso());
    corsaInCorso().reset();
}

void ConcludiCorsa() {
    if (!corsaInCorso()) return;
    if (registroDiUnAltraCorsa(*corsaInCorso())) {
        LasciaRegistroCorsa();
        return;
    }
    RimuoviRegistroCorsa();
}

void RimuoviRegistroCorsa() {
    if (corsaInCorso()) nonPiuMarcate(*corsaInCorso());
    corsaInCorso().reset();
    const QString percorso = FileRegistroCorsa();
    const QFileInfo file(percorso);
    if (!file.exists() && !file.isSymLink()) return;
    if (!QFile::remove(percorso)) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Non è stato possibile eliminare il file"), percorso,
                                   QStringLiteral("che segnala un'operazione sulle basi dati non terminata."),
                                   QStringLiteral("Eliminarlo prima di riavviare il programma: altrimenti all'avvio "
                                                  "le basi dati verranno ripristinate dalle copie in esso indicate.")}),
                   kl::vbCritical, QStringLiteral("Ripristino basi dati"));
        return;
    }
    try {
        kl::db::syncToDisk(file.absolutePath());
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("ConcludiCorsa"));
    }
}
