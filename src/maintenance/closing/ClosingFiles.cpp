#include "maintenance/closing/ClosingFiles.h"

#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/ProgramFolder.h"
#include "core/RecordLines.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"

#include <QCoreApplication>

void SegnalaControlloDati(AttesaScarico* attesa, bool resta) {
    if (!attesa) return;
    attesa->mostra(QStringLiteral("Controllo dati in corso..."));
    QCoreApplication::processEvents();
    if (resta) return;
    attesa->nascondi();
    QCoreApplication::processEvents();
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

double LireDaEuroScaricato(const QString& testo) { return ConvertiImportoScaricato(testo, QStringLiteral("*E")).lire; }

kl::Variant NumeroComeLetto(const QString& testo) {
    if (testo.trimmed().isEmpty()) return testo;
    return ValoreImportoScaricato(testo);
}

QDate DataScaricata(const QString& testo) {
    const QDate data = QDate::fromString(testo.trimmed(), QStringLiteral("d/M/yyyy"));
    if (!data.isValid()) kl::raiseError(kl::err::TypeMismatch, QStringLiteral("DataScaricata"));
    return data;
}

qint32 InteroScaricato(const QString& testo) {
    bool ok = false;
    const qint32 valore = testo.trimmed().toInt(&ok);
    if (!ok) kl::raiseError(kl::err::TypeMismatch, QStringLiteral("InteroScaricato"));
    return valore;
}
