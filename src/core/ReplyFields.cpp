#include "core/ReplyFields.h"

#include <charconv>
#include <limits>
#include <string>
#include <utility>

namespace {

template <class T>
CampoLetto<T> rifiutato(const QString& motivo) {
    return {std::nullopt, motivo};
}

template <class T>
CampoLetto<T> letto(T valore) {
    return {std::move(valore), QString()};
}

// The text without the blanks (U+0020 only) around it.
QStringView senzaSpazi(const QString& testo) {
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo[inizio] == u' ') ++inizio;
    while (fine > inizio && testo[fine - 1] == u' ') --fine;
    return QStringView(testo).mid(inizio, fine - inizio);
}

bool cifra(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

bool soloCifre(QStringView testo) {
    if (testo.isEmpty()) return false;
    for (const QChar c : testo)
        if (!cifra(c)) return false;
    return true;
}

// The value of a run of ASCII digits, or none past `massimo`.
std::optional<qint64> valoreCifre(QStringView cifre, qint64 massimo) {
    qint64 valore = 0;
    for (const QChar c : cifre) {
        const qint64 d = c.unicode() - u'0';
        if (valore > (massimo - d) / 10) return std::nullopt;
        valore = valore * 10 + d;
    }
    return valore;
}

QString intervallo(qint64 minimo, qint64 massimo) {
    return QStringLiteral("non è un numero intero da ") + QString::number(minimo) + QStringLiteral(" a ") +
           QString::number(massimo);
}

const QString kVuoto = QStringLiteral("è vuoto");

}  // namespace

CampoLetto<qint64> InteroDiRisposta(const QString& testo, qint64 minimo, qint64 massimo) {
    QStringView t = senzaSpazi(testo);
    if (t.isEmpty()) return rifiutato<qint64>(kVuoto);
    const bool negativo = t.front() == u'-';
    if (negativo) t = t.mid(1);
    if (!soloCifre(t)) return rifiutato<qint64>(QStringLiteral("non è un numero intero"));
    const std::optional<qint64> assoluto = valoreCifre(t, std::numeric_limits<qint64>::max());
    if (!assoluto) return rifiutato<qint64>(intervallo(minimo, massimo));
    const qint64 valore = negativo ? -*assoluto : *assoluto;
    if (valore < minimo || valore > massimo) return rifiutato<qint64>(intervallo(minimo, massimo));
    return letto(valore);
}

CampoLetto<ImportoLetto> ImportoDiRisposta(const QString& testo, SegnoImporto segno) {
    QStringView t = senzaSpazi(testo);
    if (t.isEmpty()) return rifiutato<ImportoLetto>(kVuoto);
    const QString nonImporto = QStringLiteral("non è un importo");
    const bool negativo = t.front() == u'-';
    if (negativo) {
        if (segno == SegnoImporto::SoloPositivo) return rifiutato<ImportoLetto>(QStringLiteral("è negativo"));
        t = t.mid(1);
    }
    // The whole part's digits and the decimals, by the form.
    QString intera;
    QStringView decimali;
    const qsizetype virgola = t.indexOf(u',');
    if (virgola >= 0) {
        decimali = t.mid(virgola + 1);
        const QStringList gruppi = t.left(virgola).toString().split(u'.');
        for (qsizetype i = 0; i < gruppi.size(); ++i) {
            const QString& g = gruppi[i];
            const bool misura = gruppi.size() == 1 || (i == 0 ? g.size() >= 1 && g.size() <= 3 : g.size() == 3);
            if (!misura || !soloCifre(g)) return rifiutato<ImportoLetto>(nonImporto);
            intera += g;
        }
        if (!soloCifre(decimali)) return rifiutato<ImportoLetto>(nonImporto);
    } else {
        const qsizetype punto = t.indexOf(u'.');
        intera = (punto < 0 ? t : t.left(punto)).toString();
        if (punto >= 0) {
            decimali = t.mid(punto + 1);
            if (!soloCifre(decimali)) return rifiutato<ImportoLetto>(nonImporto);
        }
        if (!soloCifre(intera)) return rifiutato<ImportoLetto>(nonImporto);
    }
    if (decimali.size() > 4) return rifiutato<ImportoLetto>(QStringLiteral("ha più di quattro decimali"));
    const QString fuoriScala = QStringLiteral("è fuori dall'intervallo degli importi");
    // The scaled value: the whole part times 10000 plus the decimals.
    const std::optional<qint64> parteIntera = valoreCifre(intera, std::numeric_limits<qint64>::max() / 10000);
    if (!parteIntera) return rifiutato<ImportoLetto>(fuoriScala);
    QString quattro = decimali.toString();
    while (quattro.size() < 4) quattro += u'0';
    const qint64 frazione = *valoreCifre(quattro, 9999);
    if (*parteIntera > (std::numeric_limits<qint64>::max() - frazione) / 10000)
        return rifiutato<ImportoLetto>(fuoriScala);
    qint64 scalato = *parteIntera * 10000 + frazione;
    if (negativo) scalato = -scalato;
    const std::string decimale = ((negativo ? QStringLiteral("-") : QString()) + intera +
                                  (decimali.isEmpty() ? QString() : QStringLiteral(".") + decimali.toString()))
                                     .toStdString();
    double valore = 0;
    std::from_chars(decimale.data(), decimale.data() + decimale.size(), valore);
    return letto(ImportoLetto{scalato, valore});
}

CampoLetto<double> DecimaleDiRisposta(const QString& testo, SeparatoreDecimale separatore, SegnoImporto segno) {
    QStringView t = senzaSpazi(testo);
    if (t.isEmpty()) return rifiutato<double>(kVuoto);
    const bool negativo = t.front() == u'-';
    if (negativo) {
        if (segno == SegnoImporto::SoloPositivo) return rifiutato<double>(QStringLiteral("è negativo"));
        t = t.mid(1);
    }
    qsizetype posizione = t.indexOf(u'.');
    if (posizione < 0 && separatore == SeparatoreDecimale::PuntoOVirgola) posizione = t.indexOf(u',');
    QStringView intera = posizione < 0 ? t : t.left(posizione);
    QStringView decimali = posizione < 0 ? QStringView() : t.mid(posizione + 1);
    if (!soloCifre(intera) || (posizione >= 0 && !soloCifre(decimali)))
        return rifiutato<double>(QStringLiteral("non è un numero decimale"));
    while (intera.size() > 1 && intera.front() == u'0') intera = intera.mid(1);
    while (!decimali.isEmpty() && decimali.back() == u'0') decimali.chop(1);
    constexpr qsizetype kCifreDouble = 15;
    if ((intera == u"0" ? 0 : intera.size()) + decimali.size() > kCifreDouble)
        return rifiutato<double>(QStringLiteral("ha più di 15 cifre"));
    const std::string decimale =
        (intera.toString() + (decimali.isEmpty() ? QString() : QStringLiteral(".") + decimali.toString()))
            .toStdString();
    double valore = 0;
    std::from_chars(decimale.data(), decimale.data() + decimale.size(), valore);
    return letto(negativo && valore != 0 ? -valore : valore);
}

CampoLetto<bool> SiNoDiRisposta(const QString& testo) {
    const QString t = senzaSpazi(testo).toString().toLower();
    if (t.isEmpty()) return rifiutato<bool>(kVuoto);
    static const QStringList si{QStringLiteral("true"), QStringLiteral("vero"), QStringLiteral("yes"),
                                QStringLiteral("sì"),   QStringLiteral("si"),   QStringLiteral("on")};
    static const QStringList no{QStringLiteral("false"), QStringLiteral("falso"), QStringLiteral("no"),
                                QStringLiteral("off")};
    if (si.contains(t)) return letto(true);
    if (no.contains(t)) return letto(false);
    const CampoLetto<qint64> numero = InteroDiRisposta(t, -kMassimoLong - 1, kMassimoLong);
    if (!numero) return rifiutato<bool>(QStringLiteral("non è un valore sì/no"));
    return letto(*numero != 0);
}

// serves: ConvertiDataFormatoSistema
CampoLetto<QDate> DataDiRisposta(const QString& testo) {
    const QStringView t = senzaSpazi(testo);
    if (t.isEmpty()) return rifiutato<QDate>(kVuoto);
    const QString forma = QStringLiteral("non è una data nella forma gg/mm/aaaa");
    const QList<QStringView> parti = t.split(u'/');
    if (parti.size() != 3) return rifiutato<QDate>(forma);
    const QStringView giorno = parti[0], mese = parti[1], anno = parti[2];
    if (!soloCifre(giorno) || giorno.size() > 2 || !soloCifre(mese) || mese.size() > 2 || !soloCifre(anno) ||
        anno.size() != 4)
        return rifiutato<QDate>(forma);
    const int a = int(*valoreCifre(anno, 9999));
    if (a < 100) return rifiutato<QDate>(QStringLiteral("ha un anno prima del 100"));
    const QDate data(a, int(*valoreCifre(mese, 99)), int(*valoreCifre(giorno, 99)));
    if (!data.isValid()) return rifiutato<QDate>(QStringLiteral("non è una data esistente"));
    return letto(data);
}

CampoLetto<QString> DataNascitaDiRisposta(const QString& testo) {
    const QStringView t = senzaSpazi(testo);
    if (t.isEmpty()) return letto(QString());
    if (t.size() != 8 || !soloCifre(t))
        return rifiutato<QString>(QStringLiteral("non è una data di nascita nella forma ggmmaaaa"));
    const int a = int(*valoreCifre(t.mid(4), 9999));
    if (a < 100) return rifiutato<QString>(QStringLiteral("ha un anno prima del 100"));
    if (!QDate(a, int(*valoreCifre(t.mid(2, 2), 99)), int(*valoreCifre(t.left(2), 99))).isValid())
        return rifiutato<QString>(QStringLiteral("non è una data esistente"));
    return letto(t.toString());
}

CampoLetto<qint16> PercentualeDiRisposta(const QString& testo) {
    const QStringView t = senzaSpazi(testo);
    if (t.isEmpty()) return rifiutato<qint16>(kVuoto);
    const QString motivo = QStringLiteral("non è una percentuale intera da 0 a 100");
    const qsizetype punto = t.indexOf(u'.');
    const QStringView intera = punto < 0 ? t : t.left(punto);
    if (!soloCifre(intera)) return rifiutato<qint16>(motivo);
    if (punto >= 0) {
        const QStringView zeri = t.mid(punto + 1);
        if (zeri.isEmpty()) return rifiutato<qint16>(motivo);
        for (const QChar c : zeri)
            if (c != u'0') return rifiutato<qint16>(motivo);
    }
    const std::optional<qint64> valore = valoreCifre(intera, 100);
    if (!valore) return rifiutato<qint16>(motivo);
    return letto(qint16(*valore));
}

CampoLetto<QString> ChiaveDiRisposta(const QString& testo, const QStringList& attese) {
    const QString t = senzaSpazi(testo).toString();
    if (t.isEmpty()) return rifiutato<QString>(kVuoto);
    if (!attese.contains(t)) return rifiutato<QString>(QStringLiteral("non è la chiave richiesta"));
    return letto(t);
}

CampoLetto<QString> TestoDiRisposta(const QString& testo, qsizetype massimo) {
    for (const QChar c : testo)
        if (c == u'\0' || c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return rifiutato<QString>(QStringLiteral("contiene un carattere non ammesso"));
    if (massimo >= 0 && testo.size() > massimo)
        return rifiutato<QString>(QStringLiteral("supera i ") + QString::number(massimo) +
                                  QStringLiteral(" caratteri"));
    return letto(testo);
}

QString CampoComeMostrato(const QString& testo) {
    constexpr qsizetype kMostrati = 40;
    QString mostrato;
    for (const QChar c : testo.left(kMostrati)) mostrato += (c.unicode() < 0x20 || c.unicode() == 0x7f) ? u'?' : c;
    if (testo.size() > kMostrati) mostrato += QStringLiteral("...");
    return mostrato;
}

QString RigaCampoRifiutato(const QString& servizio, const QString& campo, const QString& testo, const QString& motivo) {
    return QStringLiteral("Il campo ") + campo + QStringLiteral(" del servizio ") + servizio +
           QStringLiteral(" riporta \"") + CampoComeMostrato(testo) + QStringLiteral("\", che ") + motivo;
}
