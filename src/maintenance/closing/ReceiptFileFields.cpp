#include "maintenance/closing/ReceiptFileFields.h"

#include "core/RecordLayout.h"
#include "core/ReplyFieldRefusal.h"
#include "core/ReplyFields.h"
#include "maintenance/closing/ReceiptFileLayouts.h"
#include "maintenance/closing/MarkedReceipts.h"
#include "maintenance/closing/ReceiptLoaders.h"
#include "maintenance/closing/ShareFileFields.h"

#include <string_view>

namespace carico_ricevute {

// The scans take only texts that their reader takes too (a subset of its
// forms, the commonest of the files): whatever they do not take is handed
// to the reader, which reads it or tells why not. A load thus reads every
// field by its reader's rule without copying a sound one.
namespace forma_comune {
namespace {

bool cifra(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// One to eighteen ASCII digits of a value up to `massimo`.
bool intero(const QString& testo, qint64 massimo) {
    const qsizetype n = testo.size();
    if (n == 0 || n > 18) return false;
    const QChar* c = testo.constData();
    qint64 valore = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (!cifra(c[i].unicode())) return false;
        valore = valore * 10 + (c[i].unicode() - u'0');
    }
    return valore <= massimo;
}

// One to fourteen digits, then optionally a point and one to four digits:
// always within the currency range.
bool importo(const QString& testo) {
    const qsizetype n = testo.size();
    const QChar* c = testo.constData();
    qsizetype i = 0;
    while (i < n && cifra(c[i].unicode())) ++i;
    if (i == 0 || i > 14) return false;
    if (i == n) return true;
    if (c[i] != u'.') return false;
    const qsizetype decimali = n - i - 1;
    if (decimali < 1 || decimali > 4) return false;
    for (++i; i < n; ++i)
        if (!cifra(c[i].unicode())) return false;
    return true;
}

// d/m/yyyy with one or two digits of day and month, a real date of a year
// from 100.
bool data(const QString& testo) {
    const qsizetype n = testo.size();
    if (n < 8 || n > 10) return false;
    const QChar* c = testo.constData();
    qsizetype i = 0;
    // One or two digits, then "/".
    const auto parte = [&](int& valore) {
        if (!cifra(c[i].unicode())) return false;
        valore = c[i++].unicode() - u'0';
        if (cifra(c[i].unicode())) valore = valore * 10 + (c[i++].unicode() - u'0');
        return c[i++] == u'/';
    };
    int giorno = 0;
    int mese = 0;
    // At least eight characters: the day's and the month's reads stay
    // within them.
    if (!parte(giorno) || !parte(mese) || n - i != 4) return false;
    int anno = 0;
    for (; i < n; ++i) {
        if (!cifra(c[i].unicode())) return false;
        anno = anno * 10 + (c[i].unicode() - u'0');
    }
    return anno >= 100 && QDate::isValid(anno, mese, giorno);
}

// No character a text column may not take (TestoDiRisposta), at most
// `massimo` of them.
bool testo(const QString& t, qsizetype massimo) {
    const qsizetype n = t.size();
    if (n > massimo) return false;
    const char16_t* c = reinterpret_cast<const char16_t*>(t.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = c[i];
        // Most characters are neither a control character nor a line or
        // paragraph separator (U+2028, U+2029): one test each.
        if (u < u' ') {
            if (u == u'\0' || u == u'\r' || u == u'\n') return false;
        } else if ((u | 1) == QChar::ParagraphSeparator) {
            return false;
        }
    }
    return true;
}

}  // namespace forma_comune

namespace {

// The line in hand of one file.
class Riga {
public:
    Riga(const Campo& campo, const QString& file) : campo_(campo), file_(file) {}

    const QString& campo(int n) const { return campo_(n); }

    void intero(int n, const char16_t* nome, qint64 massimo) const {
        const QString& t = campo_(n);
        if (!forma_comune::intero(t, massimo)) leggi(ConteggioDiRisposta(t, massimo), n, nome);
    }
    void importo(int n, const char16_t* nome, SegnoImporto segno = SegnoImporto::SoloPositivo) const {
        const QString& t = campo_(n);
        if (!forma_comune::importo(t)) leggi(ImportoDiRisposta(t, segno), n, nome);
    }
    void data(int n, const char16_t* nome) const {
        const QString& t = campo_(n);
        if (!forma_comune::data(t)) leggi(DataDiRisposta(t), n, nome);
    }
    void dataSeData(int n, const char16_t* nome) const {
        if (!campo_(n).isEmpty()) data(n, nome);
    }
    void testo(int n, const char16_t* nome, qsizetype massimo) const {
        const QString& t = campo_(n);
        if (!forma_comune::testo(t, massimo)) leggi(TestoDiRisposta(t, massimo), n, nome);
    }
    void testoRichiesto(int n, const char16_t* nome, qsizetype massimo) const {
        const QString& t = campo_(n);
        if (t.isEmpty() || !forma_comune::testo(t, massimo)) leggi(TestoRichiestoDiRisposta(t, massimo), n, nome);
    }
    // A CIF year: a text of the four characters of the column, a whole
    // number.
    void anno(int n, const char16_t* nome) const {
        testoRichiesto(n, nome, 4);
        intero(n, nome, 9999);
    }

private:
    template <class T>
    void leggi(const CampoLetto<T>& letto, int n, const char16_t* nome) const {
        if (letto) return;
        const QString campo = QString::fromUtf16(nome) + QStringLiteral(" di ") + file_;
        RifiutaCampoDiRisposta({ServizioFileRicevute(file_), campo, campo_(n)}, letto.motivo);
    }

    const Campo& campo_;
    const QString& file_;
};

// The field of a column of the receipts' layout, found when compiling.
consteval int n(std::u16string_view colonna) {
    return kl::layout::campoDi(ricevute::tracciato::kGiustificativi, colonna);
}

// The fields every shares file has: the receipt's key, the item, the
// sub-item and the amount.
void campiDellaQuota(const Riga& riga, const CampiQuote& c, SegnoImporto segno) {
    riga.testoRichiesto(c.grupOpe, u"GrupOpe", 1);
    riga.intero(c.operatore, u"Operatore", kMassimoLong);
    riga.testoRichiesto(c.progr, u"ProgrGiustificativo", 6);
    riga.testoRichiesto(c.voce, u"CodVoceSpesa", 1);
    riga.intero(c.sottoVoce, u"CodSottoVoceSpesa", kMassimoByte);
    riga.importo(c.quota, u"QuotaParteEuro", segno);
}

}  // namespace

QString ServizioFileRicevute(const QString& nomeFile) {
    return nomeFile.startsWith(QLatin1String("R140_"), Qt::CaseInsensitive) ? QStringLiteral("SCARICAR140CONSUNTIVO")
                                                                            : QStringLiteral("SCARICADPSCHIUSURA");
}

void ControllaCampiGiustificativo(const Campo& campo, const OpzioniGiustificativi& opzioni) {
    static const QString kChiusura = QStringLiteral("PROVVI_GIUSTIFICATIVI.txt");
    static const QString kR140 = QStringLiteral("R140_GIUSTIF.txt");
    const Riga riga(campo, opzioni.procedura == QLatin1String("CaricaGiustifR140") ? kR140 : kChiusura);
    riga.testoRichiesto(n(u"GrupOpe"), u"GrupOpe", 1);
    riga.intero(n(u"Operatore"), u"Operatore", kMassimoLong);
    riga.testo(n(u"ProgrGiustificativo_UT"), u"ProgrGiustificativo_UT", 6);
    riga.intero(n(u"TipoGiustif"), u"TipoGiustif", kMassimoByte);
    riga.testo(n(u"NumFattura"), u"NumFattura", 50);
    riga.testo(n(u"Descrizione"), u"Descrizione", 255);
    riga.data(n(u"Data"), u"Data");
    riga.testo(n(u"Riferimento"), u"Riferimento", 255);
    riga.testo(n(u"Riferimento_CodFisc"), u"Riferimento_CodFisc", 16);
    riga.dataSeData(n(u"DataQuietanza"), u"DataQuietanza");
    riga.importo(n(u"ImponibileTotEuro"), u"ImponibileTotEuro");
    riga.importo(n(u"IVATotEuro"), u"IVATotEuro");
    riga.importo(n(u"AltriOneriEuro"), u"AltriOneriEuro");
    riga.importo(n(u"ImportoTotaleEuro"), u"ImportoTotaleEuro");
    riga.testo(n(u"CodPag"), u"CodPag", 2);
    riga.testo(n(u"AltroPag"), u"AltroPag", 100);
    if (opzioni.riferimentoNotaCredito && !riga.campo(n(u"NumFatturaAcc")).isEmpty()) {
        riga.testo(n(u"NumFatturaAcc"), u"NumFatturaAcc", 50);
        riga.data(n(u"DataFatturaAcc"), u"DataFatturaAcc");
        riga.testo(n(u"CodFiscFatturaAcc"), u"CodFiscFatturaAcc", 16);
    }
    riga.testo(n(u"CostoIndirettoFunzionamento"), u"CostoIndirettoFunzionamento", 1);
}

void ControllaCampiQuotaParte(const Campo& campo, const CampiQuote& campi, const OpzioniQuoteParte& opzioni,
                              const GiustificativiMarcati& marcati) {
    const bool collettiva = campo(campi.progr) == QLatin1String("000000");
    if (!collettiva && marcati.di(campo(campi.progr)).numero.isEmpty()) return;
    static const QString kChiusura = QStringLiteral("PROVVI_QUOTE_PARTE.txt");
    static const QString kR140 = QStringLiteral("R140_QQPP.txt");
    const Riga riga(campo, opzioni.procedura == QLatin1String("CaricaQuoteParteR140") ? kR140 : kChiusura);
    campiDellaQuota(riga, campi, SegnoImporto::SoloPositivo);
    riga.intero(campi.attivita, u"IDAttivita", kMassimoLong);
    // The year is read for a share of the collective receipt only, where
    // an empty one is no year.
    if (collettiva && !riga.campo(campi.annualita).isEmpty()) riga.anno(campi.annualita, u"AnnualitaCif");
}

void ControllaCampiQuotaCif(const Campo& campo, const CampiQuote& campi, const OpzioniCif& opzioni) {
    static const QString kChiusura = QStringLiteral("PROVVI_QUOTE_PARTE_CIF.txt");
    static const QString kR140 = QStringLiteral("R140_CIF.txt");
    const Riga riga(campo, opzioni.procedura == QLatin1String("CaricaCifR140") ? kR140 : kChiusura);
    campiDellaQuota(riga, campi, SegnoImporto::AncheNegativo);
    riga.anno(campi.annualita, u"AnnualitaCif");
}

}  // namespace carico_ricevute
