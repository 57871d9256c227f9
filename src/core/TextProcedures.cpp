#include "core/TextProcedures.h"

#include "core/BlankTrim.h"
#include "core/ValueConversions.h"
#include "platform/base/AppError.h"
#include "platform/base/ItalianLocale.h"

#include <QStringList>

QString VirgolaInPunto(const QString& testo) { return sostituisciPrimoTranneUltimo(testo, ',', '.'); }

QString EstraiCampoN(const QString& testo, QChar separatore, int n) {
    QString campo;
    int contati = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        campo += testo.at(i);
        const bool ultimo = i == testo.size() - 1;
        if (testo.at(i) != separatore && !ultimo) continue;
        ++contati;
        if (contati == n || ultimo) return campo.left(campo.size() - 1);
        campo.clear();
    }
    return QString();
}

QString EstraiElementoSplit(const QString& testo, const QString& delimitatore, int indice) {
    QStringList parti;
    if (!testo.isEmpty()) parti = delimitatore.isEmpty() ? QStringList{testo} : testo.split(delimitatore);
    if (indice < 0 || indice >= parti.size())
        kl::raiseError(kl::err::SubscriptOutOfRange, QStringLiteral("EstraiElementoSplit"));
    return senzaSpaziAgliEstremi(parti.at(indice));
}

int ContaPunti(const QString& testo) {
    const qsizetype punti = testo.count('.');
    if (punti > 255) kl::raiseError(kl::err::Overflow, QStringLiteral("ContaPunti"));
    return static_cast<int>(punti);
}

QString RaddoppiaApiciTesto(const QString& testo) { return QString(testo).replace('\'', QStringLiteral("''")); }

QString DuplicaApici(const QString& testo) { return RaddoppiaApiciTesto(testo); }

QString RimuoviApici(const QString& testo) { return QString(testo).remove('\''); }

QString FormattaDataPerServer(const QString& data) {
    static const char* const kMesi[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
    const QString coppia = data.mid(3, 2);
    QString mese;
    for (int m = 1; m <= 12; ++m) {
        if (coppia == QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'))) mese = QLatin1String(kMesi[m - 1]);
    }
    return data.left(2) + '-' + mese + '-' + data.mid(6, 10);
}

QString LeggiFormatoDataBreve() { return kl::italian::shortDatePattern(); }
