#include "maintenance/closing/ClosingFiles.h"

#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/ProgramFolder.h"
#include "core/RecordLines.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/TextFile.h"

#include <limits>
#include <optional>

void SegnalaControlloDati(AttesaScarico* attesa, bool resta) {
    if (!attesa) return;
    attesa->mostra(QStringLiteral("Controllo dati in corso..."));
    kl::yieldToMessageLoop();
    if (resta) return;
    attesa->nascondi();
    kl::yieldToMessageLoop();
}

qint64 PerOgniRecordScarico(const QString& nomeFile, const std::function<void()>& record) {
    kl::TextFileReader file(kl::inProgramFolder(nomeFile));
    qint64 righe = 0;
    while (!file.atEnd()) {
        ScomponiRecord(file.readLine().trimmed());
        record();
        ++righe;
    }
    return righe;
}

const QString& CampoScarico(int n) { return g_CampiRecord.at(static_cast<size_t>(n - 1)); }

double EuroScaricato(const QString& testo) { return ValoreImportoScaricato(testo); }

double LireDaEuroScaricato(const QString& testo) { return ImportoEuroScaricato(testo).lire; }

ImportoLireEuro ImportoEuroScaricato(const QString& testo) {
    return ConvertiImportoScaricato(testo, QStringLiteral("*E"));
}

kl::Variant NumeroComeLetto(const QString& testo) {
    if (testo.trimmed().isEmpty()) return testo;
    return ValoreImportoScaricato(testo);
}

namespace {

// The number of one or more ASCII digits; -1 for anything else.
int cifre(QStringView t) {
    if (t.isEmpty()) return -1;
    int n = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// The usual date of the files, read without the general parser (the bulk
// of a load's time otherwise): one or two digits of day and of month and
// four of year, between "/", none of them zero. It reads exactly as the
// general parser does; any other text is left to it.
std::optional<QDate> dataComune(QStringView t) {
    const qsizetype primo = t.indexOf(u'/');
    const qsizetype secondo = primo < 0 ? -1 : t.indexOf(u'/', primo + 1);
    if (primo < 1 || primo > 2 || secondo - primo - 1 < 1 || secondo - primo - 1 > 2 || t.size() - secondo - 1 != 4)
        return std::nullopt;
    const int giorno = cifre(t.first(primo));
    const int mese = cifre(t.sliced(primo + 1, secondo - primo - 1));
    const int anno = cifre(t.sliced(secondo + 1));
    if (giorno <= 0 || mese <= 0 || anno <= 0) return std::nullopt;
    return QDate(anno, mese, giorno);
}

}  // namespace

// The fields' texts are trimmed as views: a field is read, never copied.
QDate DataScaricata(const QString& testo) {
    const QStringView t = QStringView(testo).trimmed();
    const std::optional<QDate> comune = dataComune(t);
    const QDate data = comune ? *comune : QDate::fromString(t.toString(), QStringLiteral("d/M/yyyy"));
    if (!data.isValid()) kl::raiseError(kl::err::TypeMismatch, QStringLiteral("DataScaricata"));
    return data;
}

std::optional<qint32> InteroScaricatoSeIntero(const QString& testo) {
    const QStringView t = QStringView(testo).trimmed();
    // Digits only, after an optional sign: the conversion alone stops at a
    // NUL and would read "1", a NUL and "99" as 1.
    const qsizetype segno = t.startsWith(u'+') || t.startsWith(u'-') ? 1 : 0;
    if (t.size() == segno) return std::nullopt;
    // Their value as toInt gives it, read as they are checked: none beyond
    // the range of a Long.
    const bool negativo = segno == 1 && t[0] == u'-';
    const qint64 limite = negativo ? -qint64(std::numeric_limits<qint32>::min()) : std::numeric_limits<qint32>::max();
    qint64 valore = 0;
    for (qsizetype i = segno; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        valore = valore * 10 + (c - u'0');
        if (valore > limite) return std::nullopt;
    }
    return qint32(negativo ? -valore : valore);
}

qint32 InteroScaricato(const QString& testo) {
    const std::optional<qint32> valore = InteroScaricatoSeIntero(testo);
    if (!valore) kl::raiseError(kl::err::TypeMismatch, QStringLiteral("InteroScaricato"));
    return *valore;
}
