// The readers of reply fields against their stated rules: a text accepted
// writes back, in the reader's own form, to the same text (blanks around,
// leading zeros, grouping points and zero decimals aside) and its value is
// within the reader's range; a text refused always says why.

#include "FuzzSupport.h"

#include "core/ReplyFields.h"

#include <cmath>
#include <limits>

namespace {

QString senzaSpazi(const QString& testo) {
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo[inizio] == u' ') ++inizio;
    while (fine > inizio && testo[fine - 1] == u' ') --fine;
    return testo.mid(inizio, fine - inizio);
}

QString senzaZeriIniziali(QString cifre) {
    while (cifre.size() > 1 && cifre.front() == u'0') cifre.remove(0, 1);
    return cifre;
}

template <class T>
void motivato(const CampoLetto<T>& letto) {
    if (!letto && letto.motivo.isEmpty()) fuzz::invariantBroken("refused without a reason");
    if (letto && !letto.motivo.isEmpty()) fuzz::invariantBroken("read with a reason");
}

void intero(const QString& testo) {
    const CampoLetto<qint64> letto = InteroDiRisposta(testo, -1000, 40000);
    motivato(letto);
    if (!letto) return;
    if (*letto < -1000 || *letto > 40000) fuzz::invariantBroken("whole number out of range");
    QString t = senzaSpazi(testo);
    const bool negativo = t.startsWith(u'-');
    if (negativo) t.remove(0, 1);
    if (senzaZeriIniziali(t) != QString::number(std::abs(*letto)) || (negativo && *letto > 0))
        fuzz::invariantBroken("whole number not as written");
}

void importo(const QString& testo) {
    const CampoLetto<ImportoLetto> letto = ImportoDiRisposta(testo, SegnoImporto::AncheNegativo);
    motivato(letto);
    if (!letto) return;
    if (bool(ImportoDiRisposta(testo, SegnoImporto::SoloPositivo)) == senzaSpazi(testo).startsWith(u'-'))
        fuzz::invariantBroken("sign rule");
    // Written back as whole part, point, four decimals, and compared with
    // the text in that form.
    QString t = senzaSpazi(testo);
    const bool negativo = t.startsWith(u'-');
    if (negativo) t.remove(0, 1);
    if (t.contains(u',')) {
        t.remove(u'.');
        t.replace(u',', u'.');
    }
    QString intera = t.section(u'.', 0, 0);
    QString decimali = t.section(u'.', 1);
    while (decimali.size() < 4) decimali += u'0';
    const qint64 assoluto = letto->decimillesimi < 0 ? -letto->decimillesimi : letto->decimillesimi;
    const QString scritto =
        QString::number(assoluto / 10000) + u'.' + QStringLiteral("%1").arg(assoluto % 10000, 4, 10, QChar(u'0'));
    if (senzaZeriIniziali(intera) + u'.' + decimali != scritto) fuzz::invariantBroken("amount not as written");
    if (std::abs(letto->valore - double(letto->decimillesimi) / 10000.0) >
        1e-9 * std::max(1.0, std::abs(letto->valore)))
        fuzz::invariantBroken("amount's double far from its scaled value");
}

// A decimal accepted is finite, not negative, and written back with as
// many decimals as the text holds (trailing zeros aside) gives the text's
// digits.
void decimale(const QString& testo) {
    const CampoLetto<double> letto = DecimaleDiRisposta(testo);
    motivato(letto);
    const CampoLetto<double> conPunto = DecimaleDiRisposta(testo, SeparatoreDecimale::Punto);
    motivato(conPunto);
    if (conPunto && (!letto || *letto != *conPunto)) fuzz::invariantBroken("point form read otherwise");
    if (!letto) return;
    if (!std::isfinite(*letto) || *letto < 0) fuzz::invariantBroken("decimal out of range");
    QString t = senzaSpazi(testo);
    if (bool(conPunto) == t.contains(u',')) fuzz::invariantBroken("comma rule");
    t.replace(u',', u'.');
    const QString intera = senzaZeriIniziali(t.section(u'.', 0, 0));
    QString decimali = t.section(u'.', 1);
    while (decimali.endsWith(u'0')) decimali.chop(1);
    const QString scritto = QString::number(*letto, 'f', int(decimali.size()));
    if (scritto != intera + (decimali.isEmpty() ? QString() : u'.' + decimali))
        fuzz::invariantBroken("decimal not as written");
}

// With a sign admitted: the text without its "-" reads as the value's
// magnitude; without one, a "-" is refused.
void decimaleConSegno(const QString& testo) {
    const CampoLetto<double> letto =
        DecimaleDiRisposta(testo, SeparatoreDecimale::PuntoOVirgola, SegnoImporto::AncheNegativo);
    motivato(letto);
    QString t = senzaSpazi(testo);
    const bool negativo = t.startsWith(u'-');
    if (bool(DecimaleDiRisposta(testo)) != (letto && !negativo)) fuzz::invariantBroken("decimal sign rule");
    if (!letto || !negativo) return;
    t.remove(0, 1);
    const CampoLetto<double> modulo = DecimaleDiRisposta(t);
    if (!modulo || *modulo != -*letto) fuzz::invariantBroken("negative decimal not as written");
}

// A yes/no: one of the names, or a whole number in a Long's range whose
// truth is its being other than 0.
void siNo(const QString& testo) {
    const CampoLetto<bool> letto = SiNoDiRisposta(testo);
    motivato(letto);
    const QString t = senzaSpazi(testo).toLower();
    static const QStringList si{"true", "vero", "yes", QString::fromUtf8("sì"), "si", "on"};
    static const QStringList no{"false", "falso", "no", "off"};
    const CampoLetto<qint64> numero = InteroDiRisposta(testo, -2147483648LL, 2147483647LL);
    const bool atteso = si.contains(t) || no.contains(t) || bool(numero);
    if (bool(letto) != atteso) fuzz::invariantBroken("yes/no accepted otherwise");
    if (letto && *letto != (si.contains(t) || (numero && *numero != 0))) fuzz::invariantBroken("yes/no value");
}

void data(const QString& testo) {
    const CampoLetto<QDate> letta = DataDiRisposta(testo);
    motivato(letta);
    if (!letta) return;
    if (!letta->isValid() || letta->year() < 100 || letta->year() > 9999) fuzz::invariantBroken("date out of range");
    const QStringList parti = senzaSpazi(testo).split(u'/');
    if (parti.size() != 3 || senzaZeriIniziali(parti[0]) != QString::number(letta->day()) ||
        senzaZeriIniziali(parti[1]) != QString::number(letta->month()) ||
        parti[2] != QStringLiteral("%1").arg(letta->year(), 4, 10, QChar(u'0')))
        fuzz::invariantBroken("date not as written");
}

// The register's birth date: read exactly when the text, blanks around
// dropped, is empty or eight ASCII digits forming a real date of a year
// from 100 to 9999, and then as those digits.
void nascita(const QString& testo) {
    const CampoLetto<QString> letta = DataNascitaDiRisposta(testo);
    motivato(letta);
    const QString t = senzaSpazi(testo);
    bool ammessa = t.isEmpty();
    if (t.size() == 8) {
        bool cifre = true;
        for (const QChar c : t) cifre = cifre && c >= u'0' && c <= u'9';
        if (cifre) {
            const int anno = t.mid(4).toInt();
            ammessa = anno >= 100 && QDate(anno, t.mid(2, 2).toInt(), t.left(2).toInt()).isValid();
        }
    }
    if (bool(letta) != ammessa) fuzz::invariantBroken("birth date against its rule");
    if (letta && *letta != t) fuzz::invariantBroken("birth date not as received");
}

void percentuale(const QString& testo) {
    const CampoLetto<qint16> letta = PercentualeDiRisposta(testo);
    motivato(letta);
    if (!letta) return;
    if (*letta < 0 || *letta > 100) fuzz::invariantBroken("percentage out of range");
    const QString t = senzaSpazi(testo);
    const QString decimali = t.section(u'.', 1);
    for (const QChar c : decimali)
        if (c != u'0') fuzz::invariantBroken("percentage with decimals");
    if (senzaZeriIniziali(t.section(u'.', 0, 0)) != QString::number(*letta))
        fuzz::invariantBroken("percentage not as written");
}

void testo(const QString& t) {
    bool interruzione = false;
    for (const QChar c : t)
        interruzione = interruzione || c == QChar(0) || c == u'\r' || c == u'\n' || c == QChar::LineSeparator ||
                       c == QChar::ParagraphSeparator;
    const CampoLetto<QString> libero = TestoDiRisposta(t);
    motivato(libero);
    if (bool(libero) == interruzione || (libero && *libero != t)) fuzz::invariantBroken("text without a column");
    const CampoLetto<QString> letto = TestoDiRisposta(t, 10);
    motivato(letto);
    if (bool(letto) != (!interruzione && t.size() <= 10)) fuzz::invariantBroken("text in a column");
    if (!letto) return;
    if (*letto != t || t.size() > 10) fuzz::invariantBroken("text not as received or not fitting");
    const CampoLetto<QString> chiave = ChiaveDiRisposta(t, {QStringLiteral("2009/1")});
    motivato(chiave);
    if (chiave && *chiave != QStringLiteral("2009/1")) fuzz::invariantBroken("key not asked for");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data_, size_t size) {
    const QString t = fuzz::textOf(data_, size);
    intero(t);
    importo(t);
    decimale(t);
    decimaleConSegno(t);
    siNo(t);
    data(t);
    nascita(t);
    percentuale(t);
    testo(t);
    RigaCampoRifiutato(QStringLiteral("S"), QStringLiteral("C"), t, QStringLiteral("m"));
    return 0;
}
