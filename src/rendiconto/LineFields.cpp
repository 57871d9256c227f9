#include "rendiconto/LineFields.h"

#include "core/BlankTrim.h"
#include "core/ReplyFieldRefusal.h"
#include "maintenance/closing/ClosingFiles.h"
#include "rendiconto/RendFieldValues.h"

qint32 CampiDiRiga::intero(int n, const QString& nome, qint64 massimo) const {
    return static_cast<qint32>(ValoreDiRisposta(ConteggioDiRisposta(campo(n), massimo), di(n, nome)));
}

qint32 CampiDiRiga::conteggio(int n, const QString& nome, qint64 massimo) const {
    return campo(n).isEmpty() ? 0 : intero(n, nome, massimo);
}

QString CampiDiRiga::testo(int n, const QString& nome, qsizetype massimo) const {
    return ValoreDiRisposta(TestoRichiestoDiRisposta(campo(n), massimo), di(n, nome));
}

QString CampiDiRiga::testoFino(int n, const QString& nome, qsizetype massimo) const {
    return ValoreDiRisposta(TestoDiRisposta(campo(n), massimo), di(n, nome));
}

QString CampiDiRiga::senzaSpazi(int n, const QString& nome, qsizetype massimo, bool richiesto) const {
    const QString pulito = senzaSpaziAgliEstremi(campo(n));
    return ValoreDiRisposta(richiesto ? TestoRichiestoDiRisposta(pulito, massimo) : TestoDiRisposta(pulito, massimo),
                            di(n, nome));
}

kl::Variant CampiDiRiga::testoS(int n, const QString& nome, qsizetype massimo) const {
    senzaSpazi(n, nome, massimo);
    return rendiconto::testoS(campo(n));
}

QString CampiDiRiga::unoDi(int n, const QString& nome, const QStringList& ammessi) const {
    const QString pulito = senzaSpazi(n, nome, -1);
    if (pulito.isEmpty() || ammessi.contains(pulito)) return pulito;
    RifiutaCampoDiRisposta(di(n, nome), QStringLiteral("non è uno dei valori ") + ammessi.join(QStringLiteral(", ")));
}

QString CampiDiRiga::dataNascita(int n, const QString& nome) const {
    return ValoreDiRisposta(DataNascitaDiRisposta(campo(n)), di(n, nome));
}

QString CampiDiRiga::unione(int prima, int seconda, const QString& nome, qsizetype massimo) const {
    const QString unite = campo(prima) + campo(seconda);
    return ValoreDiRisposta(TestoDiRisposta(unite, massimo), {servizio_, nome + QStringLiteral(" di ") + file_, unite});
}

QString CampiDiRiga::data(int n, const QString& nome) const {
    if (campo(n).isEmpty()) return QString();
    return ValoreDiRisposta(DataDiRisposta(campo(n)), di(n, nome)).toString(QStringLiteral("dd/MM/yyyy"));
}

ImportoLireEuro CampiDiRiga::euro(int n, const QString& nome) const {
    ValoreDiRisposta(ImportoDiRisposta(campo(n)), di(n, nome));
    return ImportoEuroScaricato(campo(n));
}

double CampiDiRiga::importo(int n, const QString& nome) const {
    return ValoreDiRisposta(ImportoDiRisposta(campo(n)), di(n, nome)).valore;
}

double CampiDiRiga::numeroConPunto(int n, const QString& nome) const {
    if (campo(n).isEmpty()) return 0;
    if (campo(n).contains(QLatin1Char(',')))
        RifiutaCampoDiRisposta(di(n, nome), QStringLiteral("non è un numero con il punto per i decimali"));
    return importo(n, nome);
}

qint16 CampiDiRiga::percentuale(int n, const QString& nome) const {
    return ValoreDiRisposta(PercentualeDiRisposta(campo(n)), di(n, nome));
}

CampoDiRisposta CampiDiRiga::di(int n, const QString& nome) const {
    return {servizio_, nome + QStringLiteral(" di ") + file_, campo(n)};
}

QString ServizioDelFile(const QString& nomeFile) {
    return nomeFile.startsWith(QLatin1String("R140_"), Qt::CaseInsensitive) ? QStringLiteral("SCARICAR140CONSUNTIVO")
                                                                            : QStringLiteral("RENDICONTO");
}
