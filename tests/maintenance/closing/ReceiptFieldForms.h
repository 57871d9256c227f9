#pragma once

#include <QChar>
#include <QList>
#include <QMap>
#include <QString>

// The fields the receipts loaders read from the receipts, quote shares and
// CIF shares files, each with the kind of value its column takes, and the
// forms each kind's reader refuses: for the tests that feed a download's
// file each malformed field in turn.

enum class TipoCampoRicevute { Testo, TestoRichiesto, Intero, Importo, ImportoConSegno, Data, DataFacoltativa, Anno };

struct CampoRicevute {
    int campo;  // 1-based, in the file's layout
    QString nome;
    TipoCampoRicevute tipo;
    qsizetype lunghezza = 0;  // a text's column size
};

// The fields of a receipt's line that both downloads read, by their place
// in the receipts file's layout; the credit note's reference (fields 22 to
// 24) is read only where a loader's options take it.
inline QList<CampoRicevute> campiGiustificativo() {
    using T = TipoCampoRicevute;
    return {{2, "GrupOpe", T::TestoRichiesto, 1},
            {3, "Operatore", T::Intero},
            {4, "ProgrGiustificativo_UT", T::Testo, 6},
            {5, "TipoGiustif", T::Intero},
            {6, "NumFattura", T::Testo, 50},
            {7, "Descrizione", T::Testo, 255},
            {8, "Data", T::Data},
            {9, "Riferimento", T::Testo, 255},
            {10, "Riferimento_CodFisc", T::Testo, 16},
            {11, "DataQuietanza", T::DataFacoltativa},
            {12, "ImponibileTotEuro", T::Importo},
            {13, "IVATotEuro", T::Importo},
            {14, "AltriOneriEuro", T::Importo},
            {15, "ImportoTotaleEuro", T::Importo},
            {17, "CodPag", T::Testo, 2},
            {18, "AltroPag", T::Testo, 100},
            {28, "CostoIndirettoFunzionamento", T::Testo, 1}};
}

// The fields of a quote share's line, its CIF year in field `campoAnno`.
inline QList<CampoRicevute> campiQuotaParte(int campoAnno) {
    using T = TipoCampoRicevute;
    return {{2, "GrupOpe", T::TestoRichiesto, 1}, {3, "Operatore", T::Intero},
            {5, "IDAttivita", T::Intero},         {12, "CodVoceSpesa", T::TestoRichiesto, 1},
            {13, "CodSottoVoceSpesa", T::Intero}, {14, "QuotaParteEuro", T::Importo},
            {campoAnno, "AnnualitaCif", T::Anno}};
}

// The fields of a CIF share's line, its amount in field `campoImporto`.
inline QList<CampoRicevute> campiQuotaCif(int campoImporto) {
    using T = TipoCampoRicevute;
    return {{2, "GrupOpe", T::TestoRichiesto, 1},
            {3, "Operatore", T::Intero},
            {4, "ProgrGiustificativo", T::TestoRichiesto, 6},
            {5, "CodVoceSpesa", T::TestoRichiesto, 1},
            {6, "CodSottoVoceSpesa", T::Intero},
            {campoImporto, "QuotaParteEuro", T::ImportoConSegno},
            {14, "AnnualitaCif", T::Anno}};
}

// The forms refused for a field of kind `tipo`: empty where a value is
// required, 10,000 characters, a non-digit, negative, 19 digits, an
// exponent, a decimal, a bad date, a NUL, a byte that is no UTF-8 (a
// character of Windows-1252 the files are written in, no digit), a text
// beyond its column.
inline QList<QString> formeRifiutate(const CampoRicevute& c) {
    const QString nul = QString("1") + QChar(0) + "2";
    const QString lungo(10000, u'9');
    const QString nonUtf8 = QString("1") + QChar(0xE8) + "2";
    switch (c.tipo) {
    case TipoCampoRicevute::Testo:
        return {QString(10000, u'A'), QString("A") + QChar(0), QString(c.lunghezza + 1, u'A')};
    case TipoCampoRicevute::TestoRichiesto:
        return {"", QString(10000, u'A'), QString("A") + QChar(0), QString(c.lunghezza + 1, u'A')};
    case TipoCampoRicevute::Intero: return {"", lungo, "abc", "-5", "1234567890123456789", "1e3", "1.5", nul, nonUtf8};
    case TipoCampoRicevute::Importo:
        return {"", lungo, "abc", "-5", "1234567890123456789", "1e3", "1.23456", "1e300", nul, nonUtf8};
    case TipoCampoRicevute::ImportoConSegno:
        return {"", lungo, "abc", "--5", "1234567890123456789", "1e3", "1.23456", nul, nonUtf8};
    case TipoCampoRicevute::Data:
    case TipoCampoRicevute::DataFacoltativa: {
        QList<QString> forme{lungo,
                             "abc",
                             "31/02/2010",
                             "15/03/10",
                             "15/03/0010",
                             "2010-03-15",
                             "15/03/2010 10:00",
                             QString("15/03/20") + QChar(0) + "10",
                             QString("15/03/201") + QChar(0xE8)};
        if (c.tipo == TipoCampoRicevute::Data) forme.prepend("");
        return forme;
    }
    case TipoCampoRicevute::Anno: return {lungo, "abc", "-5", "1e3", "20100", "2.01", nul, nonUtf8};
    }
    return {};
}

// The line `base` with field `campo` holding `testo`.
inline QMap<int, QString> conCampo(QMap<int, QString> base, int campo, const QString& testo) {
    base[campo] = testo;
    return base;
}
