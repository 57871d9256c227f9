#include "services/LoaderRun.h"

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "core/LineInput.h"
#include "core/ReplyColumnValue.h"
#include "core/ValueConversions.h"
#include "platform/base/AppError.h"
#include "platform/base/ProgramPath.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/base/Windows1252.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "services/LoaderWindow.h"

#include <QFile>
#include <QLocale>

#include <cmath>

namespace caricamento {

bool esegui(FinestraCaricamento& finestra, const QString& nomeCaricatore, RitentaInDebug ritenta,
            const std::function<bool()>& corpo) {
    kl::DebugRetry retry(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
    if (ritenta == RitentaInDebug::No) retry.maxAttempts(1);
    return esegui(finestra.ErroreCaricamento, nomeCaricatore, retry, {}, corpo);
}

bool esegui(QString& errore, const QString& nomeCaricatore, kl::DebugRetry& retry,
            const std::function<void(const kl::AppError&)>& mostra, const std::function<bool()>& corpo) {
    bool esito = false;
    retry.onError([&](const kl::AppError& e) {
        errore = nomeCaricatore + QStringLiteral(" - ") + e.numberAndDescription();
        if (mostra) mostra(e);
    });
    const bool completato = retry.run([&] {
        kl::Transaction transazione(*g_dbKL5500);
        esito = corpo();
        if (esito) transazione.commit();
    });
    return completato && esito;
}

namespace {

QByteArray contenuto(const QString& percorso) {
    QFile file(kl::programpath::resolve(percorso));
    if (!file.exists()) kl::raiseError(kl::err::FileNotFound, QStringLiteral("caricamento"));
    if (!file.open(QIODevice::ReadOnly)) kl::raiseError(kl::err::PermissionDenied, QStringLiteral("caricamento"));
    return file.readAll();
}

}  // namespace

// CR LF, CR and a lone LF end a line: the downloaded files come from another
// system's writer.
QStringList righe(const QString& percorso) { return kl::textfile::windows1252Lines(contenuto(percorso)); }

VisteRighe righeViste(const QString& percorso) {
    const QByteArray byte = contenuto(percorso);
    return VisteRighe(QByteArrayView(byte));
}

void avanzaBarra(FinestraCaricamento& finestra) {
    if (finestra.valoreBarra() < finestra.massimoBarra()) finestra.impostaValoreBarra(finestra.valoreBarra() + 1);
}

void mostraInizio(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella) {
    finestra.mostraFile(percorso);
    finestra.mostraTabella(tabella);
    finestra.mostraRecord(QStringLiteral("0"));
}

namespace {

// The count's digits (a count is not negative), written into the same text
// line after line: without a new text each time, unless the window kept
// the last one (it keeps it as it was).
void scriviConta(QString& testo, qint64 conta) {
    char16_t cifre[20];
    int n = 0;
    do {
        cifre[n++] = char16_t(u'0' + conta % 10);
        conta /= 10;
    } while (conta > 0);
    testo.resize(n);
    char16_t* const destinazione = reinterpret_cast<char16_t*>(testo.data());
    for (int i = 0; i < n; ++i) destinazione[i] = cifre[n - 1 - i];
}

}  // namespace

Scorrimento scorriRighe(kl::Database& db, FinestraCaricamento& finestra, const QString& percorso,
                        const QString& tabella,
                        const std::function<bool(kl::Recordset& rs, const std::array<QString, 51>& campi)>& riga) {
    Scorrimento esito;
    esito.rs = db.openRecordset(tabella, kl::RecordsetType::Dynaset);
    const VisteRighe linee = righeViste(percorso);
    mostraInizio(finestra, percorso, tabella);
    QString conta;
    for (const QStringView linea : linee) {
        ScomponiRecordScarico(finestra, senzaSpaziAgliEstremi(linea));
        if (!riga(*esito.rs, finestra.CampiScarico)) {
            esito.completo = false;
            return esito;
        }
        ++esito.conta;
        scriviConta(conta, esito.conta);
        finestra.mostraRecord(conta);
        avanzaBarra(finestra);
    }
    return esito;
}

double numero(const QString& campo) {
    if (campo.trimmed().isEmpty()) kl::raiseError(kl::err::TypeMismatch, QStringLiteral("caricamento"));
    return kl::CDbl(kl::Variant(campo));
}

double numeroConPunto(const QString& campo) {
    QLocale conPunto = QLocale::c();
    conPunto.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double valore = conPunto.toDouble(campo.trimmed(), &ok);
    if (!ok) kl::raiseError(kl::err::TypeMismatch, QStringLiteral("caricamento"));
    return valore;
}

// A field of plain digits (the usual one) is its own value, read without
// the general conversions when it is within the type's range; any other
// field keeps their rules and errors.
kl::Variant inLong(const QString& campo) {
    if (const std::optional<double> cifre = valoreDiCifre(campo)) return kl::Variant::fromLong(qint32(*cifre));
    numero(campo);
    return kl::Variant::fromLong(kl::CLng(kl::Variant(campo)));
}

kl::Variant inIntero(const QString& campo) {
    if (const std::optional<double> cifre = valoreDiCifre(campo); cifre && *cifre <= 32767)
        return kl::Variant::fromInteger(qint16(*cifre));
    numero(campo);
    return kl::Variant::fromInteger(kl::CInt(kl::Variant(campo)));
}

kl::Variant inByte(const QString& campo) {
    if (const std::optional<double> cifre = valoreDiCifre(campo); cifre && *cifre <= 255)
        return kl::Variant::fromByte(quint8(*cifre));
    numero(campo);
    return kl::Variant::fromByte(kl::CByte(kl::Variant(campo)));
}

CampoDiRisposta campoScaricato(const QString& file, const QString& colonna, const QString& testo) {
    return {QStringLiteral("DATIPRATICHE"), colonna + QStringLiteral(" di ") + file, testo};
}

CampoLetto<kl::Variant> conteggioPerColonna(const QString& testo, int tipo) {
    const qint64 massimo = tipo == kl::dbType::Byte      ? kMassimoByte
                           : tipo == kl::dbType::Integer ? kMassimoInteger
                                                         : kMassimoLong;
    const CampoLetto<qint64> letto = ConteggioDiRisposta(testo, massimo);
    if (!letto) return {std::nullopt, letto.motivo};
    switch (tipo) {
    case kl::dbType::Byte: return {kl::Variant::fromByte(quint8(*letto)), QString()};
    case kl::dbType::Integer: return {kl::Variant::fromInteger(qint16(*letto)), QString()};
    default: return {kl::Variant::fromLong(qint32(*letto)), QString()};
    }
}

kl::Variant valorePerColonna(const kl::Recordset& rs, int indice, const CampoDiRisposta& campo) {
    const int tipo = rs.fieldType(indice);
    const bool intero = tipo == kl::dbType::Byte || tipo == kl::dbType::Integer || tipo == kl::dbType::Long;
    return ValoreDiRisposta(intero ? conteggioPerColonna(campo.testo, tipo)
                                   : ValorePerColonna(campo.testo, tipo, rs.fieldSize(indice)),
                            campo);
}

QString numeroCriterio(const QString& campo) {
    const double valore = numero(campo);
    // A whole number of fewer than 16 digits reads as its digits (most
    // keys), without the general conversion.
    if (valore == std::trunc(valore) && std::fabs(valore) < 1e15) return QString::number(qint64(valore));
    return kl::CStr(kl::Variant(valore)).replace(QChar(','), QChar('.'));
}

}  // namespace caricamento
