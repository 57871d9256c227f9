#include "maintenance/redownload/R140Fields.h"

#include "core/ReplyFieldRefusal.h"
#include "maintenance/closing/ClosingFiles.h"

qint32 CampiR140::intero(int n, const QString& nome, qint64 massimo) const {
    return static_cast<qint32>(ValoreDiRisposta(ConteggioDiRisposta(campo(n), massimo), di(n, nome)));
}

qint32 CampiR140::conteggio(int n, const QString& nome, qint64 massimo) const {
    return campo(n).isEmpty() ? 0 : intero(n, nome, massimo);
}

QString CampiR140::testo(int n, const QString& nome, qsizetype massimo) const {
    return ValoreDiRisposta(TestoRichiestoDiRisposta(campo(n), massimo), di(n, nome));
}

QString CampiR140::testoFino(int n, const QString& nome, qsizetype massimo) const {
    return ValoreDiRisposta(TestoDiRisposta(campo(n), massimo), di(n, nome));
}

QString CampiR140::unione(int prima, int seconda, const QString& nome, qsizetype massimo) const {
    const QString unite = campo(prima) + campo(seconda);
    return ValoreDiRisposta(TestoDiRisposta(unite, massimo),
                            {QStringLiteral("SCARICAR140CONSUNTIVO"), nome + QStringLiteral(" di ") + file_, unite});
}

QString CampiR140::data(int n, const QString& nome) const {
    if (campo(n).isEmpty()) return QString();
    return ValoreDiRisposta(DataDiRisposta(campo(n)), di(n, nome)).toString(QStringLiteral("dd/MM/yyyy"));
}

ImportoLireEuro CampiR140::euro(int n, const QString& nome) const {
    ValoreDiRisposta(ImportoDiRisposta(campo(n)), di(n, nome));
    return ImportoEuroScaricato(campo(n));
}

CampoDiRisposta CampiR140::di(int n, const QString& nome) const {
    return {QStringLiteral("SCARICAR140CONSUNTIVO"), nome + QStringLiteral(" di ") + file_, campo(n)};
}
