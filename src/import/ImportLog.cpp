#include "import/ImportLog.h"

#include "core/MessageLines.h"
#include "core/Processes.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/base/DiskSync.h"
#include "platform/base/Windows1252.h"
#include "platform/db/DbErrors.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <map>

namespace {

const QString kErroreSconosciuto = QStringLiteral("ERRORE SCONOSCIUTO.");

// The texts both record types share; the codes only activity values know,
// and the ones whose wording differs, are in each composer's own table.
QString testoComune(int codice) {
    switch (codice) {
    case 1:
        return QStringLiteral(
            "E' POSSIBILE IMPORTARE DATI ESCLUSIVAMENTE PER ATTIVITA' CONTENUTE NELLE PRATICHE GIA' "
            "SCARICATE DA INTERNET.");
    case 3: return QStringLiteral("IL TOTALE ALLIEVI FREQUENTANTI DEVE ESSERE SUPERIORE A 0.");
    case 4:
        return QStringLiteral(
            "IL TOTALE ALLIEVI FREQUENTANTI PER UN INTERVENTO HANDICAP DEVE ESSERE COMPRESO TRA 1 E "
            "3.");
    case 5: return QStringLiteral("L'IMPORTO SPESE SOSTENUTE NON PUO' ESSERE INFERIORE A 0.");
    case 6:
        return QStringLiteral(
            "I DATI RELATIVI ALLA SEDE PRESSO CUI SONO DISPONIBILI I GIUSTIFICATIVI SONO "
            "OBBLIGATORI.");
    case 7:
        return QStringLiteral("SEDE PRESSO CUI SONO DISPONIBILI I GIUSTIFICATIVI: CODICE ISTAT DEL COMUNE NON VALIDO.");
    case 8:
        return QStringLiteral(
            "SEDE PRESSO CUI SONO DISPONIBILI I GIUSTIFICATIVI: IL CAP DEVE ESSERE NUMERICO E DI 5 "
            "CIFRE.");
    case 9: return QStringLiteral("SEDE PRESSO CUI SONO DISPONIBILI I GIUSTIFICATIVI: NUMERO DI TELEFONO NON VALIDO.");
    case 11: return QStringLiteral("RECORD GIA' PRESENTE NELLA BASE DATI, L'UTENTE HA DECISO DI NON SOVRASCRIVERE.");
    case 13:
        return QStringLiteral(
            "LE ORE SVOLTE E I VALORI ATTESI DEVONO ESSERE INDICATI PER TUTTI I CENTRI DI COSTO "
            "PRESENTI IN ISTRUTTORIA");
    case 15:
        return QStringLiteral(
            "IL RECORD CORRISPONDE AD UN CORSO ACCORPATO, NON E' PRESENTE NEL FILE IL RECORD "
            "RELATIVO AL CORSO PRINCIPALE.");
    case 16:
        return QStringLiteral(
            "IL RECORD CORRISPONDE AD UN INTERVENTO HANDICAP, NON E' PRESENTE NEL FILE IL RECORD "
            "RELATIVO AL CORSO IN CUI SI REALIZZA L'INTEGRAZIONE.");
    case 17:
        return QStringLiteral(
            "IL RECORD, RELATIVO AD UN CORSO ACCORPATO, VIENE RIFIUTATO IN QUANTO E' STATO "
            "RIFIUTATO QUELLO RELATIVO AL CORSO PRINCIPALE.");
    case 18:
        return QStringLiteral(
            "IL RECORD, RELATIVO AD UN INTERVENTO HANDICAP, VIENE RIFIUTATO IN QUANTO E' STATO "
            "RIFIUTATO QUELLO RELATIVO AL CORSO IN CUI SI REALIZZA L'INTEGRAZIONE.");
    case 19:
        return QStringLiteral(
            "ANOMALIA: CORSO ACCORPATO O INTERVENTO HANDICAP CONTROLLATO PRIMA DEL "
            "PRINCIPALE/PADRE!!!");
    case 100: return QStringLiteral("l'IMPORTAZIONE DI PRATICHE CON GESTIONE COMMITTENTI NON E' ANCORA GESTITA.");
    default: return QString();
    }
}

QString componi(const QString& tipo, const QString& riga, qint16 codice, const QString& testo) {
    return QStringLiteral("RIGA: #") + tipo + QStringLiteral("#,") + riga + kACapo + QStringLiteral("Err. ") +
           QString::number(codice) + QStringLiteral(": ") + testo + QStringLiteral("\n\r\r\n");
}

const QString kScriviNelLog = QStringLiteral("ScriviNelLogImportazione");

// The first entry each log could not take since it was started: the import
// then tells that the log does not hold its errors.
std::map<QString, kl::AppError>& logNonScritti() {
    static std::map<QString, kl::AppError> nonScritti;
    return nonScritti;
}

// The error of a log that did not take its bytes: 61 "Disco pieno" for a
// disk without room, else 70.
kl::AppError erroreDiScrittura(bool pieno) {
    const int numero = pieno ? kl::err::DiskFull : kl::err::PermissionDenied;
    return kl::AppError(numero, kl::standardErrorDescription(numero), kScriviNelLog);
}

bool causaDiscoPieno(int causa) { return causa == ENOSPC || causa == EFBIG || causa == EDQUOT; }

[[noreturn]] void nonScritto(const QString& percorso, const kl::AppError& errore) {
    logNonScritti().try_emplace(percorso, errore);
    throw errore;
}

// Appends the bytes at the end of the file, created when missing: the log
// grows entry by entry without being written again. An entry that does not
// reach the disk whole is taken back (a log it created is removed), so the
// log holds whole entries only; 61 "Disco pieno" on a disk without room,
// else 70.
void aggiungiAlFile(const QString& percorso, const QString& testo) {
    const bool nuovo = !QFileInfo::exists(percorso);
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        const int numero = QFileInfo(percorso).dir().exists() ? kl::err::PermissionDenied : kl::err::PathNotFound;
        nonScritto(percorso, kl::AppError(numero, kl::standardErrorDescription(numero), kScriviNelLog));
    }
    const qint64 prima = file.size();
    const QByteArray byte = kl::windows1252::encode(testo);
    errno = 0;
    bool scritto = file.write(byte) == byte.size() && file.flush();
    // The close may still meet the disk's refusal: the entry counts only
    // once it is through.
    if (scritto) {
        file.close();
        scritto = file.error() == QFileDevice::NoError;
    }
    if (scritto) return;
    const bool pieno = causaDiscoPieno(errno) || file.error() == QFileDevice::ResourceError;
    file.close();
    if (nuovo)
        QFile::remove(percorso);
    else
        QFile::resize(percorso, prima);
    nonScritto(percorso, erroreDiScrittura(pieno));
}

}  // namespace

QString FileLogImportazione(const QString& percorsoFile) {
    const qsizetype cartella = std::max(percorsoFile.lastIndexOf(u'/'), percorsoFile.lastIndexOf(u'\\'));
    const qsizetype punto = percorsoFile.indexOf(u'.', cartella + 1);
    return (punto < 0 ? percorsoFile : percorsoFile.left(punto)) + QStringLiteral("_ERRIMP.LOG");
}

void IniziaLogImportazione(const QString& fileLog) {
    if (QFileInfo::exists(fileLog)) QFile::remove(fileLog);
    logNonScritti().erase(fileLog);
}

std::optional<kl::AppError> ConcludiLogImportazione(const QString& fileLog) {
    QFile file(fileLog);
    if (file.exists() && logNonScritti().find(fileLog) == logNonScritti().end()) {
        // The bytes and, for a log this import created, its name in the
        // folder: both must stay after a power cut.
        errno = 0;
        int causa = file.open(QIODevice::ReadWrite) ? kl::syncDescriptor(file.handle()) : errno;
        if (causa == 0) causa = kl::syncFolderOf(fileLog);
        if (causa != 0) logNonScritti().try_emplace(fileLog, erroreDiScrittura(causaDiscoPieno(causa)));
    }
    const auto trovato = logNonScritti().find(fileLog);
    if (trovato == logNonScritti().end()) return std::nullopt;
    return trovato->second;
}

void ScriviNelLogImportazione(const QString& fileLog, const QString& percorsoFile, const QString& voce) {
    QString testo;
    if (!QFileInfo::exists(fileLog))
        testo = QStringLiteral("ERRORI DI IMPORTAZIONE FILE: ") + percorsoFile + QStringLiteral(", ") +
                kl::clock().today().toString(QStringLiteral("dd/MM/yyyy")) + kACapo + kACapo;
    aggiungiAlFile(fileLog, testo + voce + kACapo);
}

QString VoceErroreImportazione(const QString& procedura, const kl::AppError& errore) {
    return procedura + QStringLiteral(" - ") + QString::number(errore.number()) + QStringLiteral(" - ") +
           errore.description() + kACapo + QStringLiteral("Impossibile continuare l'operazione.");
}

kl::AppError ErroreConPosizione(const kl::AppError& errore, const QString& dove) {
    if (errore.number() != kl::dberr::FieldTooSmall || dove.isEmpty()) return errore;
    kl::AppError conPosizione(errore.number(), errore.description() + QStringLiteral(" (") + dove + u')',
                              errore.source());
    if (!errore.detail().isEmpty()) conPosizione.addDetail(errore.detail().split(u'\n'));
    return conPosizione;
}

QString TestoErroreRecordB(int codice) {
    switch (codice) {
    case 2:
        return QStringLiteral(
            "E' POSSIBILE GESTIRE ESCLUSIVAMENTE I QUADRIMESTRI NON INFERIORI AL 3° 2000, E LA "
            "CHIUSURA.");
    case 24: return QStringLiteral("L'ATTIVITA' FORMATIVA RISULTA GIA' RENDICONTATA IN MODO DEFINITIVO.");
    default: break;
    }
    const QString testo = testoComune(codice);
    return testo.isEmpty() ? kErroreSconosciuto : testo;
}

QString TestoErroreRecordC(int codice) {
    switch (codice) {
    case 2: return QStringLiteral("E' POSSIBILE GESTIRE ESCLUSIVAMENTE QUADRIMESTRI non inferiori al 3-2000");
    case 10: return QStringLiteral("CENTRO DI COSTO NON VALIDO.");
    case 12: return QStringLiteral("RECORD SENZA CORRISPONDENTE RECORD DI TIPO B.");
    case 14: return QStringLiteral("CENTRO DI COSTO NON APPROVATO IN ISTRUTTORIA.");
    case 20:
        return QStringLiteral("IL VALORE ATTESO SUPERA QUELLO INDICATO IN ISTRUTTORIA SULLO STESSO CENTRO DI COSTO");
    case 21:
        return QStringLiteral("LA SOMMA DEI V.A. ALL'INTERNO DEI CENTRI DI COSTO CHE CONCORRONO AL ") +
               QStringLiteral(
                   "CALCOLO DEL TOTALE ISTRUTTORIA, NON DEVE SUPERARE IL TOTALE ALLIEVI FREQUENTANTI NEL "
                   "QUADRIMESTRE");
    case 22:
        return QStringLiteral("I SINGOLI V.A. ALL'INTERNO DEI CENTRI DI COSTO CHE NON CONCORRONO AL ") +
               QStringLiteral(
                   "CALCOLO DEL TOTALE ISTRUTTORIA, NON DEVONO SUPERARE IL TOTALE ALLIEVI FREQUENTANTI NEL "
                   "QUADRIMESTRE");
    case 23:
        return QStringLiteral("LE ORE INDICATE SULLA SPESA 11.3 NON POSSONO SUPERARE IL TOTALE ORE IN ISTRUTTORIA");
    case 24: return QStringLiteral("L'ATTIVITA' FORMATIVA RISULTA GIA' RENDICONTATA IN MODO DEFINITIVO");
    default: break;
    }
    const QString testo = testoComune(codice);
    return testo.isEmpty() ? kErroreSconosciuto : testo;
}

QString ComponiErroreRecordB(const QString& riga, qint16 codice) {
    return componi(QStringLiteral("B"), riga, codice, TestoErroreRecordB(codice));
}

QString ComponiErroreRecordC(const QString& riga, qint16 codice) {
    return componi(QStringLiteral("C"), riga, codice, TestoErroreRecordC(codice));
}

void VisLog(const QString& fileLog) {
    try {
        ShellAttendi(QStringLiteral("notepad ") + fileLog, 1);
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("VisLog - ") + QString::number(e.number()) + QStringLiteral(" - ") + e.description() +
                       kACapo + QStringLiteral("Impossibile visualizzare il file di log.") + kACapo + kACapo +
                       QStringLiteral("Sarà possibile visualizzarlo in un secondo tempo ") +
                       QStringLiteral("entrando in Gestione Risorse, cliccando con il tasto destro del mouse ") +
                       QStringLiteral("sul file ") + fileLog +
                       QStringLiteral(", selezionando Apri con... e NotePad dall'elenco ") +
                       QStringLiteral("che comparirà a video."),
                   kl::vbCritical, QStringLiteral("DICHIARAZIONE DI SPESA"));
    }
}
