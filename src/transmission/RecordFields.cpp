#include "transmission/RecordFields.h"

#include "core/TextProcedures.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"

QString ComponiRecord(const QStringList& campi) {
    return QStringLiteral("#") + campi.join(QStringLiteral("#,#")) + QStringLiteral("#");
}

QString PulisciTestoRecord(const QString& riga) {
    QString pulita = riga;
    pulita.replace(QChar(10), QChar(u' ')).replace(QChar(13), QChar(u' '));
    return pulita.contains(u'#') ? ProteggiCancelletti(pulita) : pulita;
}

QString ProteggiCancelletti(const QString& riga) {
    if (riga.isEmpty()) return riga;
    QString testo = riga;
    testo.replace(QStringLiteral("#,#"), QStringLiteral("@@@"));
    testo = testo.mid(1, testo.size() - 2);
    testo.replace(QStringLiteral("#"), QStringLiteral("sharp"));
    testo.replace(QStringLiteral("@@@"), QStringLiteral("#,#"));
    return QStringLiteral("#") + testo + QStringLiteral("#");
}

QString CampoRecordInTesto(const kl::Variant& valore) {
    if (valore.isNull()) return QString();
    if (valore.isString()) return kl::CStr(valore);
    return kl::CStr(valore).trimmed();
}

QString FormattaDataAAAAMMGG(const QString& data) {
    if (data.isEmpty()) return QString();
    return kl::Format(kl::CDate(kl::Variant(data)), QStringLiteral("yyyymmdd"));
}

QString CampoVuotoR1A(const kl::Variant&) { return QString(); }
QString CampoVuotoR1B(const kl::Variant&) { return QString(); }

QString FlagRecord(const kl::Variant& valore) {
    return !valore.isNull() && kl::CBool(valore) ? QStringLiteral("S") : QStringLiteral("N");
}

QString DataRecord(const kl::Variant& valore) {
    return valore.isNull() ? QString() : kl::Format(valore, QStringLiteral("yyyymmdd"));
}

QString NumeroRecord(const kl::Variant& valore) {
    const QString testo = CampoRecordInTesto(valore);
    return valore.isNumber() ? VirgolaInPunto(testo) : testo;
}

QString NumeroRegionale(const kl::Variant& valore) { return CampoRecordInTesto(valore); }

QString ImportoRecord(const kl::Variant& valore, const QString& maschera) {
    if (valore.isNull()) return QString();
    return VirgolaInPunto(kl::Format(valore, maschera));
}

QString ImportoRecordObbligatorio(const kl::Variant& valore, const QString& maschera) {
    if (valore.isNull()) kl::raiseError(kl::err::InvalidUseOfNull);
    return ImportoRecord(valore, maschera);
}
