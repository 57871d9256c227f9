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

// The usual date of the files, read without the general parser (the bulk
// of a load's time otherwise): one or two digits of day and of month and
// four of year, between "/", none of them zero. It reads exactly as the
// general parser does; any other text is left to it. One pass over the
// characters: a date is read for every receipt.
std::optional<QDate> dataComune(QStringView t) {
    const qsizetype n = t.size();
    if (n < 8 || n > 10) return std::nullopt;
    const char16_t* const c = t.utf16();
    qsizetype i = 0;
    // The digits from i up to `massimo` of them, at least one; -1 for none.
    const auto cifre = [&](int massimo) {
        int valore = 0;
        int lette = 0;
        for (; lette < massimo && i < n && c[i] >= u'0' && c[i] <= u'9'; ++lette, ++i)
            valore = valore * 10 + (c[i] - u'0');
        return lette > 0 ? valore : -1;
    };
    const int giorno = cifre(2);
    if (giorno < 0 || i == n || c[i++] != u'/') return std::nullopt;
    const int mese = cifre(2);
    if (mese < 0 || i == n || c[i++] != u'/') return std::nullopt;
    const qsizetype inizioAnno = i;
    const int anno = cifre(4);
    if (anno < 0 || i != n || i - inizioAnno != 4) return std::nullopt;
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
